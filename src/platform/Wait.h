#pragma once

#include "base/Fixed.h"

#include <cstdint>
#include <functional>

namespace pelto::platform {

// Blocks for `seconds`, measured on the program's clock. A wait of 0 only
// sets the wait mark: the next non-zero wait then counts from the mark
// instead of from its own start, so an animation step's work is part of its
// frame time. Nothing is pumped while waiting: clicks are handled afterwards.
// Every wait here ends early, throwing base::QuitRequested, when the quit
// query answers true.
void WaitSeconds(base::Fixed seconds);

// Moves the clock on at once to where WaitSeconds(seconds) would end, as a
// hurried wait does: a step nobody would see passes without sleeping and
// leaves the clock where the whole wait would have.
void SkipSeconds(base::Fixed seconds);

// A plain sleep for a length the rules give in milliseconds (the bell's
// steps, the pauses of the exam day and the lessons): always the whole
// length, and a pending wait mark stays for the animation step it belongs to.
void WaitMilliseconds(int ms);

// The classroom's pacing pause: between `seconds` and twice that, in steps
// of 0.01 s (one draw of the generator). The standard pause, which follows
// the display speed, is state::StandardPause.
void Pause(float seconds);

// Forgets a pending wait mark (a new game, a test).
void clearWaitMark();

// The player's hurry: while the query answers true (the program asks the
// window whether Ctrl or the right mouse button is held), every wait above
// ends at once, the clock moved on as if it had passed. The pauses still
// draw their lengths, so a hurried game is the same game, only sooner.
void setHurryQuery(std::function<bool()> query);
bool hurrying();

// Told as each wait above begins, with the clock's tick it sleeps to: the
// screen shows a frame it held back for the display's next frame when that
// frame comes before the wait ends.
void setWaitListener(std::function<void(std::int64_t untilTick)> listener);

// Whether the player has asked to quit (Escape, the window's close button)
// while the game waits: the window looks at its queue without taking from
// it, so what else the player did stays for the question after the wait.
void setQuitQuery(std::function<bool()> query);

}  // namespace pelto::platform
