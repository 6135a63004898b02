/*
 * Checks that INI entries can be read and changed without disturbing the rest of the file. Tests
 * usually put raw bytes into a temporary folder, go through the one-call ReadIni and WriteIni or
 * through an IniFile, and then compare the file's bytes or read the entry back. An IniFile holds
 * its changes in memory until save, while WriteIni has the file updated when it returns. Japanese
 * literals stand for UTF-8 text and hex escapes mostly for CP932 bytes, so the expected strings
 * also pin the encoding. Tests of refused or failed writes capture the error report first and then
 * check that the old content survived.
 */
#include "base/Ini.h"
#include "base/FileLimits.h"

#include "support/TempFolder.h"
#include "base/Report.h"

#include <gtest/gtest.h>

namespace pelto::base {
namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Counts pieces, not bytes: repeat("あ", 84) is 252 bytes long in UTF-8.
std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class IniTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    // The initializer calls folder.file, so folder has to be declared first. The name is only a
    // path here; no file exists until a test writes one, which the missing-file tests depend on.
    std::string file = folder.file("test.ini");
};

TEST_F(IniTest, UpdatesExistingKeysInPlaceAndKeepsEveryOtherByte) {
    // The indentation, the blanks around "=", the line that is no entry and the second WAIT under
    // [Other] are all there to show that an update replaces nothing but the value.
    folder.write("test.ini", "; settings\r\n[SYSTEM]\r\n  WAIT = 1\r\nVolume=5\r\nnot an entry\r\n"
                             "\r\n[Other]\r\nWAIT=9\r\n");
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "system", "VOLUME", "7"));
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "SYSTEM", "wait", "2"));
    EXPECT_EQ(folder.read("test.ini"),
              "; settings\r\n[SYSTEM]\r\n  WAIT = 2\r\nVolume=7\r\nnot an entry\r\n"
              "\r\n[Other]\r\nWAIT=9\r\n");
}

TEST_F(IniTest, AddsNewKeysAfterTheLastLineOfTheirSection) {
    struct Case { const char* before; const char* after; };
    // A new key goes before the blank lines that separate sections, or directly below the header
    // when the section is empty. In the third case the last line has no line break, so one is
    // added before the new entry.
    for (Case c : {Case{"[A]\r\na=1\r\n\r\n\r\n[B]\r\nb=2\r\n",
                        "[A]\r\na=1\r\nnew=x\r\n\r\n\r\n[B]\r\nb=2\r\n"},
                   {"[A]\r\n\r\n[B]\r\n", "[A]\r\nnew=x\r\n\r\n[B]\r\n"},
                   {"[B]\r\nb=2\r\n[A]\r\na=1", "[B]\r\nb=2\r\n[A]\r\na=1\r\nnew=x\r\n"}}) {
        folder.write("test.ini", c.before);
        EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "A", "new", "x"));
        EXPECT_EQ(folder.read("test.ini"), c.after) << c.before;
    }
}

TEST_F(IniTest, AddsNewSectionsAtTheEndAndKeepsTheLineEndings) {
    struct Case { const char* before; const char* after; };
    // New lines copy the line ending already in use, and blank lines at the end stay. An
    // unfinished last line is ended first, and an empty file, having no ending to copy, gets CRLF.
    for (Case c : {Case{"[A]\r\na=1\r\n", "[A]\r\na=1\r\n[C]\r\nc=3\r\n"},
                   {"[A]\na=1\n\n", "[A]\na=1\n\n[C]\nc=3\n"},
                   {"[A]\na=1", "[A]\na=1\n[C]\nc=3\n"},
                   {"", "[C]\r\nc=3\r\n"}}) {
        folder.write("test.ini", c.before);
        EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "C", "c", "3"));
        EXPECT_EQ(folder.read("test.ini"), c.after) << c.before;
    }
}

