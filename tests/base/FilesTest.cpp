/*
 * Exercises the file helpers of base on real files: finding names whatever their case, listing,
 * reading within a limit, replacing a file atomically and telling the program's folder. A
 * FilesTest case fills its own temporary folder with files, links, a FIFO or folders, calls a
 * helper, then compares the answer, what was reported and often the names left behind. Reads that
 * could block or run on go through readInChild, which forks, reads there and sends the result back
 * through a pipe as one line of fields that the parent parses into a ChildRead.
 */
#include "base/Files.h"
#include "base/FileLimits.h"

#include "support/TempFolder.h"

#include "base/Report.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelto::base {
namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class FilesTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so files written in one case are not
    // seen by another.
    testing::TempFolder folder;

    // Names every entry, hidden files and folders included, so a forgotten temporary file shows up
    // in a comparison. The directory iterator gives no fixed order, hence the sort. It goes by
    // bytes: "." comes before capitals and capitals before small letters, and expected lists must
    // be written in that order.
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
    // With no match in any case, the path comes back as it was asked for.
    EXPECT_EQ(resolveFileName(folder.file("Nothing.wav")), folder.path() / "Nothing.wav");
    EXPECT_TRUE(FileExists(folder.file("se-unmei.WAV")));
    EXPECT_TRUE(FileExists(folder.file("pelto-dat")));  // folders count too
    EXPECT_FALSE(FileExists(folder.file("Se-Unmei.mid")));
    EXPECT_FALSE(FileExists(""));
}

// Both names can exist side by side only on a file system that tells case apart. For "a.Ini"
// neither is exact, and "A.INI" wins because "A" (0x41) sorts before "a" (0x61).
TEST_F(FilesTest, PrefersTheExactNameAndOtherwiseTheFirstInByteOrder) {
    folder.write("a.ini", "lower");
    folder.write("A.INI", "upper");
    EXPECT_EQ(resolveFileName(folder.file("a.ini")), folder.path() / "a.ini");
    EXPECT_EQ(resolveFileName(folder.file("A.INI")), folder.path() / "A.INI");
    EXPECT_EQ(resolveFileName(folder.file("a.Ini")), folder.path() / "A.INI");
}

TEST_F(FilesTest, ListsMatchingFilesInNameOrderIgnoringCase) {
    // The pattern has to cover the whole name: "c.ini.bak" goes on after it and "ini" lacks the
    // dot. ".hidden.ini" would fit but is left out as a hidden file, and the folder "d.ini"
    // because it is no file.
    for (const char* name : {"c.ini", "b.INI", "A.ini", "x.txt", "c.ini.bak", ".hidden.ini", "ini"}) {
        folder.write(name, "");
    }
    fs::create_directory(folder.path() / "d.ini");
    EXPECT_EQ(listFiles(folder.path(), "*.ini"), (std::vector<std::string>{"A.ini", "b.INI", "c.ini"}));
    EXPECT_TRUE(listFiles(folder.path() / "missing", "*.ini").empty());
}

TEST_F(FilesTest, ReadsWholeFilesAsBytes) {
    // The length 7 is needed: without it the constructor would stop at the zero byte and keep only
    // "a". The bytes after it show that neither the zero, the line end nor the non-ASCII pair is
    // altered.
    std::string bytes("a\0b\r\n\x82\xA0", 7);
    folder.write("data.ini", bytes);
    EXPECT_EQ(readFileBytes(folder.file("data.ini"), base::kClassFileLimit), bytes);

    CaptureStderr();
    EXPECT_EQ(readFileBytes(folder.file("missing.ini"), base::kClassFileLimit), std::nullopt);
    EXPECT_EQ(GetCapturedStderr(), "");  // a missing file is no failure

    fs::create_directory(folder.path() / "folder.ini");
    CaptureStderr();
    EXPECT_EQ(readFileBytes(folder.file("folder.ini"), base::kClassFileLimit), std::nullopt);
    EXPECT_NE(GetCapturedStderr().find("folder.ini"), std::string::npos);
}

// What readFile answered, as a child process saw it: a reader that waits on a
// FIFO or reads /dev/zero without end must fail the test, not hang it or
// take the machine's memory, so the read runs in a child with a deadline and
// a memory ceiling.
struct ChildRead {
    bool finished = false;  // the child answered within its deadline and memory
    // Size and unread are both empty for a missing file; a refused file has only unread, a file
    // that was read only size.
    std::optional<std::size_t> size;
    std::optional<Unread> unread;
    std::string reports;
};

