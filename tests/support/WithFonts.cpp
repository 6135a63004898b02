#include "platform/screen/sdl/TtfFonts.h"

#include <gtest/gtest.h>

// The interface's tests draw with the game's own fonts, as the game does:
// the font engine is chosen before the first test runs.
namespace {

class WithFonts : public ::testing::Environment {
public:
    void SetUp() override { pelto::platform::useTtfFonts(); }
};

const ::testing::Environment* const kWithFonts = ::testing::AddGlobalTestEnvironment(new WithFonts);

}  // namespace
