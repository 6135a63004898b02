#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pelto::platform {

// The format the mixer plays in, as Mix_QuerySpec reports it.
struct DeviceFormat {
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;

    bool operator==(const DeviceFormat&) const = default;
};

// Recordings converted to the device format at a pitch, kept for reuse. The
// mixer has no per-channel playback rate, so a pitched voice is made by
// treating the recording as if it had been sampled at (rate + pitch) and
// resampling that to the device rate: a negative pitch gives a longer, lower
// sound. A chunk holds its converted samples and nothing more (the
// converter's working room is given back). A long game meets many (file,
// pitch) pairs, so only the most recently used chunks are kept, at most
// `capacityBytes` of samples together (and always the newest one).
class PitchedChunks {
public:
    PitchedChunks(DeviceFormat device, std::size_t capacityBytes);
    ~PitchedChunks();
    PitchedChunks(const PitchedChunks&) = delete;
    PitchedChunks& operator=(const PitchedChunks&) = delete;

    // The chunk of the WAV file at path played at pitch; nullptr when the
    // file cannot be read or converted. Valid until the chunks asked for
    // since fill the capacity.
    Mix_Chunk* get(const std::string& path, int pitch);
    std::size_t size() const { return entries_.size(); }
    // The samples held, in bytes.
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string path;
        int pitch = 0;
        Mix_Chunk* chunk = nullptr;
        // Mix_QuickLoad_RAW does not own its samples: freed after the chunk.
        Uint8* samples = nullptr;
        std::uint64_t lastUse = 0;
    };

    Entry* find(const std::string& path, int pitch);
    void evictOne();
    void release(Entry& entry);

    DeviceFormat device_;
    std::size_t capacityBytes_;
    std::size_t bytes_ = 0;
    std::uint64_t useCounter_ = 0;
    std::vector<Entry> entries_;
};

// The rate a recording of sourceRate Hz is played at with a pitch offset. A
// rate a sound card cannot take (below 100 Hz or above 200 kHz) is ignored
// and the recording plays at its own rate.
int pitchedRate(int sourceRate, int pitch);

}  // namespace pelto::platform
