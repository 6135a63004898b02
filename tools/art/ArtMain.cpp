// pelto-art: draws every picture of the game from code. Run by the build:
//   pelto-art <program folder> <contact-sheet folder>
// The face parts go to "<program folder>/pelto-bmp/<part>.bmp", the other
// pictures to "<program folder>/pelto-pic/<name>.png" (black transparent where
// they are drawn with a colour key), the contact sheets to
// the second folder. The output depends on nothing but this code.
#include "ArtKit.h"
#include "CommandLine.h"
#include "FaceArt.h"
#include "SceneArt.h"
#include "Sheets.h"

#include "platform/Bmp.h"
#include "platform/Png.h"
#include "view/FaceDraw.h"

#include <filesystem>
#include <iostream>

namespace {

using pelto::art::NamedPicture;

bool writeAll(const std::string& appDir, const std::string& artDir) {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(appDir) / "pelto-bmp");
    fs::create_directories(fs::path(appDir) / "pelto-pic");
    fs::create_directories(artDir);

    pelto::platform::Surface parts[pelto::view::kFacePartCount] = {
        pelto::art::drawOutlines(), pelto::art::drawHair(),  pelto::art::drawBrows(),   pelto::art::drawNoses(),
        pelto::art::drawEyes(),     pelto::art::drawMouths(), pelto::art::drawGlasses(), pelto::art::drawExtras(),
    };
    pelto::view::FacePictures faces;
    std::vector<NamedPicture> sheet;
    bool ok = true;
    for (int i = 0; i < pelto::view::kFacePartCount; ++i) {
        std::string name = pelto::view::kFacePartNames[static_cast<std::size_t>(i)];
        ok &= pelto::platform::writeBmp(parts[i], appDir + "/pelto-bmp/" + name + ".bmp");
        sheet.emplace_back(name, parts[i]);
        faces.set(i, parts[i]);
    }

    for (std::vector<NamedPicture> pictures :
         {pelto::art::drawClassroomPictures(), pelto::art::drawButtonPictures(), pelto::art::drawPanelPictures(),
          pelto::art::drawGlyphStrips(), pelto::art::drawScreenPictures(faces)}) {
        for (NamedPicture& picture : pictures) {
            ok &= pelto::platform::writePng(picture.second, appDir + "/pelto-pic/" + picture.first + ".png");
            sheet.push_back(std::move(picture));
        }
    }

    ok &= pelto::platform::writePng(pelto::art::facesSheet(faces), artDir + "/faces.png");
    ok &= pelto::platform::writePng(pelto::art::contactSheet(sheet), artDir + "/contact-sheet.png");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-art <program folder> <contact-sheet folder>\n";
    if (pelto::tools::printedHelp(argc, argv, kUsage)) return 0;
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    bool written = writeAll(argv[1], argv[2]);
    pelto::art::releaseFontCaches();
    if (!written) {
        std::cerr << "pelto-art: could not write every picture\n";
        return 1;
    }
    return 0;
}
