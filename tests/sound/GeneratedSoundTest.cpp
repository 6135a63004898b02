#include "Effects.h"
#include "Espeak.h"
#include "Pieces.h"
#include "Synth.h"
#include "Voice.h"
#include "VoiceLines.h"
#include "Wav.h"

#include "lessons/Reactions.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace pelto::sound {
namespace {

// What every finished recording must be: valid 16-bit PCM once written,
// audible, below full scale, centred, and silent at both ends (no click).
void expectClean(const Wave& made, const std::string& name, float highestPeak) {
    std::optional<Wave> wave = parseWav(wavBytes(made));
    ASSERT_TRUE(wave) << name;
    EXPECT_EQ(wave->rate, made.rate) << name;
    EXPECT_EQ(wave->samples.size(), made.samples.size()) << name;
    Levels levels = measure(*wave);
    EXPECT_LE(levels.peak, highestPeak) << name;
    EXPECT_GT(levels.rms, 0.02f) << name;
    EXPECT_LT(std::fabs(levels.dcOffset), 0.002f) << name;
    EXPECT_LT(std::fabs(levels.firstSample), 0.01f) << name;
    EXPECT_LT(std::fabs(levels.lastSample), 0.01f) << name;
}

// Dominant period by autocorrelation over lags for 60..500 Hz.
double pitchHz(const Wave& wave, std::size_t from, std::size_t count) {
    double best = -1;
    int bestLag = 0;
    for (int lag = wave.rate / 500; lag <= wave.rate / 60; ++lag) {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            sum += static_cast<double>(wave.samples[i]) * wave.samples[i + static_cast<std::size_t>(lag)];
        }
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return static_cast<double>(wave.rate) / bestLag;
}

// Energy between lowHz and highHz in a window from the middle of the wave
// (a Hann-windowed DFT, read every 25 Hz).
double bandEnergy(const Wave& wave, double lowHz, double highHz) {
    const std::size_t size = 2048;
    const std::size_t from = wave.samples.size() / 2 - size / 2;
    double energy = 0;
    for (double hz = lowHz; hz <= highHz; hz += 25) {
        double re = 0;
        double im = 0;
        for (std::size_t i = 0; i < size; ++i) {
            double w = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / size);
            double angle = kTwoPi * hz * static_cast<double>(i) / wave.rate;
            re += w * wave.samples[from + i] * std::cos(angle);
            im -= w * wave.samples[from + i] * std::sin(angle);
        }
        energy += re * re + im * im;
    }
    return energy;
}

TEST(GeneratedEffects, AreCleanAndFitTheirMoments) {
    struct Expected {
        const char* file;
        double shortest, longest;  // seconds
    };
    // The typing tick restarts with every character, so it must be over
    // before the next one; the bell and the doom chord ring on.
    const Expected expected[] = {
        {"SE-Kane.wav", 2.5, 6.0},  {"SE-SWITCH.wav", 0.02, 0.15}, {"SE-LUPIN.wav", 0.01, 0.05},
        {"SE-Pipo.wav", 0.15, 0.5}, {"Se-Unmei.wav", 1.5, 4.0},
    };
    std::vector<NamedWave> effects = makeEffects();
    ASSERT_EQ(effects.size(), std::size(expected));
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i].file, expected[i].file);
        expectClean(effects[i].wave, effects[i].file, 0.71f);
        EXPECT_GE(effects[i].wave.seconds(), expected[i].shortest) << effects[i].file;
        EXPECT_LE(effects[i].wave.seconds(), expected[i].longest) << effects[i].file;
    }
    // Made from code with fixed seeds: the same bytes on every build.
    EXPECT_EQ(wavBytes(makeEffects()[1].wave), wavBytes(effects[1].wave));
}

TEST(GeneratedVoices, EveryLineIsSpokenCleanly) {
    std::vector<std::string> students = studentLines();
    std::vector<std::string> kocho = kochoLines();
    for (const std::string& line : students) expectClean(babble(line, Speaker::Student), line, 0.61f);
    for (const std::string& line : kocho) expectClean(babble(line, Speaker::Kocho), line, 0.66f);
}

