/*
 * Writes a piece of notes as Standard MIDI File bytes and reads such bytes back into a short
 * summary. Notes enter a part through addMelody, which calls noteKey and addNote; midiBytes then
 * turns each part into events with absolute ticks, and track sorts them and stores the gaps
 * between them. parseMidi shares no code with the writer except the big-endian counterpart of
 * putBe, so it can check finished bytes. Malformed note text throws std::invalid_argument, while
 * bytes that fail a parsing check give nothing.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace pelto::sound {

namespace {

// Takes the highest byte first, so 480 in two bytes becomes 01 E0. Bits above the requested width
// are dropped silently.
void putBe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Seven bits go in each byte, the highest group first, and all but the last byte carry the 0x80
// flag. 480 splits into 0x60 and 3, written as 83 60. Five groups are enough for 32 bits, and the
// do-while gives zero its one byte.
void putVarLength(std::string& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (n-- > 0) out += static_cast<char>(groups[n] | (n > 0 ? 0x80 : 0));
}

struct Event {
    int tick;
    int order;  // at one tick: settings, then note-offs, then note-ons
    std::string bytes;
};

// Sorting comes first because each delta is the distance from the previous event and must not be
// negative. Note-offs precede note-ons at the same tick, so a key repeated without a gap is
// released before it is struck again. The stable sort keeps equal events in the order they were
// added.
std::string track(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int last = 0;
    for (const Event& e : events) {
        putVarLength(body, static_cast<std::uint32_t>(e.tick - last));
        body += e.bytes;
        last = e.tick;
    }
    // The explicit length is needed because the bytes contain zeros; the first zero is the delta
    // time of the end marker.
    body += std::string("\x00\xFF\x2F\x00", 4);  // end of track
    std::string out = "MTrk";
    putBe(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

std::uint32_t getBe(std::string_view in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

}  // namespace

std::string midiBytes(const MidiPiece& piece) {
    std::string out = "MThd";
    putBe(out, 6, 4);
    putBe(out, 1, 2);
    putBe(out, static_cast<std::uint32_t>(piece.parts.size() + 1), 2);
    putBe(out, kTicksPerBeat, 2);

    // At 100 beats a minute this is 600000 microseconds. The value has to fit in three bytes, so
    // the tempo must be at least 4.
    auto microsPerBeat = static_cast<std::uint32_t>(60000000 / piece.beatsPerMinute);
    std::string tempo = bytesOf({0xFF, 0x51, 0x03});
    putBe(tempo, microsPerBeat, 3);
    // The second event is the time signature: 4 over 2 to the power 2, a metronome click every 24
    // MIDI clocks and eight 32nd notes to a quarter.
    out += track({{0, 0, tempo}, {0, 0, bytesOf({0xFF, 0x58, 0x04, 4, 2, 24, 8})}});

    for (const MidiPart& part : piece.parts) {
        int ch = part.channel & 0x0F;
        std::vector<Event> events;
        std::string name = bytesOf({0xFF, 0x03});
        putVarLength(name, static_cast<std::uint32_t>(part.name.size()));
        events.push_back({0, 0, name + part.name});
        // On the drum channel the key picks the instrument, so no program is sent there.
        if (ch != kDrumChannel) events.push_back({0, 0, bytesOf({0xC0 | ch, part.program})});
        events.push_back({0, 0, bytesOf({0xB0 | ch, 7, part.volume})});
        events.push_back({0, 0, bytesOf({0xB0 | ch, 10, part.pan})});
        for (const MidiNote& n : part.notes) {
            events.push_back({n.tick, 2, bytesOf({0x90 | ch, n.key, n.velocity})});
            events.push_back({n.tick + n.length, 1, bytesOf({0x80 | ch, n.key, 0})});
        }
        out += track(std::move(events));
    }
    return out;
}

// Walks the chunks by their declared lengths, checking each against the end of the data. Tempo
// changes from all tracks go into one map, because in format 1 they apply to the whole piece; the
// time can therefore be worked out only after the last track.
std::optional<MidiSummary> parseMidi(std::string_view bytes) {
    if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd" || getBe(bytes, 4, 4) != 6) {
        return std::nullopt;
    }
    MidiSummary summary;
    summary.format = static_cast<int>(getBe(bytes, 8, 2));
    int declaredTracks = static_cast<int>(getBe(bytes, 10, 2));
    int division = static_cast<int>(getBe(bytes, 12, 2));
    // With the top bit set, the division counts SMPTE frames instead of ticks per beat, which the
    // sums below cannot use.
    if (division <= 0 || division >= 0x8000) return std::nullopt;
    // 500000 microseconds per beat, or 120 beats a minute, holds until a tempo event; one at tick
    // 0 replaces this entry.
    std::map<int, std::uint32_t> tempos{{0, 500000}};
    int lastTick = 0;
    std::size_t at = 14;
    while (at + 8 <= bytes.size()) {
        if (bytes.substr(at, 4) != "MTrk") return std::nullopt;
        std::size_t end = at + 8 + getBe(bytes, at + 4, 4);
        if (end > bytes.size()) return std::nullopt;
        std::size_t p = at + 8;
        int tick = 0;
        int status = 0;
        // Starts anew for each track, so a note has to be released in the track that struck it.
        std::map<int, int> sounding;  // channel * 128 + key -> count
        auto readVar = [&]() {
            std::uint32_t v = 0;
            for (int i = 0; i < 4 && p < end; ++i) {
                auto b = static_cast<unsigned char>(bytes[p++]);
                v = (v << 7) | (b & 0x7F);
                if ((b & 0x80) == 0) break;
            }
            return v;
        };
        bool ended = false;
        while (p < end && !ended) {
            tick += static_cast<int>(readVar());
            if (p >= end) return std::nullopt;
            auto b = static_cast<unsigned char>(bytes[p]);
            // A byte below 0x80 is already data: the previous channel status still applies
            // (running status) and p stays where it is.
            if (b & 0x80) {
                status = b;
                ++p;
            }
            if (status == 0xFF) {
                int type = static_cast<unsigned char>(bytes[p++]);
                std::uint32_t length = readVar();
                if (p + length > end) return std::nullopt;
                if (type == 0x51 && length == 3) tempos[tick] = getBe(bytes, p, 3);
                ended = type == 0x2F;
                p += length;
                // A meta event cancels running status, so the next event must bring its own status
                // byte.
                status = 0;
                continue;
            }
            int kind = status & 0xF0;
            int channel = status & 0x0F;
            std::size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            // Also turns away system exclusive events, which midiBytes does not write.
            if (status < 0x80 || status >= 0xF0 || p + data > end) return std::nullopt;
            int key = static_cast<unsigned char>(bytes[p]);
            int velocity = data == 2 ? static_cast<unsigned char>(bytes[p + 1]) : 0;
            // A note-on with velocity 0 counts as a note-off, as MIDI defines it.
            if (kind == 0x90 && velocity > 0) {
                ++sounding[channel * 128 + key];
                ++summary.notes;
                summary.channelsWithNotes.insert(channel);
            } else if (kind == 0x80 || kind == 0x90) {
                --sounding[channel * 128 + key];
            }
            p += data;
            // Meta events skip this through the continue, so a late end marker does not lengthen
            // the piece.
            lastTick = std::max(lastTick, tick);
        }
        if (!ended) return std::nullopt;
        for (const auto& [note, count] : sounding) summary.notesBalanced &= count == 0;
        ++summary.tracks;
        at = end;
    }
    if (summary.tracks != declaredTracks) return std::nullopt;
    // Time of the last event through the tempo map.
    double seconds = 0;
    int from = 0;
    std::uint32_t micros = 500000;
    for (const auto& [tick, value] : tempos) {
        if (tick > lastTick) break;
        // Each stretch is timed with the tempo in force before this change. With 480 ticks a beat
        // and 600000 set at tick 0, a last tick of 960 gives 2 beats, or 1.2 seconds.
        seconds += static_cast<double>(tick - from) / division * micros / 1e6;
        from = tick;
        micros = value;
    }
    summary.seconds = seconds + static_cast<double>(lastTick - from) / division * micros / 1e6;
    return summary;
}

// Adds the accidentals to the letter's semitone, then twelve for each octave, with C-1 as key 0.
// "Bb3" is 11 - 1 + 12 * 4 = 58.
int noteKey(std::string_view name) {
    if (name == "R") return -1;
    static const std::string letters = "CDEFGAB";
    static const int steps[] = {0, 2, 4, 5, 7, 9, 11};
    std::size_t letter = name.empty() ? std::string::npos : letters.find(name[0]);
    if (letter == std::string::npos) throw std::invalid_argument("bad note " + std::string(name));
    int key = steps[letter];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) key += name[i] == '#' ? 1 : -1;
    if (i >= name.size()) throw std::invalid_argument("note without octave " + std::string(name));
    int octave = std::stoi(std::string(name.substr(i)));
    return key + 12 * (octave + 1);
}

// Rounds to the nearest tick. A note lasts at least one tick, since at equal ticks track would put
// its note-off before its note-on.
void addNote(MidiPart& part, double beat, double beats, int key, int velocity) {
    part.notes.push_back({static_cast<int>(std::lround(beat * kTicksPerBeat)),
                          std::max(1, static_cast<int>(std::lround(beats * kTicksPerBeat))), key,
                          velocity});
}

double addMelody(MidiPart& part, double beat, std::string_view notes, int velocity,
                 double legato) {
    std::size_t start = 0;
    while (start < notes.size()) {
        std::size_t comma = notes.find(',', start);
        std::string token(notes.substr(start, comma == std::string_view::npos ? notes.npos
                                                                              : comma - start));
        start = comma == std::string_view::npos ? notes.size() : comma + 1;
        std::size_t from = token.find_first_not_of(' ');
        // Blank entries, such as after a closing comma, are skipped.
        if (from == std::string::npos) continue;
        std::size_t space = token.find(' ', from);
        if (space == std::string::npos) throw std::invalid_argument("note without length " + token);
        int key = noteKey(token.substr(from, space - from));
        double beats = std::stod(token.substr(space + 1));
        if (key >= 0) addNote(part, beat, beats * legato, key, velocity);
        // Moves on by the full written length, so legato shortens only the sound: "E5 1.5" at 0.92
        // sounds for 662 ticks, but the next note starts 720 ticks later. Rests advance the beat
        // too.
        beat += beats;
    }
    return beat;
}

}  // namespace pelto::sound