// AddressSanitizer reserves terabytes of address space for its shadow
// memory, which a ceiling on the address space would refuse: under it the
// deadline alone bounds the child (and the sanitizer stops a runaway
// allocation itself).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check for __has_feature stands in an #if of its own, since a compiler that lacks it could
// not parse the call even behind "defined(...) &&".
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// The answer is "size unread reports", with "-" for an absent value, so an empty file (0) differs
// from no file. The reports come last because they may contain spaces themselves.
ChildRead readInChild(const fs::path& path, const ReadLimit& limit) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // SIGALRM is not handled here, so it ends the child even while it is blocked in a system
        // call; the parent then sees a signal instead of an exit.
        alarm(5);
        const rlim_t ceiling = 1ull << 30;
        rlimit memory{ceiling, ceiling};
        if (!kUnderAddressSanitizer) setrlimit(RLIMIT_AS, &memory);
        CapturedReports reports;
        FileRead read = readFile(path, limit);
        std::string answer = (read.bytes ? std::to_string(read.bytes->size()) : "-") + " " +
                             (read.unread ? std::to_string(static_cast<int>(*read.unread)) : "-") + " " +
                             reports.text();
        ssize_t ignored = write(channel[1], answer.data(), answer.size());
        (void)ignored;
        // _exit leaves without running exit handlers or flushing stdio buffers copied by the fork,
        // which belong to the parent's test run.
        _exit(0);
    }
    // The parent's copy of the writing end must be closed first, or the loop below would never see
    // the end of the pipe.
    close(channel[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, count);
    close(channel[0]);
    int status = 0;
    // Waiting comes after reading: a child with more to say than the pipe holds would otherwise
    // block in write while the parent waited for it.
    waitpid(child, &status, 0);
    ChildRead result;
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!result.finished) return result;
    // For "4096 - " the spaces are at 4 and 6, which gives size "4096", unread "-" and empty
    // reports.
    std::size_t first = answer.find(' ');
    std::size_t second = answer.find(' ', first + 1);
    std::string size = answer.substr(0, first);
    std::string unread = answer.substr(first + 1, second - first - 1);
    if (size != "-") result.size = std::stoul(size);
    if (unread != "-") result.unread = static_cast<Unread>(std::stoi(unread));
    result.reports = answer.substr(second + 1);
    return result;
}

