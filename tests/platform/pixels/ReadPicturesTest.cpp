#include "platform/pixels/ReadPictures.h"

#include "platform/pixels/Png.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::platform {
namespace {

// More files than threads, each of its own size and colour, and files that
// cannot be read among them: every result stands at its own path's place.
TEST(ReadPicturesTest, EachPictureComesBackInThePlaceOfItsPath) {
    testing::TempFolder folder;
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        const std::string path = (folder.path() / (std::to_string(i) + ".png")).string();
        paths.push_back(path);
        if (i % 7 == 3) continue;  // never written
        ASSERT_TRUE(writePng(Surface(i + 1, 2, rgb(i, 255 - i, 7)), path));
    }
    const std::vector<std::optional<Surface>> pictures = readPictures(paths, readPng);
    ASSERT_EQ(pictures.size(), paths.size());
    for (int i = 0; i < 40; ++i) {
        const std::optional<Surface>& p = pictures[static_cast<std::size_t>(i)];
        if (i % 7 == 3) {
            EXPECT_FALSE(p.has_value()) << i;
            continue;
        }
        ASSERT_TRUE(p.has_value()) << i;
        EXPECT_EQ(p->width(), i + 1);
        EXPECT_EQ(p->pixel(i, 1), rgb(i, 255 - i, 7));
    }
    EXPECT_TRUE(readPictures({}, readPng).empty());
}

}  // namespace
}  // namespace pelto::platform
