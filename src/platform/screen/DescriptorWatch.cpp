#include "platform/screen/DescriptorWatch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace pelto::platform {
namespace {

std::vector<DescriptorWatch*>& liveWatches() {
    static std::vector<DescriptorWatch*> watches;
    return watches;
}

std::vector<pollfd> watched() {
    std::vector<pollfd> fds;
    for (const DescriptorWatch* w : liveWatches()) {
        if (w->descriptor() >= 0) fds.push_back({w->descriptor(), POLLIN, 0});
    }
    return fds;
}

bool anyReadable(std::vector<pollfd>& fds, int timeoutMs) {
    int n;
    do {
        n = ::poll(fds.data(), fds.size(), timeoutMs);
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

}  // namespace

DescriptorWatch::DescriptorWatch(std::function<void()> onReadable) : onReadable_(std::move(onReadable)) {
    liveWatches().push_back(this);
}

DescriptorWatch::~DescriptorWatch() { std::erase(liveWatches(), this); }

void DescriptorWatch::fireReady() {
    std::vector<pollfd> fds = watched();
    if (fds.empty() || !anyReadable(fds, 0)) return;
    // A call may stop or destroy watches; only those still alive and still
    // on the same descriptor are called.
    std::vector<DescriptorWatch*> snapshot = liveWatches();
    for (const pollfd& fd : fds) {
        if (fd.revents == 0) continue;
        for (DescriptorWatch* w : snapshot) {
            if (std::find(liveWatches().begin(), liveWatches().end(), w) == liveWatches().end()) continue;
            if (w->descriptor_ == fd.fd && w->onReadable_) w->onReadable_();
        }
    }
}

void DescriptorWatch::waitWatching(const std::function<void()>& wait, const std::function<void()>& wake) {
    std::vector<pollfd> fds = watched();
    if (fds.empty()) return wait();
    if (anyReadable(fds, 0)) return;
    // A helper thread waits on the descriptors and on a pipe that says the
    // wait is over, whichever comes first.
    int over[2];
    if (::pipe(over) != 0) return wait();
    fds.push_back({over[0], POLLIN, 0});
    std::thread watcher([&] {
        if (anyReadable(fds, -1) && fds.back().revents == 0) wake();
    });
    wait();
    char done = 1;
    while (::write(over[1], &done, 1) < 0 && errno == EINTR) {
    }
    watcher.join();
    ::close(over[0]);
    ::close(over[1]);
}

}  // namespace pelto::platform
