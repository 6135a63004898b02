/*
 * Reads a list of pictures in parallel: the calling thread and its helpers draw indexes from one
 * shared counter until the list runs out.
 */
#include "platform/pixels/ReadPictures.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace pelto::platform {
namespace {

// Beyond a few threads the files' reading, not their decoding, is the limit.
constexpr unsigned kMostThreads = 8;

}  // namespace

std::vector<std::optional<Surface>> readPictures(const std::vector<std::string>& paths, PictureReader read) {
    std::vector<std::optional<Surface>> pictures(paths.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index goes to one thread, so the writes to `pictures` need no lock.
        for (std::size_t i = next++; i < paths.size(); i = next++) pictures[i] = read(paths[i]);
    };
    const unsigned threads =
        std::min({kMostThreads, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(paths.size())});
    {
        // Leaving this block joins the helpers, so `pictures` is complete before it is returned.
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
        work();
    }
    return pictures;
}

}  // namespace pelto::platform