TEST_F(IniTest, CreatesAMissingFileInCp932WithCrLf) {
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "DATA", "クラス", "さくら組"));
    // The letters N, X and g are second bytes of CP932 characters that happen to be ASCII codes,
    // not letters of their own.
    EXPECT_EQ(folder.read("test.ini"), "[DATA]\r\n\x83N\x83\x89\x83X=\x82\xB3\x82\xAD\x82\xE7\x91g\r\n");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "DATA", "クラス"), "さくら組");
}

TEST_F(IniTest, MatchesSectionAndKeyNamesIgnoringCaseAndBlanks) {
    folder.write("test.ini", "[Number1]\r\nETCY = -2 \r\nＥＴＣ=3\r\n"
                             "[ DATA ]\r\nk=first\r\nK=second\r\n[data]\r\nk=third\r\n");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "NUMBER1", "etcy"), "-2");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, " number1 ", " EtcY "), "-2");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "Number1", "ｅｔｃ"), "3");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "Number1", "ETC"), "");  // full width is not a letter case
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "data", "K"), "first");  // the first section and key count
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "NUMBER1", "etcy", "5"));
    // Writing must pick the same entry as reading: of the three k entries only the first changes,
    // and it keeps its lower-case spelling.
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "Data", "K", "changed"));
    EXPECT_EQ(folder.read("test.ini"),
              "[Number1]\r\nETCY = 5\r\nＥＴＣ=3\r\n[ DATA ]\r\nk=changed\r\nK=second\r\n[data]\r\nk=third\r\n");
}

TEST_F(IniTest, MissingFileSectionOrKeyReadsEmpty) {
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "SYSTEM", "WAIT"), "");
    EXPECT_FALSE(fs::exists(file));  // reading creates nothing
    folder.write("test.ini", "[SYSTEM]\r\nWAIT=1\r\nEMPTY=\r\n");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "OTHER", "WAIT"), "");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "SYSTEM", "VOLUME"), "");
    // Through ReadIni, a key with an empty value looks the same as a key that is absent.
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "SYSTEM", "EMPTY"), "");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "SYSTEM", ""), "");
    EXPECT_EQ(ReadIni("", base::kClassFileLimit, "SYSTEM", "WAIT"), "");
}

TEST_F(IniTest, CutsValuesTo254BytesOfTheFileEncodingNeverInsideACharacter) {
    struct Case { std::string bytes; std::string value; bool bom = false; };
    // With three-byte characters the cut often falls short of 254: 90 × あ keeps 84 of them, 252
    // bytes, since another would make 255. The byte order mark in that last case takes nothing
    // from the value's allowance.
    for (const Case& c : {Case{repeat("a", 300), repeat("a", 254)},
                          {repeat("a", 254), repeat("a", 254)},
                          // CP932: "a" and 127 × あ are 255 bytes; the last あ would be cut in half.
                          {"a" + repeat("\x82\xA0", 127), "a" + repeat("あ", 126)},
                          {repeat("\x82\xA0", 127), repeat("あ", 127)},
                          {repeat("\xB1", 300), repeat("ｱ", 254)},  // half-width kana: 1 byte each
                          // UTF-8: "a" and 85 × あ are 256 bytes.
                          {"a" + repeat("あ", 85), "a" + repeat("あ", 84)},
                          {repeat("あ", 90), repeat("あ", 84), true}}) {
        folder.write("test.ini", (c.bom ? "\xEF\xBB\xBF" : "") + ("[S]\r\nk=" + c.bytes + "\r\n"));
        EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "S", "k"), c.value) << c.value.size();
    }
}

