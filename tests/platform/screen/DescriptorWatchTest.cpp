#include "platform/screen/DescriptorWatch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace pelto::platform {
namespace {

struct Pipe {
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    void say() { EXPECT_EQ(::write(ends[1], "x", 1), 1); }
    void hear() {
        char c;
        EXPECT_EQ(::read(ends[0], &c, 1), 1);
    }
    int ends[2];
};

// The pump calls a watch only when its descriptor has something to read,
// and never one that watches nothing or was destroyed.
TEST(DescriptorWatch, FiresOnlyForAReadableDescriptor) {
    Pipe quiet, talking;
    int heard = 0, wrong = 0;
    DescriptorWatch listens([&] {
        ++heard;
        talking.hear();
    });
    DescriptorWatch other([&] { ++wrong; });
    listens.watch(talking.ends[0]);
    other.watch(quiet.ends[0]);
    DescriptorWatch::fireReady();
    EXPECT_EQ(heard, 0);
    talking.say();
    DescriptorWatch::fireReady();
    DescriptorWatch::fireReady();  // what came was read
    EXPECT_EQ(heard, 1);
    {
        DescriptorWatch gone([&] { ++wrong; });
        gone.watch(talking.ends[0]);
    }
    listens.watch(-1);
    talking.say();
    DescriptorWatch::fireReady();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(wrong, 0);
}

// A long wait for input ends as soon as a watched descriptor can be read:
// the helper thread wakes it, once; without a watch the wait runs alone.
TEST(DescriptorWatch, AReadableDescriptorEndsTheWait) {
    Pipe child;
    DescriptorWatch watch([] {});
    watch.watch(child.ends[0]);
    // The wait itself makes the descriptor readable, past the look before
    // waiting, and then waits for the wake (or gives up after 5 s).
    std::mutex m;
    std::condition_variable woken;
    int wakes = 0;
    bool endedByWake = false;
    auto waitForWake = [&] {
        child.say();
        std::unique_lock lock(m);
        endedByWake = woken.wait_for(lock, std::chrono::seconds(5), [&] { return wakes > 0; });
    };
    DescriptorWatch::waitWatching(waitForWake, [&] {
        std::lock_guard lock(m);
        ++wakes;
        woken.notify_one();
    });
    EXPECT_TRUE(endedByWake);
    EXPECT_EQ(wakes, 1);

    // Already readable: no wait at all.
    bool waited = false;
    DescriptorWatch::waitWatching([&] { waited = true; }, [] {});
    EXPECT_FALSE(waited);
    child.hear();
    watch.watch(-1);
    DescriptorWatch::waitWatching([&] { waited = true; }, [&] { ++wakes; });
    EXPECT_TRUE(waited);
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace pelto::platform
