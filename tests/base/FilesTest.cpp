#include "base/Files.h"

#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace pelto::base {
namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class FilesTest : public ::testing::Test {
protected:
    testing::TempFolder folder;

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FilesTest, FindsAFileByNameIgnoringLetterCase) {
    folder.write("SE-Unmei.wav", "x");
    fs::create_directory(folder.path() / "Pelto-Dat");
    EXPECT_EQ(resolveFileName(folder.file("Se-Unmei.wav")), folder.path() / "SE-Unmei.wav");
    EXPECT_EQ(resolveFileName(folder.file("SE-Unmei.wav")), folder.path() / "SE-Unmei.wav");
    EXPECT_EQ(resolveFileName(folder.file("Nothing.wav")), folder.path() / "Nothing.wav");
    EXPECT_TRUE(FileExists(folder.file("se-unmei.WAV")));
    EXPECT_TRUE(FileExists(folder.file("pelto-dat")));  // folders count too
    EXPECT_FALSE(FileExists(folder.file("Se-Unmei.mid")));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(FilesTest, PrefersTheExactNameAndOtherwiseTheFirstInByteOrder) {
    folder.write("a.ini", "lower");
    folder.write("A.INI", "upper");
    EXPECT_EQ(resolveFileName(folder.file("a.ini")), folder.path() / "a.ini");
    EXPECT_EQ(resolveFileName(folder.file("A.INI")), folder.path() / "A.INI");
    EXPECT_EQ(resolveFileName(folder.file("a.Ini")), folder.path() / "A.INI");
}

TEST_F(FilesTest, ListsMatchingFilesInNameOrderIgnoringCase) {
    for (const char* name : {"c.ini", "b.INI", "A.ini", "x.txt", "c.ini.bak", ".hidden.ini", "ini"}) {
        folder.write(name, "");
    }
    fs::create_directory(folder.path() / "d.ini");
    EXPECT_EQ(listFiles(folder.path(), "*.ini"), (std::vector<std::string>{"A.ini", "b.INI", "c.ini"}));
    EXPECT_TRUE(listFiles(folder.path() / "missing", "*.ini").empty());
}

TEST_F(FilesTest, ReadsWholeFilesAsBytes) {
    std::string bytes("a\0b\r\n\x82\xA0", 7);
    folder.write("data.ini", bytes);
    EXPECT_EQ(readFileBytes(folder.file("data.ini")), bytes);

    CaptureStderr();
    EXPECT_EQ(readFileBytes(folder.file("missing.ini")), std::nullopt);
    EXPECT_EQ(GetCapturedStderr(), "");  // a missing file is no failure

    fs::create_directory(folder.path() / "folder.ini");
    CaptureStderr();
    EXPECT_EQ(readFileBytes(folder.file("folder.ini")), std::nullopt);
    EXPECT_NE(GetCapturedStderr().find("folder.ini"), std::string::npos);
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(writeFileAtomically(folder.file("Pelto.ini"), "first"));
    EXPECT_EQ(folder.read("Pelto.ini"), "first");
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.path() / "Pelto.ini", mode);
    ASSERT_TRUE(writeFileAtomically(folder.file("Pelto.ini"), "second"));
    EXPECT_EQ(folder.read("Pelto.ini"), "second");
    EXPECT_EQ(fs::status(folder.path() / "Pelto.ini").permissions() & fs::perms::all, mode);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Pelto.ini"}));
}

TEST_F(FilesTest, AtomicWriteRemovesWhatKilledSavesOfTheSameFileLeftBehind) {
    // Process 999999999 cannot exist (Linux numbers stay below 2^22); this
    // process does, and may be writing. The other names are not leftovers
    // of saves of Pelto.ini.
    const std::string alive = ".Pelto.ini.tmp" + std::to_string(getpid()) + "-77";
    for (const std::string& name : {std::string(".Pelto.ini.tmp999999999-3"), alive,
                                    std::string(".Pelto.ini.tmpx-3"), std::string(".Other.ini.tmp999999999-1"),
                                    std::string(".Pelto.ini.tmp999999999")}) {
        folder.write(name, "half a save");
    }
    ASSERT_TRUE(writeFileAtomically(folder.file("Pelto.ini"), "saved"));
    EXPECT_EQ(entries(), (std::vector<std::string>{".Other.ini.tmp999999999-1", alive, ".Pelto.ini.tmp999999999",
                                                   ".Pelto.ini.tmpx-3", "Pelto.ini"}));
}

TEST_F(FilesTest, AtomicWriteThroughALinkReplacesItsTarget) {
    folder.write("real.ini", "old");
    fs::create_symlink("real.ini", folder.path() / "link.ini");
    ASSERT_TRUE(writeFileAtomically(folder.file("link.ini"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.ini"));
    EXPECT_EQ(folder.read("real.ini"), "new");
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileRemovesTheTemporaryOneAndSaysWhy) {
    folder.write("Pelto.ini", "old settings");
    folder.write("plain-file", "");
    fs::create_directory(folder.path() / "folder.ini");
    struct Case { std::string file; bool diskFull; const char* reason; };
    for (const Case& c : {Case{folder.file("Pelto.ini"), true, "large"},             // full mid-write
                          {folder.file("plain-file") + "/x.ini", false, "directory"},  // no folder
                          {folder.file("folder.ini"), false, "directory"}}) {      // a folder in the way
        std::optional<testing::FileSizeLimit> fullDisk;
        if (c.diskFull) fullDisk.emplace(1024);
        CaptureStderr();
        EXPECT_FALSE(writeFileAtomically(c.file, std::string(2000, 'n'))) << c.file;
        fullDisk.reset();
        std::string log = GetCapturedStderr();
        EXPECT_NE(log.find(c.file), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
    EXPECT_EQ(folder.read("Pelto.ini"), "old settings");
    EXPECT_TRUE(fs::is_directory(folder.path() / "folder.ini"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"Pelto.ini", "folder.ini", "plain-file"}));
}

TEST(AppFolder, IsAnAbsoluteFolderWithOneTrailingSlash) {
    std::string app = AppFolder();
    ASSERT_GE(app.size(), 1u);
    EXPECT_EQ(app.front(), '/');
    EXPECT_EQ(app.back(), '/');
    EXPECT_TRUE(app.size() == 1 || app[app.size() - 2] != '/') << app;
    EXPECT_TRUE(fs::is_directory(app)) << app;
}

}  // namespace
}  // namespace pelto::base
