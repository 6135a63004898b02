// pelto-art: draws every picture of the game from code. Run by the build:
//   pelto-art <program folder> <contact-sheet folder>
// The face parts go to "<program folder>/pelto-bmp/<part>.bmp", the other
// pictures to "<program folder>/pelto-pic/<name>.png" (black transparent where
// they are drawn with a colour key), the contact sheets to
// the second folder. The output depends on nothing but this code; a file is
// rewritten only when its bytes change.
#include "ArtKit.h"
#include "FaceArt.h"
#include "OutputFiles.h"
#include "SceneArt.h"
#include "Sheets.h"

#include "base/CommandLine.h"
#include "platform/pixels/Bmp.h"
#include "platform/pixels/Png.h"
#include "view/FaceDraw.h"

#include <filesystem>
#include <iostream>

namespace {

using pelto::art::NamedPicture;

// Writes a picture to a fresh file beside path, which takes path's place
// only when its bytes differ.
bool writePicture(const pelto::platform::Surface& picture, const std::string& path,
                  bool (*write)(const pelto::platform::Surface&, const std::string&)) {
    std::string fresh = path + ".new";
    return write(picture, fresh) && pelto::tools::keepIfUnchanged(fresh, path);
}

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
        ok &= writePicture(parts[i], appDir + "/pelto-bmp/" + name + ".bmp", pelto::platform::writeBmp);
        sheet.emplace_back(name, parts[i]);
        faces.set(i, parts[i]);
    }

    for (std::vector<NamedPicture> pictures :
         {pelto::art::drawClassroomPictures(), pelto::art::drawButtonPictures(), pelto::art::drawPanelPictures(),
          pelto::art::drawGlyphStrips(), pelto::art::drawScreenPictures(faces)}) {
        for (NamedPicture& picture : pictures) {
            ok &= writePicture(picture.second, appDir + "/pelto-pic/" + picture.first + ".png", pelto::platform::writePng);
            sheet.push_back(std::move(picture));
        }
    }

    ok &= writePicture(pelto::art::facesSheet(faces), artDir + "/faces.png", pelto::platform::writePng);
    ok &= writePicture(pelto::art::contactSheet(sheet), artDir + "/contact-sheet.png", pelto::platform::writePng);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-art <program folder> <contact-sheet folder>\n";
    if (pelto::base::answeredHelpOrVersion(argc, argv, "pelto-art", kUsage)) return 0;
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