TEST(GeneratedVoices, CoverEveryPhraseOfTheGamesTables) {
    std::vector<std::string> lines = studentLines();
    std::set<std::string> files;
    for (const std::string& line : lines) files.insert(platform::studentVoiceFile(line));
    lessons::BuildPhraseGroups();
    lessons::BuildExpressionTable();
    // Whatever attitude a student has, the phrase he ends up saying has a
    // recording.
    for (const lessons::Expression& e : lessons::ExpressionTable()) {
        for (const std::string& phrase : e.Phrases) {
            for (int attitude : {-50, 0, 40, 80, 100, 120, 150, 200, 400}) {
                std::string shown = lessons::PhraseVariant(phrase, attitude);
                EXPECT_TRUE(files.count(platform::studentVoiceFile(shown))) << shown;
            }
        }
    }
    EXPECT_TRUE(files.count("面白い.wav"));  // the editor's audition
    EXPECT_TRUE(files.count("おはようございます.wav"));
    std::set<std::string> kocho;
    for (const std::string& line : kochoLines({"ひだまり組"})) {
        kocho.insert(platform::kochoVoiceFile(line));
    }
    EXPECT_TRUE(kocho.count("ひだまり組か。.wav"));
    EXPECT_TRUE(kocho.count("君は、どのクラスを教えたいかね.wav"));
    EXPECT_TRUE(kocho.count("おはよう.wav"));
}

TEST(GeneratedVoices, FollowTheirTextAndSpeaker) {
    Wave short1 = babble("はい", Speaker::Student);
    Wave long1 = babble("ありがとうございました", Speaker::Student);
    EXPECT_GT(long1.seconds(), 3 * short1.seconds());
    EXPECT_EQ(wavBytes(babble("はい", Speaker::Student)), wavBytes(short1));
    EXPECT_NE(wavBytes(babble("へい", Speaker::Student)), wavBytes(short1));
    // A kanji is two syllables, like the readings of most.
    EXPECT_NEAR(babble("本", Speaker::Student).seconds(), babble("ほん", Speaker::Student).seconds(),
                0.01);
    EXPECT_TRUE(babble("", Speaker::Student).samples.empty());
    EXPECT_TRUE(babble("!?", Speaker::Student).samples.empty());
    EXPECT_FALSE(babble("・・・", Speaker::Student).samples.empty());

    // The principal speaks lower and slower than a student.
    Wave student = babble("ああああ", Speaker::Student);
    Wave kocho = babble("ああああ", Speaker::Kocho);
    EXPECT_GT(kocho.seconds(), student.seconds());
    double studentHz = pitchHz(student, student.samples.size() / 3, 2000);
    double kochoHz = pitchHz(kocho, kocho.samples.size() / 3, 2000);
    EXPECT_GT(studentHz, 220);
    EXPECT_LT(kochoHz, 160);

    // The vowels differ where they should: "い" has its second formant high
    // (near 2.7 kHz in this young voice), "お" low (near 1.1 kHz).
    auto secondFormantHighOverLow = [](const Wave& w) {
        return bandEnergy(w, 2300, 3000) / bandEnergy(w, 900, 1300);
    };
    EXPECT_GT(secondFormantHighOverLow(babble("いいいい", Speaker::Student)),
              30 * secondFormantHighOverLow(babble("おおおお", Speaker::Student)));
}

