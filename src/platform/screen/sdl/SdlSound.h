#pragma once

#include "platform/Sound.h"
#include "platform/screen/Timer.h"
#include "platform/screen/sdl/PitchedChunks.h"

#include <SDL_mixer.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pelto::platform {

// Sound effects and voices on SDL2_mixer, one mixer channel per slot; music
// streamed by the mixer from the pieces the build rendered (Ogg Vorbis).
// After a silence (nothing playing, no music) the audio device is closed,
// since SDL's audio thread wakes for every block even when paused, and the
// next sound opens it again; both on the game's thread (a timer of the event
// pump looks for the silence).
class SdlSound final : public Sound {
public:
    // At most chunkCacheBytes of pitched sounds are kept converted in
    // memory.
    explicit SdlSound(std::size_t chunkCacheBytes = kDefaultChunkCacheBytes);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool InitSound(const std::string& folder, int highestSlot) override;
    void SetLevels(const SoundLevels& levels) override;
    bool PlayWave(int slot, const std::string& file, int pitch) override;
    void ReleaseSound() override;

    void InitMusic(const std::string& folder) override;
    void PlayMusic(const std::string& file, int repeats) override;
    void StopMusic() override;
    bool MusicPlaying() const override;
    void ReleaseMusic() override;

    // The device format once InitSound succeeded, whether the device is
    // open now, and the converted chunks held now: what the tests measure.
    const DeviceFormat& deviceFormat() const { return device_; }
    bool deviceOpen() const { return deviceOpen_; }
    std::size_t cachedChunks() const { return chunks_ ? chunks_->size() : 0; }
    std::size_t cachedBytes() const { return chunks_ ? chunks_->bytes() : 0; }

    // The longest recording (the bell, 4.6 s) converted is 0.8 MB; a voice
    // is a fifth of that.
    static constexpr std::size_t kDefaultChunkCacheBytes = 4 << 20;

    // The device closes once this many looks, kSilenceLookMs apart, found
    // nothing playing: after 2 to 2.5 s of silence.
    static constexpr int kSilenceLookMs = 500;
    static constexpr int kSilentLooksBeforeClosing = 5;

private:
    struct Slot {
        std::string name;  // as the caller gave it
        std::string path;
    };

    void applyLevels();
    // Opens the device with the slots' channels; false when there is none.
    bool openDevice();
    // The device open for a sound about to start (opened again after a
    // silence); false when it cannot be.
    bool deviceReady();
    void closeWhenSilent();
    void closeDevice();

    std::size_t chunkCacheBytes_;
    SoundLevels levels_;
    bool open_ = false;  // InitSound found a device
    bool deviceOpen_ = false;
    int silentLooks_ = 0;
    Timer silenceLook_;
    DeviceFormat device_;
    std::string wavFolder_;
    std::vector<Slot> slots_;
    std::unique_ptr<PitchedChunks> chunks_;

    bool musicReady_ = false;
    std::string musicFolder_;
    Mix_Music* music_ = nullptr;
};

}  // namespace pelto::platform
