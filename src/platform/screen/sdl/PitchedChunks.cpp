/*
 * Keeps converted recordings in a list looked up by path and pitch. A request that misses loads
 * and converts the file, evicts older entries until the new samples fit, and then stores the
 * entry. A running counter stamps each use, which gives evictions their order.
 */
#include "platform/screen/sdl/PitchedChunks.h"

#include <algorithm>
#include <cstring>

namespace pelto::platform {

namespace {

constexpr int kLowestRate = 100;
constexpr int kHighestRate = 200000;

bool playingAnywhere(const Mix_Chunk* chunk) {
    // An argument of -1 only asks for the number of channels and changes nothing.
    int channels = Mix_AllocateChannels(-1);
    // Both tests are needed, because Mix_GetChunk still names a channel's last chunk after it has
    // finished.
    for (int c = 0; c < channels; ++c) {
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    }
    return false;
}

// Loads the WAV and converts it; the caller owns *samples (SDL_free).
Mix_Chunk* loadPitched(const std::string& path, int pitch, const DeviceFormat& device,
                       Uint8** samples) {
    SDL_AudioSpec spec;
    Uint8* wav = nullptr;
    Uint32 wavBytes = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &wav, &wavBytes) == nullptr) return nullptr;

    SDL_AudioCVT cvt;
    // The pitch goes in as a false source rate: 22050 Hz with pitch -2050 is declared as 20000 Hz,
    // so one second of recording lasts about 1.1 seconds.
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, pitchedRate(spec.freq, pitch),
                                  device.format, static_cast<Uint8>(device.channels), device.freq);
    if (built < 0) {
        SDL_FreeWAV(wav);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate stage, len
    // times len_mult.
    cvt.len = static_cast<int>(wavBytes);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) *
                                             static_cast<std::size_t>(cvt.len_mult)));
    if (cvt.buf == nullptr) {
        SDL_FreeWAV(wav);
        return nullptr;
    }
    std::memcpy(cvt.buf, wav, wavBytes);
    SDL_FreeWAV(wav);
    int bytes = cvt.len;
    // A result of 0 means the formats already match, and the samples stay as loaded.
    if (built == 1) {
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        bytes = cvt.len_cvt;
    }
    // Drops a partial frame at the end: with 16-bit stereo a frame is 4 bytes, so 1003 bytes
    // become 1000.
    int frameBytes = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
    bytes -= bytes % frameBytes;
    // The converter asked for len_mult times the recording (four times and
    // more for a mono 22 kHz voice on a stereo 44.1 kHz device); the sound
    // keeps only what it became.
    if (Uint8* fitted = static_cast<Uint8*>(SDL_realloc(cvt.buf, static_cast<std::size_t>(std::max(bytes, 1))))) {
        // If shrinking fails, the old block is still valid and stays in use.
        cvt.buf = fitted;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(bytes));
    if (chunk == nullptr) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    *samples = cvt.buf;
    return chunk;
}

}  // namespace

int pitchedRate(int sourceRate, int pitch) {
    long rate = static_cast<long>(sourceRate) + pitch;
    // For example, 22050 Hz with pitch -22000 would give 50 Hz, so the recording plays at 22050.
    return rate < kLowestRate || rate > kHighestRate ? sourceRate : static_cast<int>(rate);
}

PitchedChunks::PitchedChunks(DeviceFormat device, std::size_t capacityBytes)
    : device_(device), capacityBytes_(capacityBytes) {}

PitchedChunks::~PitchedChunks() {
    for (Entry& entry : entries_) release(entry);
}

Mix_Chunk* PitchedChunks::get(const std::string& path, int pitch) {
    if (Entry* known = find(path, pitch)) {
        known->lastUse = ++useCounter_;
        return known->chunk;
    }
    Entry entry{path, pitch, nullptr, nullptr, ++useCounter_};
    entry.chunk = loadPitched(path, pitch, device_, &entry.samples);
    // A failure is not remembered, so the next request tries the file again.
    if (entry.chunk == nullptr) return nullptr;
    while (!entries_.empty() && bytes_ + entry.chunk->alen > capacityBytes_) evictOne();
    // A chunk larger than the whole capacity still gets here, once the loop has emptied the list.
    bytes_ += entry.chunk->alen;
    entries_.push_back(entry);
    return entry.chunk;
}

PitchedChunks::Entry* PitchedChunks::find(const std::string& path, int pitch) {
    for (Entry& entry : entries_) {
        if (entry.pitch == pitch && entry.path == path) return &entry;
    }
    return nullptr;
}

void PitchedChunks::evictOne() {
    // The least recently used chunk goes, preferring one that is silent:
    // freeing a chunk cuts it off wherever it still plays.
    auto older = [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; };
    auto victim = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!playingAnywhere(it->chunk) && (victim == entries_.end() || older(*it, *victim))) {
            victim = it;
        }
    }
    // Every chunk is playing, so the oldest is cut off. The list must not be empty here, which the
    // loop in get ensures.
    if (victim == entries_.end()) victim = std::min_element(entries_.begin(), entries_.end(), older);
    release(*victim);
    entries_.erase(victim);
}

// Entry frees nothing by itself, so this must run before an entry is dropped. The size is read
// while the chunk still exists, and the samples go last because the chunk points into them.
void PitchedChunks::release(Entry& entry) {
    bytes_ -= entry.chunk->alen;
    Mix_FreeChunk(entry.chunk);
    SDL_free(entry.samples);
    entry.chunk = nullptr;
    entry.samples = nullptr;
}

}  // namespace pelto::platform