TEST_F(IniTest, KeepsAUtf8FileUtf8AndTurnsToUtf8WhenCp932CannotHoldAValue) {
    folder.write("test.ini", "[Number1]\n名前=タロウ\n");
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "Number1", "癖", "なし"));
    EXPECT_EQ(folder.read("test.ini"), "[Number1]\n名前=タロウ\n癖=なし\n");

    // The literal is split before E because E is a hex digit and would otherwise be read as part
    // of the escape \x83.
    folder.write("test.ini", "[Number1]\r\n\x96\xBC\x91O=\x83^\x83\x8D\x83" "E\r\n");  // CP932
    // The emoji has no CP932 code, so the whole file changes encoding, the existing entry
    // included, and gains a byte order mark by which it is recognized on the next reading.
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "Number1", "最後の一言", "またね😀"));
    EXPECT_EQ(folder.read("test.ini"), "\xEF\xBB\xBF[Number1]\r\n名前=タロウ\r\n最後の一言=またね😀\r\n");
    IniFile ini(file, base::kClassFileLimit);
    EXPECT_EQ(ini.encoding(), TextEncoding::Utf8Bom);
    EXPECT_EQ(ini.get("Number1", "名前"), "タロウ");
    EXPECT_EQ(ini.get("Number1", "最後の一言"), "またね😀");
}

TEST_F(IniTest, ALineBreakInAValueCannotAddEntries) {
    EXPECT_TRUE(WriteIni(file, base::kClassFileLimit, "A", "k", "x\r\n[B]\r\nevil=1\nlast\r"));
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "A", "k"), "x [B] evil=1 last");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "B", "evil"), "");
    // Each CRLF, lone LF or lone CR became one blank. The final CR leaves a blank at the end of
    // the stored line, which reading trims off, hence the shorter text above.
    EXPECT_EQ(folder.read("test.ini"), "[A]\r\nk=x [B] evil=1 last \r\n");
}

// Found by the INI fuzz target: bytes that are no UTF-8 character were
// written as they were, so the value read back differently, and a UTF-8 file
// holding them read as CP932 as a whole.
TEST_F(IniTest, AValueThatIsNotValidUtf8ReadsBackAsItWasStored) {
    folder.write("test.ini", "; comment\n[A]\nk = v\n名前=タロウ\n");
    IniFile ini(file, base::kClassFileLimit);
    ASSERT_TRUE(ini.set("a", "K", "\x92\x9a\x88\xfeline"));
    // Each of the four stray bytes becomes one replacement character already in set, so the value
    // in memory equals what a later reading of the saved file returns.
    EXPECT_EQ(ini.get("A", "K"), "\uFFFD\uFFFD\uFFFD\uFFFDline");
    ASSERT_TRUE(ini.save());
    IniFile again(file, base::kClassFileLimit);
    EXPECT_EQ(again.get("A", "K"), "\uFFFD\uFFFD\uFFFD\uFFFDline");
    EXPECT_EQ(again.get("a", "名前"), "タロウ");
    CaptureStderr();
    // Names are held to a stricter rule than values: a bad byte in a section or key is refused,
    // not replaced.
    EXPECT_FALSE(ini.set("A\x92", "k", "v"));
    EXPECT_FALSE(ini.set("A", "\xfek", "v"));
    // The text is not needed, but the capture has to be ended, as GoogleTest allows only one
    // stderr capture at a time.
    GetCapturedStderr();
}

TEST_F(IniTest, RefusesNamesThatWouldBreakTheFile) {
    folder.write("test.ini", "[A]\r\nk=1\r\n");
    struct Case { const char* section; const char* key; };
    // Blank names could not be found again, "]" would end the header early, "=" would move the
    // split between key and value, "[B]" would read as a header, and a line break would start a
    // new line.
    for (Case c : {Case{"", "k"}, {"A", ""}, {"  ", "k"}, {"A]", "k"}, {"A", "k=v"}, {"A", "[B]"},
                   {"A\r\nB", "k"}, {"A", "k\nj"}}) {
        CaptureStderr();
        EXPECT_FALSE(WriteIni(file, base::kClassFileLimit, c.section, c.key, "v")) << c.section << " / " << c.key;
        EXPECT_NE(GetCapturedStderr().find("test.ini"), std::string::npos);
    }
    EXPECT_EQ(folder.read("test.ini"), "[A]\r\nk=1\r\n");
}

