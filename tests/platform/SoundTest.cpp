#include "platform/Sound.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace pelto::platform {
namespace {

TEST(SoundFilePath, AddsExtensionAndFolderOnlyWhenMissing) {
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"SE-Kane.wav", "/g/Pelto-Wav/SE-Kane.wav"},
        {"SE-Kane", "/g/Pelto-Wav/SE-Kane.wav"},
        {"SE-KANE.WAV", "/g/Pelto-Wav/SE-KANE.WAV"},
        {"そうか", "/g/Pelto-Wav/そうか.wav"},
        {"/elsewhere/x.wav", "/elsewhere/x.wav"},
        {"wav", "/g/Pelto-Wav/wav.wav"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(soundFilePath("/g/Pelto-Wav/", c.file, ".wav"), c.expected) << c.file;
    }
}

// A save names a piece by its MIDI file; the rendered recording plays.
TEST(MusicFilePath, NamesThePiecesRenderedRecording) {
    struct Case {
        const char* piece;
        const char* expected;
    };
    const Case cases[] = {
        {"Mid-Bgm.mid", "/g/Pelto-Mid/Mid-Bgm.ogg"},
        {"Mid-Bgm", "/g/Pelto-Mid/Mid-Bgm.ogg"},
        {"mid-dayend.MID", "/g/Pelto-Mid/mid-dayend.ogg"},
        {"Mid-Aoge.ogg", "/g/Pelto-Mid/Mid-Aoge.ogg"},
        {"mid", "/g/Pelto-Mid/mid.ogg"},
        {"/elsewhere/x.mid", "/elsewhere/x.ogg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(musicFilePath("/g/Pelto-Mid", c.piece), c.expected) << c.piece;
    }
}

TEST(VoiceFiles, DropOnlyTheMarksTheSpeakerDoesNotSay) {
    EXPECT_EQ(studentSpokenText("受かったと;思います?"), "受かったと思います?");
    EXPECT_EQ(studentVoiceFile("受かったと;思います?"), "受かったと思います？.wav");
    EXPECT_EQ(studentVoiceFile("はい。わかりました、先生!"), "はいわかりました先生.wav");
    EXPECT_EQ(studentVoiceFile("もう終わり？"), "もう終わり.wav");
    // The full-width "！" is not one of the dropped marks.
    EXPECT_EQ(studentVoiceFile("くそったれ！"), "くそったれ！.wav");
    EXPECT_EQ(kochoVoiceFile("君は、どのクラスを教えたいかね?"), "君は、どのクラスを教えたいかね.wav");
    EXPECT_EQ(kochoVoiceFile("塾長が倒れた!"), "塾長が倒れた.wav");
}

// A name FAT, exFAT or NTFS refuses, or one holding a shell wildcard, would
// keep the game's data from being copied or packed; each such character is
// written as its full-width twin, and every other character stays.
TEST(VoiceFiles, WriteWhatFileSystemsRefuseAsFullWidthTwins) {
    struct Case {
        const char* spoken;
        const char* file;
    };
    const Case cases[] = {
        {"嫌味か?", "嫌味か？.wav"},
        {"a*b", "a＊b.wav"},
        {"10:30", "10：30.wav"},
        {"\"はい\"", "＂はい＂.wav"},
        {"<>|", "＜＞｜.wav"},
        {"a\\b/c", "a＼b／c.wav"},
        {"くそったれ！ ABC", "くそったれ！ ABC.wav"},
    };
    for (const Case& c : cases) EXPECT_EQ(voiceFileOf(c.spoken), c.file) << c.spoken;
    // Still a name in the voice folder, not a path elsewhere.
    EXPECT_EQ(soundFilePath("/g/Pelto-Wav", voiceFileOf("a/b"), ".wav"), "/g/Pelto-Wav/a／b.wav");
}

TEST(HeadlessSound, KeepsTheSlotAndFileRules) {
    testing::TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    std::ofstream(folder / "SE-Kane.wav") << "x";
    HeadlessSound sound;
    ASSERT_TRUE(sound.InitSound(folder.string(), 30));
    // Slot 30 is the last one InitSound(…, 30) allows, so 31 is refused even though its file
    // exists. "se-kane" finds "SE-Kane.wav" regardless of case, and the log keeps the spelling
    // asked for. Refused calls leave no log entry.
    EXPECT_TRUE(sound.PlayWave(30, "se-kane", -100));
    EXPECT_FALSE(sound.PlayWave(31, "SE-Kane.wav", 0));
    EXPECT_FALSE(sound.PlayWave(1, "missing.wav", 0));
    ASSERT_EQ(sound.log().size(), 1u);
    EXPECT_EQ(sound.log()[0], "wave 30 " + (folder / "se-kane.wav").string() + " -100");
}

}  // namespace
}  // namespace pelto::platform
