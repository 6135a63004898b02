#pragma once

#include "platform/pixels/Surface.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pelto::shots {

// The pictures pelto-shots writes, by name ("title" → OUTDIR/title.png).
// A picture is written once, at the first frame that shows what it is meant
// to show; a frame that shows it less well may be kept meanwhile and is
// written at the end if no better one came.
class Gallery {
public:
    Gallery(std::filesystem::path folder, std::vector<std::string> names);

    bool saved(const std::string& name) const;
    // Writes the frame now unless the picture is already written.
    void save(const std::string& name, const platform::Surface& frame);
    // Keeps the first such frame in case no better one comes.
    void keepForLater(const std::string& name, const platform::Surface& frame);
    // Writes what was kept for later; the names still missing after that
    // (and those that could not be written).
    std::vector<std::string> finish();
    // The pictures written from a frame kept for later.
    const std::vector<std::string>& makeshift() const { return makeshift_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
    std::map<std::string, bool> written_;
    std::map<std::string, platform::Surface> later_;
    std::vector<std::string> makeshift_;
};

}  // namespace pelto::shots
