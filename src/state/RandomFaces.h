#pragma once

#include "state/Student.h"

#include <array>
#include <string>
#include <vector>

namespace pelto::state {

// The names a random class hands out: 84 entries, 81 different names, three
// of them listed twice (so those come up a little more often).
const std::vector<std::string>& randomNameList();

// Six different names for students 0..5, drawn from the name list after
// reseeding from the clock; a draw equal to an earlier one is drawn again.
std::array<std::string, state::kStudentCount> PickRandomNames();

// A random face: six part types 0..63, rarely glasses or an extra item, the
// nose, mouth, eyes and brows shifted by -3..3 and spaced by 0..3. Poses,
// other offsets and the frame time stay 0.
state::FaceParts MakeRandomFace();
// The same face with the extra item's odds given: it comes when
// RandomRange(0, extraItemHigh) draws 2. Random classes use 20, the editor's
// random-face panel 190.
state::FaceParts randomFace(int extraItemHigh);

// Reseeds the generator from the clock, unless the clock still shows the time
// of the last reseed: reseeding with the same time would restart the same
// sequence and hand six students the same face, so the running sequence,
// already seeded from that time, simply goes on.
void reseedRandomFromClock();

}  // namespace pelto::state