// Needs the espeak-ng program; without it the build falls back to babble.
TEST(SpokenVoices, AreCleanAndTheirSpeakersDiffer) {
    if (!espeakAvailable()) GTEST_SKIP() << "espeak-ng is not installed";
    std::optional<Wave> student = speakKana("ありがとーございました", Speaker::Student);
    std::optional<Wave> kocho = speakKana("ありがとーございました", Speaker::Kocho);
    std::optional<Wave> shortLine = speakKana("はい", Speaker::Student);
    ASSERT_TRUE(student && kocho && shortLine);
    expectClean(*student, "student", 0.61f);
    expectClean(*kocho, "kocho", 0.66f);
    expectClean(*shortLine, "はい", 0.61f);
    EXPECT_GT(student->seconds(), 2 * shortLine->seconds());
    // The principal speaks lower and slower.
    EXPECT_GT(kocho->seconds(), student->seconds());
    EXPECT_LT(pitchHz(*kocho, kocho->samples.size() / 3, 2000),
              0.8 * pitchHz(*student, student->samples.size() / 3, 2000));
    // Only kana reach the engine: no kanji (it would say their English
    // description), no option, nothing a shell would read.
    EXPECT_FALSE(speakKana("本", Speaker::Student));
    EXPECT_FALSE(speakKana("--help", Speaker::Student));
    EXPECT_FALSE(speakKana("はい; touch x", Speaker::Student));
    // Running several at once gives each job its own line, in order.
    std::vector<std::optional<Wave>> all =
        speakAll({{"はい", Speaker::Student}, {"本", Speaker::Student}, {"ありがとーございました", Speaker::Kocho}});
    ASSERT_EQ(all.size(), 3u);
    ASSERT_TRUE(all[0] && all[2]);
    EXPECT_FALSE(all[1]);
    EXPECT_EQ(wavBytes(*all[0]), wavBytes(*shortLine));
    EXPECT_EQ(wavBytes(*all[2]), wavBytes(*kocho));
}

TEST(GeneratedPieces, AreStandardMidiFilesWithHarmony) {
    struct Expected {
        const char* file;
        double shortest, longest;
    };
    const Expected expected[] = {
        {"Mid-Dayend.mid", 17, 24}, {"Mid-Bgm.mid", 55, 66}, {"Mid-Aoge.mid", 55, 66}};
    std::vector<NamedPiece> pieces = makePieces();
    ASSERT_EQ(pieces.size(), std::size(expected));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string bytes = midiBytes(pieces[i].piece);
        std::optional<MidiSummary> summary = parseMidi(bytes);
        ASSERT_TRUE(summary) << pieces[i].file;
        EXPECT_EQ(pieces[i].file, expected[i].file);
        EXPECT_EQ(summary->format, 1);
        EXPECT_GE(summary->channelsWithNotes.size(), 3u) << pieces[i].file;
        EXPECT_GE(summary->notes, 50) << pieces[i].file;
        EXPECT_TRUE(summary->notesBalanced) << pieces[i].file;
        EXPECT_GE(summary->seconds, expected[i].shortest) << pieces[i].file;
        EXPECT_LE(summary->seconds, expected[i].longest) << pieces[i].file;
        for (const MidiPart& part : pieces[i].piece.parts) {
            for (const MidiNote& note : part.notes) {
                ASSERT_TRUE(note.key >= 0 && note.key < 128 && note.velocity > 0 &&
                            note.velocity < 128 && note.length > 0)
                    << pieces[i].file << " " << part.name;
            }
        }
    }
}

TEST(GeneratedPieces, ParserRejectsWhatIsNotAMidiFile) {
    const std::string good = midiBytes(makePieces()[0].piece);
    EXPECT_FALSE(parseMidi(""));
    EXPECT_FALSE(parseMidi("RIFF0000WAVE"));
    EXPECT_FALSE(parseMidi(good.substr(0, good.size() - 10)));  // truncated
    std::string wrongCount = good;
    wrongCount[11] = static_cast<char>(wrongCount[11] + 1);
    EXPECT_FALSE(parseMidi(wrongCount));
}

TEST(WavFiles, ParserRejectsWhatIsNotPcm) {
    Wave wave;
    wave.samples = {0.0f, 0.5f, -0.5f};
    std::string bytes = wavBytes(wave);
    EXPECT_TRUE(parseWav(bytes));
    EXPECT_FALSE(parseWav(bytes.substr(0, 30)));
    std::string notPcm = bytes;
    notPcm[20] = 3;  // float samples
    EXPECT_FALSE(parseWav(notPcm));
    EXPECT_FALSE(parseWav("RIFF but not a wave"));
}

}  // namespace
}  // namespace pelto::sound
