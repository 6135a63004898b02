#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::sound {

inline constexpr int kTicksPerBeat = 480;
inline constexpr int kDrumChannel = 9;

struct MidiNote {
    int tick = 0;
    int length = 0;  // ticks
    int key = 60;
    int velocity = 80;
};

// One instrument on one channel, one track of the file.
struct MidiPart {
    std::string name;
    int channel = 0;
    int program = 0;  // General MIDI program, 0-based (0 piano)
    int volume = 100;
    int pan = 64;
    std::vector<MidiNote> notes;
};

struct MidiPiece {
    int beatsPerMinute = 100;
    std::vector<MidiPart> parts;
};

// A Standard MIDI File of format 1: a tempo track, then one track per part.
std::string midiBytes(const MidiPiece& piece);

// What the checks of a written piece look at.
struct MidiSummary {
    int format = 0;
    int tracks = 0;
    std::set<int> channelsWithNotes;
    int notes = 0;
    double seconds = 0;  // up to the last event
    bool notesBalanced = true;  // every note-on has its note-off
};
// Parses Standard MIDI File bytes; nothing when they are not one.
std::optional<MidiSummary> parseMidi(std::string_view bytes);

// Notes written the way a musician reads them: "E5 1.5, D5 .5, R 1" is an E
// for a beat and a half, a D for half a beat, then a beat's rest. Sharps and
// flats as "F#4", "Bb3". Appends to part from beat on; returns the beat after
// the last note.
double addMelody(MidiPart& part, double beat, std::string_view notes, int velocity,
                 double legato = 0.92);
// The MIDI key of a note name such as "C4" (60) or "Bb3"; -1 for a rest "R".
int noteKey(std::string_view name);
void addNote(MidiPart& part, double beat, double beats, int key, int velocity);

}  // namespace pelto::sound
