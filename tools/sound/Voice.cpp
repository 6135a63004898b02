#include "Voice.h"

#include "Synth.h"
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pelto::sound {

namespace {

enum class Onset { None, K, G, S, Sh, Z, T, D, N, H, B, P, M, Y, R, W, Nasal, Stop, Long, Pause };

struct Mora {
    Onset onset = Onset::None;
    int vowel = 0;        // a i u e o
    double length = 1.0;  // in morae
};

struct Formants {
    double f1, f2, f3;
};
// Japanese a i u e o (u unrounded).
constexpr std::array<Formants, 5> kVowels = {{
    {800, 1250, 2600}, {300, 2300, 3000}, {350, 1350, 2400}, {500, 1900, 2600}, {500, 900, 2500},
}};

// The gojuon rows in kana order: each row's onset and its five vowel slots
// ("-" for a kana that does not exist).
// Small kana are said quickly, gliding into the syllable before.
struct KanaRow {
    const char* kana;
    Onset onset;
    bool small = false;
};
const KanaRow kRows[] = {
    {"あいうえお", Onset::None}, {"かきくけこ", Onset::K}, {"がぎぐげご", Onset::G},
    {"さしすせそ", Onset::S},    {"ざじずぜぞ", Onset::Z}, {"たちつてと", Onset::T},
    {"だぢづでど", Onset::D},    {"なにぬねの", Onset::N}, {"はひふへほ", Onset::H},
    {"ばびぶべぼ", Onset::B},    {"ぱぴぷぺぽ", Onset::P}, {"まみむめも", Onset::M},
    {"や-ゆ-よ", Onset::Y},      {"らりるれろ", Onset::R}, {"わ---を", Onset::W},
    {"ぁぃぅぇぉ", Onset::None, true}, {"ゃ-ゅ-ょ", Onset::Y, true},
};

char32_t decode(const std::string& ch) {
    auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
    if (ch.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (ch.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    return ch.empty() ? 0 : b(0);
}

bool kanaMora(char32_t c, Mora& mora) {
    if (c >= 0x30A1 && c <= 0x30F6) c -= 0x60;  // katakana read as hiragana
    if (c == U'ん') return mora = {Onset::Nasal, 2, 1.0}, true;
    if (c == U'っ') return mora = {Onset::Stop, 0, 0.8}, true;
    if (c == U'ー' || c == U'〜' || c == U'～') return mora = {Onset::Long, 0, 1.0}, true;
    for (const KanaRow& row : kRows) {
        std::vector<std::string> slots = base::splitCharacters(row.kana);
        for (std::size_t v = 0; v < slots.size(); ++v) {
            if (slots[v] != "-" && decode(slots[v]) == c) {
                Onset onset = row.onset;
                if (onset == Onset::S && v == 1) onset = Onset::Sh;  // し
                if (onset == Onset::H && v == 2) onset = Onset::S;   // ふ, breathy
                mora = {onset, static_cast<int>(v), row.small ? 0.6 : 1.0};
                return true;
            }
        }
    }
    return false;
}

std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

// The syllables of a text: kana as they read, a kanji as two made-up
// syllables of its own, pauses at punctuation, nothing for the rest.
std::vector<Mora> morae(std::string_view text) {
    static const Onset kMadeUp[] = {Onset::K, Onset::S, Onset::T, Onset::N, Onset::H,
                                    Onset::M, Onset::R, Onset::G, Onset::D, Onset::None};
    std::vector<Mora> out;
    for (const std::string& ch : base::splitCharacters(text)) {
        char32_t c = decode(ch);
        Mora mora;
        if (kanaMora(c, mora)) {
            out.push_back(mora);
        } else if (c >= 0x4E00 && c <= 0x9FFF) {
            for (std::uint32_t k = 0; k < 2; ++k) {
                std::uint32_t h = hash(static_cast<std::uint32_t>(c) * 2 + k);
                out.push_back({kMadeUp[h % 10], static_cast<int>((h >> 8) % 5), 1.0});
            }
        } else if (ch == "、" || ch == "。" || ch == "…" || ch == "・" || ch == ";") {
            out.push_back({Onset::Pause, 0, 1.5});
        }
    }
    // A line of dots and pauses is still said: a closed-mouth "hmm".
    bool sounding = std::any_of(out.begin(), out.end(), [](const Mora& m) {
        return m.onset != Onset::Pause && m.onset != Onset::Stop;
    });
    if (!out.empty() && !sounding) out = {{Onset::Nasal, 2, 2.5}};
    return out;
}

struct VoiceShape {
    double pitchHz;
    double formantScale;
    double moraSeconds;
    double shake;  // depth of a slow tremble in the pitch
};

VoiceShape shapeOf(Speaker speaker) {
    return speaker == Speaker::Student ? VoiceShape{290, 1.2, 0.10, 0.0}
                                       : VoiceShape{118, 0.93, 0.13, 0.03};
}

// Per-sample controls of the synthesiser while one mora sounds.
struct Control {
    double voice = 0;  // pulse level
    double noise = 0;  // breath or hiss level
    double noiseHz = 0;
    double noiseWidth = 0;
    Formants formants{500, 1500, 2500};
};

Control control(const Mora& m, double t, double length, const Formants& previous, double scale) {
    Formants target = kVowels[static_cast<std::size_t>(m.vowel)];
    Control c;
    double fadeIn = std::min(1.0, t / 0.012);
    double fadeOut = std::min(1.0, (length - t) / 0.02);
    double onsetEnd = 0;
    Formants from = target;
    switch (m.onset) {
    case Onset::K: case Onset::G: case Onset::T: case Onset::D: case Onset::P: case Onset::B: {
        bool voiced = m.onset == Onset::G || m.onset == Onset::D || m.onset == Onset::B;
        double burstHz = m.onset == Onset::K || m.onset == Onset::G ? 1900
                         : m.onset == Onset::T || m.onset == Onset::D ? 4000 : 900;
        onsetEnd = 0.03;
        if (t < 0.022) {
            c.voice = voiced ? 0.12 : 0;
        } else if (t < onsetEnd) {
            c.noise = 0.9;
            c.noiseHz = burstHz;
            c.noiseWidth = 1500;
        }
        from = {300, burstHz * 0.9, 2600};
        break;
    }
    case Onset::S: case Onset::Sh: case Onset::Z:
        onsetEnd = 0.065;
        if (t < onsetEnd) {
            c.noise = 0.55;
            c.noiseHz = m.onset == Onset::Sh ? 3300 : 5200;
            c.noiseWidth = 2000;
            c.voice = m.onset == Onset::Z ? 0.25 : 0;
        }
        break;
    case Onset::H:
        onsetEnd = 0.045;
        if (t < onsetEnd) {
            c.noise = 0.5;
            c.noiseHz = target.f2;
            c.noiseWidth = 800;
        }
        break;
    case Onset::N: case Onset::M: case Onset::Nasal:
        onsetEnd = m.onset == Onset::Nasal ? length : 0.045;
        if (t < onsetEnd) {
            c.voice = 0.55;
            c.formants = {260, m.onset == Onset::M ? 1100.0 : 1700.0, 2500};
            c.voice *= fadeIn * fadeOut;
            return c;
        }
        from = {260, 1400, 2500};
        break;
    case Onset::Y: from = kVowels[1]; onsetEnd = 0.0; break;
    case Onset::W: from = kVowels[2]; onsetEnd = 0.0; break;
    case Onset::R:
        onsetEnd = 0.018;
        if (t < onsetEnd) c.voice = 0.35;
        from = {350, 1500, 1900};
        break;
    case Onset::Long: from = target = previous; break;
    case Onset::Stop: case Onset::Pause: return c;
    case Onset::None: from = previous; break;
    }
    if (t >= onsetEnd) {
        // The vowel: voice on, formants gliding from the consonant's place.
        double glide = std::min(1.0, (t - onsetEnd) / 0.045);
        c.voice = 1.0;
        c.formants = {from.f1 + (target.f1 - from.f1) * glide,
                      from.f2 + (target.f2 - from.f2) * glide,
                      from.f3 + (target.f3 - from.f3) * glide};
        if (t - onsetEnd < 0.012) c.voice *= (t - onsetEnd) / 0.012 * 0.7 + 0.3;
    }
    c.formants = {c.formants.f1 * scale, c.formants.f2 * scale, c.formants.f3 * scale};
    c.voice *= fadeIn * fadeOut;
    c.noise *= fadeOut;
    return c;
}

}  // namespace

Wave babble(std::string_view text, Speaker speaker) {
    Wave wave;
    wave.rate = kEffectRate;
    std::vector<Mora> syllables = morae(text);
    if (syllables.empty()) return wave;
    const VoiceShape shape = shapeOf(speaker);
    std::uint32_t seed = 2166136261u;
    for (char ch : text) seed = (seed ^ static_cast<unsigned char>(ch)) * 16777619u;
    Noise noise(seed);
    Resonator f1, f2, f3, hiss;
    double phase = 0;
    double tilt = 0;
    const bool question = text.ends_with("か") || text.ends_with("?") || text.ends_with("？");
    const double total = static_cast<double>(syllables.size());
    Formants previous = kVowels[0];
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const Mora& m = syllables[i];
        double length = m.length * shape.moraSeconds * (i + 1 == syllables.size() ? 1.5 : 1.0);
        // The pitch rises on the second syllable and falls to the end (a
        // question rises at the end instead); each syllable gets its own
        // small, fixed lilt.
        double along = static_cast<double>(i) / total;
        double contour = (i == 0 ? 1.0 : 1.12) - 0.25 * along;
        if (question && i + 1 == syllables.size()) contour = 1.2;
        double lilt = 1.0 + 0.06 * ((hash(seed + static_cast<std::uint32_t>(i)) % 200) / 100.0 - 1.0);
        auto samples = static_cast<std::size_t>(length * wave.rate);
        for (std::size_t s = 0; s < samples; ++s) {
            double t = static_cast<double>(s) / wave.rate;
            double time = static_cast<double>(wave.samples.size()) / wave.rate;
            Control c = control(m, t, length, previous, shape.formantScale);
            double f0 = shape.pitchHz * contour * lilt *
                        (1.0 + shape.shake * std::sin(kTwoPi * 6.0 * time) +
                         0.012 * std::sin(kTwoPi * 5.0 * time));
            phase += f0 / wave.rate;
            if (phase >= 1.0) phase -= 1.0;
            // A falling sawtooth, softened: a bright, buzzy vocal source.
            double pulse = 1.0 - 2.0 * phase;
            tilt += 0.35 * (pulse - tilt);
            // The first formant takes the softened source, the upper ones the
            // raw buzz: in a parallel formant voice the upper formants need
            // the source's high harmonics to be heard at all.
            auto soft = static_cast<float>(c.voice * tilt);
            auto bright = static_cast<float>(c.voice * pulse);
            double breath = c.noise * noise.next();
            double voiced = f1.process(soft, c.formants.f1, 80, wave.rate) +
                            0.8 * f2.process(bright, c.formants.f2, 160, wave.rate) +
                            0.5 * f3.process(bright, c.formants.f3, 250, wave.rate);
            double hissed = c.noiseHz > 0 ? hiss.process(static_cast<float>(breath), c.noiseHz,
                                                         c.noiseWidth, wave.rate)
                                          : 0.0;
            wave.samples.push_back(static_cast<float>(voiced + 0.8 * hissed));
        }
        if (m.onset != Onset::Stop && m.onset != Onset::Pause && m.onset != Onset::Nasal) {
            previous = kVowels[static_cast<std::size_t>(m.vowel)];
        }
    }
    finish(wave, speaker == Speaker::Student ? 0.6f : 0.65f, 0.005, 0.03);
    return wave;
}

}  // namespace pelto::sound
