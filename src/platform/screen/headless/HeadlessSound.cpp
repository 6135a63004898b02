/*
 * Checks each request by the rules of slot and file, then writes what passes into one log shared
 * by waves and music, with no audio device involved. A refused request leaves no line.
 */
#include "platform/screen/headless/HeadlessSound.h"

#include "base/Files.h"

namespace pelto::platform {

bool HeadlessSound::InitSound(const std::string& folder, int highestSlot) {
    wavFolder_ = folder;
    // Slots run from 0 to highestSlot inclusive: a highest slot of 7 gives 8 slots, and slot 8 is
    // refused.
    slotCount_ = highestSlot + 1;
    return true;
}

bool HeadlessSound::PlayWave(int slot, const std::string& file, int pitch) {
    if (slot < 0 || slot >= slotCount_) return false;
    std::string path = soundFilePath(wavFolder_, file, ".wav");
    if (!base::RegularFileExists(path)) return false;
    log_.push_back("wave " + std::to_string(slot) + " " + path + " " + std::to_string(pitch));
    return true;
}

// With no slots left, PlayWave refuses every slot until InitSound runs again.
void HeadlessSound::ReleaseSound() { slotCount_ = 0; }

void HeadlessSound::InitMusic(const std::string& folder) { musicFolder_ = folder; }

void HeadlessSound::PlayMusic(const std::string& file, int repeats) {
    std::string path = musicFilePath(musicFolder_, file);
    if (!base::RegularFileExists(path)) return;
    log_.push_back("music " + path + " " + std::to_string(repeats));
    musicPlaying_ = true;
}

void HeadlessSound::StopMusic() {
    log_.push_back("stop music");
    musicPlaying_ = false;
}

void HeadlessSound::ReleaseMusic() {}

}  // namespace pelto::platform
