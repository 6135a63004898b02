/*
 * Composes three pieces as lists of notes placed in beats, from melodies written as text and
 * accompaniments worked out from chord symbols. A symbol becomes pitch classes, these are moved
 * into a range of keys, and the result is sounded as a held or a broken chord, bar by bar. Melody
 * and chords meet only through their beat numbers, so a melody's lengths must add up to four beats
 * for each bar it covers, or the two drift apart.
 */
#include "Pieces.h"

#include <algorithm>
#include <sstream>

namespace pelto::sound {

namespace {

// General MIDI programs, 0-based.
constexpr int kPiano = 0;
constexpr int kMusicBox = 10;
constexpr int kCello = 42;
constexpr int kTremoloStrings = 44;
constexpr int kPizzicato = 45;
constexpr int kTimpani = 47;
constexpr int kStrings = 48;
constexpr int kOboe = 68;
constexpr int kClarinet = 71;
constexpr int kFlute = 73;
constexpr int kAcousticBass = 32;
// Percussion keys on the drum channel.
constexpr int kLowWoodBlock = 77;
constexpr int kSuspendedCymbal = 55;

// A chord symbol such as "G", "Em", "B7", "D/F#": pitch classes of its tones
// and of its bass note.
struct Chord {
    // Root, third, fifth, then the seventh if there is one: the bass lines below take tones[2] as
    // the fifth. The values are 0 to 11, with C as 0.
    std::vector<int> tones;
    int bass = 0;
};

Chord chord(const std::string& symbol) {
    std::string name = symbol;
    std::string bassName;
    if (auto slash = symbol.find('/'); slash != std::string::npos) {
        name = symbol.substr(0, slash);
        bassName = symbol.substr(slash + 1);
    }
    std::size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) ++i;
    // noteKey() wants an octave, so a "0" is added and the remainder drops it again: "D/F#" gives
    // the tones 2, 6, 9 and the bass 6.
    int root = noteKey(name.substr(0, i) + "0") % 12;
    std::string quality = name.substr(i);
    bool minor = !quality.empty() && quality[0] == 'm';
    Chord c;
    c.tones = {root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12};
    if (quality.find('7') != std::string::npos) c.tones.push_back((root + 10) % 12);
    c.bass = bassName.empty() ? root : noteKey(bassName + "0") % 12;
    return c;
}

// The lowest key of pitch class pc at or above floor.
int keyAbove(int pc, int floor) { return floor + ((pc - floor) % 12 + 12) % 12; }

// Every tone lands within the octave from floor up, so a chord may come out inverted: C above 53
// is 55, 60, 64. The notes stop a little early, so a key shared with the next chord is released
// before it is struck again.
void pad(MidiPart& part, double beat, double beats, const Chord& c, int floor, int velocity) {
    for (int pc : c.tones) addNote(part, beat, beats * 0.97, keyAbove(pc, floor), velocity);
}

// Broken chord in eighths: bass, then the chord tones up and down.
void arpeggio(MidiPart& part, double beat, double beats, const Chord& c, int floor, int velocity) {
    // The bass lies in the octave below floor, under all the chord tones. F with floor 60 gives
    // 53, then 60, 65, 69, played as 53 60 65 69 65 60 65 69.
    std::vector<int> keys = {keyAbove(c.bass, floor - 12)};
    for (int pc : c.tones) keys.push_back(keyAbove(pc, floor));
    std::sort(keys.begin() + 1, keys.end());
    const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int step = 0; step < static_cast<int>(beats * 2); ++step) {
        int k = keys[static_cast<std::size_t>(order[step % 8]) % keys.size()];
        // Each note rings on over the next one, but 0.9 stays below the full beat after which the
        // pattern first returns to the same key. Off-beat notes are 8 softer.
        addNote(part, beat + step * 0.5, 0.9, k, velocity - (step % 2) * 8);
    }
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// `volume` is the channel volume (controller 7): it balances a piece's
// parts against each other. How loud the whole piece is, the recording sets
// (kPieceLoudnessDb).
MidiPart part(const char* name, int channel, int program, int volume, int pan) {
    MidiPart p;
    p.name = name;
    p.channel = channel;
    p.program = program;
    p.volume = volume;
    p.pan = pan;
    return p;
}

// End of the day: F major, slow, a music box over piano and strings.
MidiPiece dayEnd() {
    MidiPiece piece;
    piece.beatsPerMinute = 80;
    MidiPart melody = part("Music box", 0, kMusicBox, 115, 70);
    MidiPart piano = part("Piano", 1, kPiano, 96, 50);
    MidiPart strings = part("Strings", 2, kStrings, 86, 80);
    addMelody(melody, 0,
              "A4 1, C5 1, F5 1.5, E5 .5, D5 1, C5 1, A4 2, Bb4 1, D5 1, F5 1, D5 1, C5 3, R 1,"
              "D5 1.5, E5 .5, F5 1, A5 1, G5 1, F5 .5, D5 .5, E5 2, F5 4",
              84);
    // Seven bars for the melody's 28 beats; a change to one needs the same change to the other.
    const std::vector<std::string> bars = split("F Am Bb C Dm C7 F");
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        Chord c = chord(bars[bar]);
        double beat = 4.0 * static_cast<double>(bar);
        // The last bar holds its chord in place of the moving eighths, so the piece comes to rest.
        if (bar + 1 < bars.size()) {
            arpeggio(piano, beat, 4, c, 60, 62);
        } else {
            pad(piano, beat, 4, c, 53, 60);
        }
        pad(strings, beat, 4, c, 53, 50);
    }
    piece.parts = {melody, piano, strings};
    return piece;
}

