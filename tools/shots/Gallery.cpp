/*
 * Writes frames as PNG files, one per picture name, and holds back at most one spare frame per
 * name. finish() sends the spares through the same save() and reports the expected names still
 * without a file.
 */
#include "Gallery.h"

#include "platform/pixels/Png.h"

#include <algorithm>
#include <iostream>

namespace pelto::shots {

Gallery::Gallery(std::filesystem::path folder, std::vector<std::string> names)
    : folder_(std::move(folder)), names_(std::move(names)) {}

bool Gallery::saved(const std::string& name) const { return written_.contains(name); }

void Gallery::save(const std::string& name, const platform::Surface& frame) {
    if (saved(name)) return;
    std::filesystem::path file = folder_ / (name + ".png");
    // A failed write leaves the name unsaved, so a later frame can still be tried.
    if (!platform::writePng(frame, file.string())) {
        std::cerr << "pelto-shots: cannot write " << file.string() << "\n";
        return;
    }
    written_[name] = true;
    later_.erase(name);
}

void Gallery::keepForLater(const std::string& name, const platform::Surface& frame) {
    if (!saved(name) && !later_.contains(name)) later_.emplace(name, frame);
}

std::vector<std::string> Gallery::finish() {
    while (!later_.empty()) {
        auto first = later_.begin();
        std::string name = first->first;
        platform::Surface frame = std::move(first->second);
        // Taken out before save(), so the loop ends even when the write fails.
        later_.erase(first);
        save(name, frame);
        if (saved(name)) makeshift_.push_back(name);
    }
    std::vector<std::string> missing;
    std::copy_if(names_.begin(), names_.end(), std::back_inserter(missing),
                 [this](const std::string& name) { return !saved(name); });
    return missing;
}

}  // namespace pelto::shots