TEST_F(IniTest, FindsTheFileIgnoringLetterCaseAndWritesBackIntoIt) {
    folder.write("Pelto.ini", "[SYSTEM]\r\nWAIT=1\r\n");
    EXPECT_EQ(ReadIni(folder.file("PELTO.INI"), base::kSettingsLimit, "SYSTEM", "WAIT"), "1");
    EXPECT_TRUE(WriteIni(folder.file("pelto.ini"), base::kSettingsLimit, "SYSTEM", "WAIT", "2"));
    EXPECT_EQ(folder.read("Pelto.ini"), "[SYSTEM]\r\nWAIT=2\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "pelto.ini"));
}

TEST_F(IniTest, DocumentReadsAndWritesManyKeysWithOneSave) {
    folder.write("test.ini", "[DATA]\r\nクラス=さくら組\r\n");
    IniFile ini(file, base::kClassFileLimit);
    for (int i = 1; i <= 6; ++i) {
        // The sections Number1 to Number6 do not exist yet, so each call adds one in memory.
        EXPECT_TRUE(ini.set("Number" + std::to_string(i), "名前", "生徒" + std::to_string(i)));
    }
    EXPECT_TRUE(ini.set("DATA", "日数", "5"));
    EXPECT_EQ(ini.get("number3", "名前"), "生徒3");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "Number3", "名前"), "");  // nothing written before save
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "Number3", "名前"), "生徒3");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "DATA", "日数"), "5");
    EXPECT_EQ(ReadIni(file, base::kClassFileLimit, "DATA", "クラス"), "さくら組");
}

TEST_F(IniTest, AFileThatCannotBeWrittenStaysAsItWas) {
    folder.write("plain", "");
    fs::create_directory(folder.path() / "dir.ini");
    // One path treats a plain file as a folder, the other names a directory. Neither can be
    // written even by root, so unlike the read-only test this one needs no skip.
    for (const std::string& path : {folder.file("plain") + "/test.ini", folder.file("dir.ini")}) {
        // Made anew for each path, so a report about the first cannot satisfy the check for the
        // second.
        base::CapturedReports reports;
        EXPECT_FALSE(WriteIni(path, base::kClassFileLimit, "A", "k", "v")) << path;
        EXPECT_NE(reports.text().find("cannot write " + path), std::string::npos) << reports.text();
        EXPECT_EQ(ReadIni(path, base::kClassFileLimit, "A", "k"), "");
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "dir.ini"));
}

TEST_F(IniTest, AReadOnlyFolderKeepsTheOldFile) {
    fs::create_directory(folder.path() / "ro");
    folder.write("ro/test.ini", "[A]\r\nk=old\r\n");
    if (!testing::makeReadOnly(folder.path() / "ro")) {
        GTEST_SKIP() << "folder permissions do not stop writes here (running as root); "
                        "the failed write itself is tested with a full disk";
    }
    // Starts after the possible skip, which returns from the test and would leave the capture
    // open.
    CaptureStderr();
    EXPECT_FALSE(WriteIni(folder.file("ro/test.ini"), base::kClassFileLimit, "A", "k", "new"));
    EXPECT_NE(GetCapturedStderr().find("test.ini"), std::string::npos);
    EXPECT_EQ(ReadIni(folder.file("ro/test.ini"), base::kClassFileLimit, "A", "k"), "old");
}

TEST_F(IniTest, AFailedWriteKeepsTheOldFile) {
    folder.write("test.ini", "[A]\r\nk=old\r\n");
    {
        // The 2000-character value exceeds the limit of 1024, while the old content is only 12
        // bytes. The block ends the limit's lifetime before the file is read back.
        testing::FileSizeLimit fullDisk(1024);
        CaptureStderr();
        EXPECT_FALSE(WriteIni(file, base::kClassFileLimit, "A", "k", std::string(2000, 'n')));
        EXPECT_NE(GetCapturedStderr().find("test.ini"), std::string::npos);
    }
    EXPECT_EQ(folder.read("test.ini"), "[A]\r\nk=old\r\n");
}

}  // namespace
}  // namespace pelto::base