// Waiting for the results: D minor, a ticking wood block, pizzicato bass and
// trembling strings; the oboe's theme comes twice, the clarinet answers.
MidiPiece examWait() {
    MidiPiece piece;
    piece.beatsPerMinute = 100;
    // Each part has a channel of its own, since in MIDI the instrument, volume and pan belong to
    // the channel. On the drum channel the key picks the sound.
    MidiPart oboe = part("Oboe", 0, kOboe, 100, 60);
    MidiPart bass = part("Pizzicato", 1, kPizzicato, 100, 50);
    MidiPart tremolo = part("Tremolo strings", 2, kTremoloStrings, 65, 80);
    MidiPart timpani = part("Timpani", 3, kTimpani, 94, 64);
    MidiPart clarinet = part("Clarinet", 4, kClarinet, 94, 70);
    MidiPart clock = part("Clock", kDrumChannel, 0, 73, 64);
    const char* theme = "A4 1.5, Bb4 .5, A4 1, F4 1, D5 2, C5 1, A4 1, Bb4 1.5, A4 .5, G4 1, D5 1,"
                        "C#5 3, R 1";
    const char* answer = "F5 1.5, E5 .5, D5 1, A4 1, D5 1, E5 1, F5 1, G5 1, F5 1.5, E5 .5, D5 1,"
                         "Bb4 1, A4 2, C#5 1, E5 1";
    const std::vector<std::string> cycle = split("Dm Dm Bb A7");
    // Six rounds of the four chords, 96 beats. Each melody below fills one round of 16 beats, so
    // they start at multiples of 16, and the first round is left to the accompaniment.
    const int bars = 24;
    for (int bar = 0; bar < bars; ++bar) {
        Chord c = chord(cycle[static_cast<std::size_t>(bar % 4)]);
        double beat = 4.0 * bar;
        for (int e = 0; e < 8; ++e) {
            // The second and fourth beats take the fifth, the other eighths the chord's bass: 38
            // and 45 for Dm.
            int key = keyAbove(e % 4 == 2 ? c.tones[2] : c.bass, 38);
            addNote(bass, beat + e * 0.5, 0.4, key, e % 2 == 0 ? 88 : 70);
        }
        // Softer until the oboe enters at bar 4, and set higher for bars 12 to 15, where the
        // clarinet plays alone.
        pad(tremolo, beat, 4, c, bar >= 12 && bar < 16 ? 62 : 57, bar < 4 ? 40 : 52);
        for (int q = 0; q < 4; ++q) addNote(clock, beat + q, 0.2, kLowWoodBlock, q == 0 ? 70 : 50);
        if (bar % 4 == 0) addNote(timpani, beat, 1.5, keyAbove(c.bass, 38), 96);
    }
    addMelody(oboe, 16, theme, 92);
    addMelody(oboe, 32, answer, 96);
    addMelody(clarinet, 48, "D5 3, C#5 1, D5 2, A4 2, Bb4 3, A4 1, G4 2, E4 2", 80);
    addMelody(oboe, 64, theme, 96);
    addMelody(clarinet, 64, "F4 2, D4 2, F4 2, E4 2, D4 2, G4 2, E4 4", 70);
    addMelody(oboe, 80, answer, 100);
    // A last dominant left open, so the piece could start again.
    double end = 4.0 * bars;
    pad(tremolo, end, 4, chord("A7"), 57, 60);
    addNote(bass, end, 0.5, 45, 96);
    addNote(timpani, end, 3, 45, 100);
    addNote(clock, end, 2, kSuspendedCymbal, 60);
    piece.parts = {oboe, bass, tremolo, timpani, clarinet, clock};
    return piece;
}