TEST_F(FilesTest, ReadsOnlyRegularFilesWithinTheLimitAndSaysWhyOtherwise) {
    constexpr ReadLimit kLimit{4096, "a test file"};
    // Exactly 4096 bytes, so the limit itself is still allowed.
    folder.write("at-limit.ini", std::string(kLimit.bytes, 'a'));
    folder.write("over-limit.ini", std::string(3 * 1024 * 1024, 'a'));
    // Nobody writes to this FIFO, so a plain open for reading would wait for good.
    ASSERT_EQ(mkfifo(folder.file("fifo.ini").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.path() / "zero.ini");
    fs::create_symlink("/dev/urandom", folder.path() / "urandom.ini");
    fs::create_directory(folder.path() / "folder.ini");
    fs::create_symlink(folder.path() / "at-limit.ini", folder.path() / "link.ini");
    const std::vector<std::string> before = entries();

    struct Case {
        fs::path file;
        std::optional<std::size_t> size;
        std::optional<Unread> unread;
        std::string said;  // the one reported line, after the file's name
    };
    const Case cases[] = {
        {folder.file("at-limit.ini"), kLimit.bytes, std::nullopt, ""},
        {folder.file("link.ini"), kLimit.bytes, std::nullopt, ""},
        {folder.file("missing.ini"), std::nullopt, std::nullopt, ""},
        {folder.file("over-limit.ini"), std::nullopt, Unread::TooLarge,
         ": 3 MB, more than the 4 KB a test file can be; left unread"},
        {folder.file("fifo.ini"), std::nullopt, Unread::NotRegularFile, ": not a regular file (a FIFO); left unread"},
        {folder.file("zero.ini"), std::nullopt, Unread::NotRegularFile, ": not a regular file (a device); left unread"},
        {folder.file("urandom.ini"), std::nullopt, Unread::NotRegularFile,
         ": not a regular file (a device); left unread"},
        {folder.file("folder.ini"), std::nullopt, Unread::NotRegularFile,
         ": not a regular file (a folder); left unread"},
        // A file that tells a size of 0 and gives more is cut off at the limit.
        {"/proc/self/maps", std::nullopt, Unread::TooLarge, ": more than the 16 bytes a test file can be; left unread"},
    };
    for (const Case& c : cases) {
        // The limit drops to 16 bytes here, which a process's memory map surely exceeds.
        ChildRead read = readInChild(c.file, c.file == "/proc/self/maps" ? ReadLimit{16, kLimit.what} : kLimit);
        if (!read.finished) {
            ADD_FAILURE() << c.file << ": no answer within 5 seconds and 1 GB";
            continue;
        }
        EXPECT_EQ(read.size, c.size) << c.file;
        EXPECT_EQ(read.unread, c.unread) << c.file;
        // Compares the whole text, so a second line or a report for a file that was read fails
        // too.
        EXPECT_EQ(read.reports, c.said.empty() ? "" : c.file.string() + c.said + "\n") << c.file;
    }
    EXPECT_EQ(entries(), before);
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(writeFileAtomically(folder.file("Pelto.ini"), "first"));
    EXPECT_EQ(folder.read("Pelto.ini"), "first");
    // This is 0640, neither the 0600 of a mkstemp file nor the 0644 usual under umask 022, so
    // finding it again shows that the old file's mode was carried over.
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
    // Only the first name goes. The others have a living process, no process number, another
    // file's name, or no "-" and number at the end.
    for (const std::string& name : {std::string(".Pelto.ini.tmp999999999-3"), alive,
                                    std::string(".Pelto.ini.tmpx-3"), std::string(".Other.ini.tmp999999999-1"),
                                    std::string(".Pelto.ini.tmp999999999")}) {
        folder.write(name, "half a save");
    }
    ASSERT_TRUE(writeFileAtomically(folder.file("Pelto.ini"), "saved"));
    // The living process's name sorts before the 999999999 one whatever its number: where they
    // first differ it has a smaller digit or its "-", which comes before "9".
    EXPECT_EQ(entries(), (std::vector<std::string>{".Other.ini.tmp999999999-1", alive, ".Pelto.ini.tmp999999999",
                                                   ".Pelto.ini.tmpx-3", "Pelto.ini"}));
}

// A link in the game's place is replaced by a file of the game's own; what
// it pointed to (another file, read-only or not, nothing at all) is never
// written, nor made.
TEST_F(FilesTest, AtomicWriteReplacesALinkAndLeavesWhatItPointedTo) {
    testing::TempFolder outside;
    outside.write("other.txt", "another program's file");
    outside.write("locked.txt", "a file the player may not write");
    fs::permissions(outside.path() / "locked.txt", fs::perms::owner_read);
    folder.write("kept.txt", "a file beside the game's");
    struct Case { const char* link; fs::path target; };
    for (const Case& c : {Case{"LogList.ini", outside.path() / "other.txt"},
                          {"Pelto.ini", outside.path() / "locked.txt"},
                          {"Pelto-Save.ini", outside.path() / "missing.txt"},
                          {"LogData.ini", "kept.txt"}}) {  // relative
        SCOPED_TRACE(c.link);
        fs::create_symlink(c.target, folder.path() / c.link);
        ASSERT_TRUE(writeFileAtomically(folder.file(c.link), "the game's own"));
        // is_symlink looks at the entry itself; reading alone would follow a link and could not
        // tell the two apart.
        EXPECT_FALSE(fs::is_symlink(folder.path() / c.link));
        EXPECT_EQ(folder.read(c.link), "the game's own");
    }
    EXPECT_EQ(outside.read("other.txt"), "another program's file");
    EXPECT_EQ(outside.read("locked.txt"), "a file the player may not write");
    EXPECT_EQ(folder.read("kept.txt"), "a file beside the game's");
    EXPECT_FALSE(fs::exists(outside.path() / "missing.txt"));
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"LogData.ini", "LogList.ini", "Pelto-Save.ini", "Pelto.ini", "kept.txt"}));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileRemovesTheTemporaryOneAndSaysWhy) {
    folder.write("Pelto.ini", "old settings");
    folder.write("plain-file", "");
    fs::create_directory(folder.path() / "folder.ini");
    struct Case { std::string file; bool diskFull; const char* reason; };
    // The reasons are words from the system's messages: "File too large", "Not a directory" and
    // "Is a directory".
    for (const Case& c : {Case{folder.file("Pelto.ini"), true, "large"},             // full mid-write
                          {folder.file("plain-file") + "/x.ini", false, "directory"},  // no folder
                          {folder.file("folder.ini"), false, "directory"}}) {      // a folder in the way
        // The limit of 1024 bytes is less than the 2000 written, so the save fails partway. It is
        // held in an optional so that it covers only this case's write and is gone before the
        // checks.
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
    // The root folder "/" is allowed to be a single slash; testing the size first also keeps
    // size() - 2 from wrapping around.
    EXPECT_TRUE(app.size() == 1 || app[app.size() - 2] != '/') << app;
    EXPECT_TRUE(fs::is_directory(app)) << app;
}

}  // namespace
}  // namespace pelto::base
