#pragma once

#include <functional>

namespace pelto::platform {

// A file descriptor the event pump watches beside its timers: a wait for
// input also ends when something can be read from it, and the pump then
// calls onReadable (the class editor's estimate wakes on the simulator's
// output this way instead of looking on a timer). onReadable must read
// what came, or the pump calls it again at once.
class DescriptorWatch {
public:
    explicit DescriptorWatch(std::function<void()> onReadable);
    ~DescriptorWatch();
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;

    // The descriptor watched from now on; -1 watches none.
    void watch(int descriptor) { descriptor_ = descriptor; }
    int descriptor() const { return descriptor_; }

    // Calls onReadable of every watch whose descriptor can be read now.
    // Called by the event pump.
    static void fireReady();
    // Runs `wait` (a wait for input that `wake`, called from another
    // thread, ends early) and, while it runs, calls wake once if a watched
    // descriptor becomes readable. Without a watch it only runs `wait`.
    static void waitWatching(const std::function<void()>& wait, const std::function<void()>& wake);

private:
    std::function<void()> onReadable_;
    int descriptor_ = -1;
};

}  // namespace pelto::platform