// Farewell: G major, a flute's song over piano, strings and cello.
MidiPiece farewell() {
    MidiPiece piece;
    piece.beatsPerMinute = 72;
    MidiPart flute = part("Flute", 0, kFlute, 100, 64);
    MidiPart piano = part("Piano", 1, kPiano, 84, 44);
    MidiPart strings = part("Strings", 2, kStrings, 72, 84);
    MidiPart cello = part("Cello", 3, kCello, 84, 64);
    MidiPart bass = part("Bass", 4, kAcousticBass, 70, 64);
    addMelody(flute, 0,
              "B4 1.5, A4 .5, G4 1, D5 1, D5 1.5, C5 .5, B4 1, A4 1, G4 1, B4 1, E5 1.5, D5 .5,"
              "D5 3, R 1, E5 1.5, D5 .5, C5 1, E5 1, D5 1.5, B4 .5, G4 1, B4 1,"
              "A4 1, C5 1, B4 1, A4 1, A4 3, R 1,"
              "B4 1.5, C5 .5, D5 1, G5 1, F#5 1.5, E5 .5, D#5 2, E5 1, G5 1, B5 1.5, A5 .5,"
              "G5 2, F5 2, E5 1.5, D5 .5, C5 1, E5 1, D5 1, B4 1, A4 1, D5 1,"
              "C5 1, B4 1, A4 1.5, G4 .5, G4 4, E5 2, D5 2, B4 4",
              90);
    // Eighteen bars for the flute's 72 beats. The slash chords shape the cello's line: the first
    // five bars step down through 43, 42, 40, 38, 36.
    const std::vector<std::string> bars =
        split("G D/F# Em Bm/D C G/B Am D G B7 Em G7 C D D7 G C G");
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        Chord c = chord(bars[bar]);
        double beat = 4.0 * static_cast<double>(bar);
        bool last = bar + 1 == bars.size();
        if (last) {
            pad(piano, beat, 4, c, 55, 64);
        } else {
            arpeggio(piano, beat, 4, c, 55, 60);
        }
        // Strings and bass wait for the second half of the song, which begins at bar 8, beat 32.
        if (bar >= 8) pad(strings, beat, 4, c, 55, 56);
        addNote(cello, beat, last ? 4 : 3.8, keyAbove(c.bass, 36), 76);
        if (bar >= 8 && !last) addNote(bass, beat + 2, 1.8, keyAbove(c.tones[2], 31), 64);
    }
    // The parts are copied here, so notes added to them after this line would not reach the piece.
    piece.parts = {flute, piano, strings, cello, bass};
    return piece;
}

}  // namespace

// The music renderer keeps these names and changes just the ending to ".ogg", so a name altered
// here also alters the rendered file the game looks for.
std::vector<NamedPiece> makePieces() {
    return {{"Mid-Dayend.mid", dayEnd()}, {"Mid-Bgm.mid", examWait()}, {"Mid-Aoge.mid", farewell()}};
}

}  // namespace pelto::sound
