#include "view/PictureStore.h"

#include "platform/pixels/Png.h"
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
    if (!base.empty() && !base.ends_with('/')) base += '/';
    int read = 0;
    for (std::string_view name : names()) {
        std::string path = base + std::string(name) + ".png";
        if (std::optional<platform::Surface> picture = platform::readPng(path)) {
            pictures_[std::string(name)] = std::move(*picture);
            ++read;
        } else {
            base::report("picture " + path + " cannot be read; it is left empty");
        }
    }
    return read;
}

const platform::Surface& PictureStore::operator[](std::string_view name) const {
    static const platform::Surface kEmpty;
    auto it = pictures_.find(name);
    return it == pictures_.end() ? kEmpty : it->second;
}

void PictureStore::set(std::string_view name, platform::Surface picture) {
    pictures_[std::string(name)] = std::move(picture);
}

}  // namespace pelto::view
