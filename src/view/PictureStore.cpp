/*
 * Turns the fixed name list into file paths, reads them in one batch and keeps each picture that
 * was read in a map under its name. Lookups go by the same names, and set adds or replaces an
 * entry directly. A name that neither load nor set has filled yields one shared empty surface.
 */
#include "view/PictureStore.h"

#include "platform/pixels/Png.h"
#include "platform/pixels/ReadPictures.h"
#include "base/Report.h"


namespace pelto::view {

const std::vector<std::string_view>& PictureStore::names() {
    static const std::vector<std::string_view> kNames = {
        "Title",     "Classroom",  "Evaluation", "PicPlay",   "PicKocho",         "PicFuki",
        "PicBinbo",  "PicMainBtn", "PicSubBtn",  "PicSubCancel", "PicPush",       "PicPushB",
        "picBtnLR",  "PicJyuFace", "PicStatus",  "PicSelect", "PicData",          "PicScore",
        "PicDigits", "PicDayIcons", "PicStamp",  "PicSelectStudent", "PicButton72", "EditorTopBar",
        "EditorMenu", "PickerBack",
    };
    return kNames;
}

int PictureStore::load(const std::string& folder) {
    std::string base = folder;
    // "art" and "art/" both give "art/Title.png"; an empty folder gets no slash, which would make
    // the path start at the root.
    if (!base.empty() && !base.ends_with('/')) base += '/';
    std::vector<std::string> paths;
    for (std::string_view name : names()) paths.push_back(base + std::string(name) + ".png");
    std::vector<std::optional<platform::Surface>> pictures = platform::readPictures(paths, platform::readPng);
    int read = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Results are matched to paths and names by index, so all three must keep the same order.
        if (pictures[i]) {
            pictures_[std::string(names()[i])] = std::move(*pictures[i]);
            ++read;
        } else {
            base::report("picture " + paths[i] + " cannot be read; it is left empty");
        }
    }
    return read;
}

const platform::Surface& PictureStore::operator[](std::string_view name) const {
    static const platform::Surface kEmpty;
    // find, unlike the map's own operator[], adds no entry for an unknown name.
    auto it = pictures_.find(name);
    return it == pictures_.end() ? kEmpty : it->second;
}

void PictureStore::set(std::string_view name, platform::Surface picture) {
    pictures_[std::string(name)] = std::move(picture);
}

}  // namespace pelto::view
