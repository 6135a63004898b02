#include "platform/screen/sdl/SdlSound.h"

#include "base/Files.h"
#include "base/Text.h"

#include <SDL.h>

#include <filesystem>

namespace pelto::platform {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChunkFrames = 1024;

// The mixer's volume (of MIX_MAX_VOLUME) at level 10, chosen so that one
// voice, one effect and the music together stay below full scale even with
// every level at the top: the recordings peak at up to 0.70 of full scale
// (-3.1 dBFS), and a rendered piece at full volume at about 0.77 (rendered as
// loud as the MIDI player once played it there), so at level 10 a voice or
// an effect reaches 0.35 and the music 0.30.
constexpr int kWaveVolumeAtTop = 64;
constexpr int kMusicVolumeAtTop = 50;

int mixerVolume(int level, int volumeAtTop) {
    const int clamped = level < 0 ? 0 : level > SoundLevels::kHighest ? SoundLevels::kHighest : level;
    return (volumeAtTop * clamped + SoundLevels::kHighest / 2) / SoundLevels::kHighest;
}

// The audio drivers SDL tries, unless the player chose one (SDL_AUDIODRIVER):
// the sound servers first, and ALSA only where a sound card is, since ALSA
// prints its complaints about a missing card on standard error.
std::string audioDriverOrder() {
    std::string order = "pipewire,pulseaudio";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcm")) {
            order += ",alsa";
            break;
        }
    }
    return order;
}

}  // namespace

SdlSound::SdlSound(std::size_t chunkCacheBytes)
    : chunkCacheBytes_(chunkCacheBytes), silenceLook_([this] { closeWhenSilent(); }) {
    silenceLook_.setInterval(kSilenceLookMs);
}

SdlSound::~SdlSound() { ReleaseSound(); }

bool SdlSound::InitSound(const std::string& folder, int highestSlot) {
    ReleaseSound();
    wavFolder_ = folder;
    if (highestSlot < 0) return false;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, audioDriverOrder().c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    slots_.assign(static_cast<std::size_t>(highestSlot) + 1, Slot{});
    // SDL does not fall back to its silent driver by itself: with no sound
    // card or sound server this fails and the game runs without sound.
    if (!openDevice()) {
        slots_.clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    chunks_ = std::make_unique<PitchedChunks>(device_, chunkCacheBytes_);
    open_ = true;
    applyLevels();
    return true;
}

bool SdlSound::openDevice() {
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceChunkFrames) != 0) return false;
    Uint16 format = 0;
    Mix_QuerySpec(&device_.freq, &format, &device_.channels);
    device_.format = format;
    Mix_AllocateChannels(static_cast<int>(slots_.size()));
    deviceOpen_ = true;
    silentLooks_ = 0;
    silenceLook_.setEnabled(true);
    return true;
}

bool SdlSound::deviceReady() {
    if (!open_) return false;
    silentLooks_ = 0;
    if (deviceOpen_) return true;
    const DeviceFormat before = device_;
    if (!openDevice()) return false;
    // The converted sounds fit the device they were made for.
    if (!(device_ == before)) chunks_ = std::make_unique<PitchedChunks>(device_, chunkCacheBytes_);
    // A new device starts with its own channels at full volume.
    applyLevels();
    return true;
}

void SdlSound::closeWhenSilent() {
    if (Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0) {
        silentLooks_ = 0;
        return;
    }
    if (++silentLooks_ >= kSilentLooksBeforeClosing) closeDevice();
}

void SdlSound::closeDevice() {
    // A piece that played to its end is let go with the device it played on.
    ReleaseMusic();
    Mix_CloseAudio();
    deviceOpen_ = false;
    silenceLook_.setEnabled(false);
}

void SdlSound::SetLevels(const SoundLevels& levels) {
    levels_ = levels;
    applyLevels();
}

void SdlSound::applyLevels() {
    if (!deviceOpen_) return;
    for (int slot = 0; slot < static_cast<int>(slots_.size()); ++slot) {
        const int level = slot < kFirstVoiceSlot ? levels_.effects : levels_.voices;
        Mix_Volume(slot, mixerVolume(level, kWaveVolumeAtTop));
    }
    Mix_VolumeMusic(mixerVolume(levels_.music, kMusicVolumeAtTop));
}

bool SdlSound::PlayWave(int slot, const std::string& file, int pitch) {
    if (!open_ || slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
    Slot& current = slots_[static_cast<std::size_t>(slot)];
    std::string path = current.path;
    if (current.name.empty() || !base::equalsIgnoreCase(file, current.name)) {
        path = base::resolveFileName(soundFilePath(wavFolder_, file, ".wav")).string();
        // A missing file (or one that is no file to play, a FIFO or a
        // folder) plays nothing and leaves the slot's sound going on.
        if (!base::RegularFileExists(path)) return false;
    }
    if (!deviceReady()) return false;
    Mix_Chunk* chunk = chunks_->get(path, pitch);
    if (chunk == nullptr) return false;
    current.name = file;
    current.path = path;
    // Starting a channel cuts off what it played, so the same file on the
    // same slot restarts from its beginning (one tick per typed character).
    Mix_PlayChannel(slot, chunk, 0);
    return true;
}

void SdlSound::ReleaseSound() {
    ReleaseMusic();
    musicReady_ = false;
    if (!open_) return;
    if (deviceOpen_) closeDevice();
    chunks_.reset();
    slots_.clear();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlSound::InitMusic(const std::string& folder) {
    musicFolder_ = folder;
    if (!open_) return;
    Mix_Init(MIX_INIT_OGG);
    musicReady_ = true;
}

void SdlSound::PlayMusic(const std::string& file, int repeats) {
    if (!musicReady_) return;
    std::string path = base::resolveFileName(musicFilePath(musicFolder_, file)).string();
    if (!base::RegularFileExists(path) || !deviceReady()) return;
    // Opened before the current piece stops, so a file that cannot be read
    // leaves the music as it was; the mixer then decodes it as it plays.
    Mix_Music* piece = Mix_LoadMUS(path.c_str());
    if (piece == nullptr) return;
    ReleaseMusic();
    music_ = piece;
    // The mixer counts plays, not repeats; a negative count would loop for
    // ever, which no caller wants.
    Mix_PlayMusic(music_, repeats > 0 ? repeats + 1 : 1);
}

void SdlSound::StopMusic() {
    if (music_ != nullptr) Mix_HaltMusic();
}

void SdlSound::ReleaseMusic() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlSound::MusicPlaying() const { return music_ != nullptr && Mix_PlayingMusic() != 0; }

}  // namespace pelto::platform
