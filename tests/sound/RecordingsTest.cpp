#include "OutputFiles.h"
#include "Recordings.h"
#include "VoiceLines.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelto::sound {
namespace {

// The list pelto-voice-lines hands to pelto-make-sounds: what is written is
// read back whole (a line's text may hold spaces and "、"), and a damaged
// list is refused with its line number rather than spoken half.
TEST(Recordings, TheListReadsBackAsWrittenAndABrokenLineIsNamed) {
    std::vector<Recording> all = recordings({"ひだまり組"});
    ASSERT_GT(all.size(), 100u);
    std::string error;
    std::optional<std::vector<Recording>> read = parseRecordings(recordingsText(all), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, all);

    for (const char* broken : {"a.wav\tS\n", "a.wav\tX\tはい\n", "\tS\tはい\n", "a.wav S はい\n"}) {
        EXPECT_FALSE(parseRecordings(std::string("b.wav\tK\tうむ\n") + broken, error)) << broken;
        EXPECT_EQ(error.rfind("line 2 ", 0), 0u) << error;
    }
}

// A rerun that makes the same bytes leaves the file and its time alone, so
// the build redoes nothing after it; different bytes replace it.
TEST(Recordings, OutputsAreRewrittenOnlyWhenTheirBytesChange) {
    testing::TempFolder folder;
    std::filesystem::path file = folder.file("voice.wav");
    ASSERT_TRUE(tools::writeIfChanged(file, "RIFF1"));
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(file, old);

    ASSERT_TRUE(tools::writeIfChanged(file, "RIFF1"));
    EXPECT_EQ(std::filesystem::last_write_time(file), old);

    std::filesystem::path fresh = folder.file("voice.wav.new");
    ASSERT_TRUE(tools::writeIfChanged(fresh, "RIFF1"));
    ASSERT_TRUE(tools::keepIfUnchanged(fresh, file));
    EXPECT_EQ(std::filesystem::last_write_time(file), old);
    EXPECT_FALSE(std::filesystem::exists(fresh));

    ASSERT_TRUE(tools::writeIfChanged(file, "RIFF2"));
    EXPECT_EQ(tools::readWhole(file), "RIFF2");
    ASSERT_TRUE(tools::writeIfChanged(fresh, "RIFF3"));
    ASSERT_TRUE(tools::keepIfUnchanged(fresh, file));
    EXPECT_EQ(tools::readWhole(file), "RIFF3");
}

}  // namespace
}  // namespace pelto::sound
