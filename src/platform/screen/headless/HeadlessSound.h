#pragma once

#include "platform/Sound.h"

#include <string>
#include <vector>

namespace pelto::platform {

// The sound of tests and tools: nothing is heard. It keeps the same slot and
// file rules as the real player (a missing file or a slot outside the table
// plays nothing) and records every sound and piece it started, so a test can
// read what the player would have heard.
class HeadlessSound final : public Sound {
public:
    bool InitSound(const std::string& folder, int highestSlot) override;
    void SetLevels(const SoundLevels& levels) override { levels_ = levels; }
    bool PlayWave(int slot, const std::string& file, int pitch) override;
    void ReleaseSound() override;

    void InitMusic(const std::string& folder) override;
    void PlayMusic(const std::string& file, int repeats) override;
    void StopMusic() override;
    bool MusicPlaying() const override { return musicPlaying_; }
    void ReleaseMusic() override;

    // The piece plays to its end, as a real one does in its own time.
    void finishMusic() { musicPlaying_ = false; }
    const SoundLevels& levels() const { return levels_; }

    // "wave <slot> <path> <pitch>", "music <path> <repeats>", "stop music",
    // in the order they happened; only what actually started is logged.
    const std::vector<std::string>& log() const { return log_; }

private:
    std::string wavFolder_;
    std::string musicFolder_;
    int slotCount_ = 0;
    SoundLevels levels_;
    bool musicPlaying_ = false;
    std::vector<std::string> log_;
};

}  // namespace pelto::platform
