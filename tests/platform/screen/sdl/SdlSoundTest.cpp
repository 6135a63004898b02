#include "platform/screen/sdl/SdlSound.h"

#include "platform/Clock.h"
#include "platform/screen/Timer.h"

#include "Wav.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelto::platform {
namespace {

namespace fs = std::filesystem;

// The sound player on SDL's silent "dummy" audio driver: the mixer really
// runs, converts and plays, only nothing reaches a loudspeaker.
class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("pelto-sdl-sound-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        sound_.reset();
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(folder_);
    }

    // A sine tone, long enough to still play while a test looks at it.
    void writeTone(const std::string& name, int rate, double hz, double seconds) {
        sound::Wave wave;
        wave.rate = rate;
        auto n = static_cast<std::size_t>(seconds * rate);
        for (std::size_t i = 0; i < n; ++i) {
            wave.samples.push_back(
                0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate)));
        }
        ASSERT_TRUE(sound::writeWav(folder_ / name, wave));
    }

    SdlSound& open(std::size_t cacheBytes = SdlSound::kDefaultChunkCacheBytes) {
        sound_ = std::make_unique<SdlSound>(cacheBytes);
        EXPECT_TRUE(sound_->InitSound(folder_.string(), 30));
        return *sound_;
    }

    fs::path folder_;
    std::unique_ptr<SdlSound> sound_;
};

// Left channel of the 16-bit device samples of a chunk.
std::vector<int> leftSamples(const Mix_Chunk* chunk, const DeviceFormat& device) {
    std::vector<int> out;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::size_t count = chunk->alen / 2;
    for (std::size_t i = 0; i < count; i += static_cast<std::size_t>(device.channels)) {
        out.push_back(samples[i]);
    }
    return out;
}

TEST_F(SdlSoundTest, PlayWave_SlotRulesRestartAndMissingFile) {
    writeTone("long.wav", 22050, 440, 20);
    writeTone("other.wav", 22050, 660, 20);
    SdlSound& sound = open();
    ASSERT_EQ(Mix_AllocateChannels(-1), 31);

    EXPECT_FALSE(sound.PlayWave(31, "long.wav", 0));
    EXPECT_FALSE(sound.PlayWave(-1, "long.wav", 0));

    ASSERT_TRUE(sound.PlayWave(5, "LONG", 0));  // extension added, letter case ignored
    Mix_Chunk* first = Mix_GetChunk(5);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Mix_Playing(5));

    // A missing file plays nothing and leaves the slot's sound going on.
    EXPECT_FALSE(sound.PlayWave(5, "nothing-here.wav", 0));
    EXPECT_TRUE(Mix_Playing(5));
    EXPECT_EQ(Mix_GetChunk(5), first);

    // The same file again restarts the same converted sound: the running one
    // is cut off (the mixer reports it finished) and started anew.
    static int finished = 0;
    finished = 0;
    Mix_ChannelFinished([](int channel) { finished += channel == 5 ? 1 : 0; });
    ASSERT_TRUE(sound.PlayWave(5, "long.wav", 0));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Mix_GetChunk(5), first);
    EXPECT_EQ(sound.cachedChunks(), 1u);

    // Another file replaces it on the slot; other slots are untouched.
    ASSERT_TRUE(sound.PlayWave(5, "other.wav", 0));
    EXPECT_NE(Mix_GetChunk(5), first);
    EXPECT_FALSE(Mix_Playing(6));
    Mix_ChannelFinished(nullptr);
}

TEST_F(SdlSoundTest, PlayWave_PitchSlowsAndLowersTheRecording) {
    const int rate = 22050;
    const int pitch = -4000;
    writeTone("tone.wav", rate, 1000, 1.0);
    SdlSound& sound = open();
    ASSERT_TRUE(sound.PlayWave(7, "tone.wav", pitch));
    const DeviceFormat& device = sound.deviceFormat();
    ASSERT_EQ(SDL_AUDIO_BITSIZE(device.format), 16);
    std::vector<int> samples = leftSamples(Mix_GetChunk(7), device);

    // One second recorded at 22050 Hz, played as if recorded at 18050 Hz.
    double expectedSeconds = static_cast<double>(rate) / (rate + pitch);
    double seconds = static_cast<double>(samples.size()) / device.freq;
    EXPECT_NEAR(seconds, expectedSeconds, 0.002);
    // No samples lost at the end: the tone still sounds in its last 5 ms.
    int tailPeak = 0;
    for (std::size_t i = samples.size() - device.freq / 200; i < samples.size(); ++i) {
        tailPeak = std::max(tailPeak, std::abs(samples[i]));
    }
    EXPECT_GT(tailPeak, 10000);

    // Frequency from the rising zero crossings of the middle half.
    std::size_t from = samples.size() / 4;
    std::size_t to = samples.size() * 3 / 4;
    std::vector<std::size_t> crossings;
    for (std::size_t i = from; i + 1 < to; ++i) {
        if (samples[i] < 0 && samples[i + 1] >= 0) crossings.push_back(i);
    }
    ASSERT_GE(crossings.size(), 10u);
    double period = static_cast<double>(crossings.back() - crossings.front()) /
                    static_cast<double>(crossings.size() - 1);
    double hz = device.freq / period;
    EXPECT_NEAR(hz, 1000.0 * (rate + pitch) / rate, 3.0);
}

// A chunk holds its device samples and no more; the cache holds at most its
// bytes of them, the newest chunks.
TEST_F(SdlSoundTest, PitchedChunkCacheStaysWithinItsBound) {
    writeTone("voice.wav", 22050, 300, 0.2);
    constexpr std::size_t kBound = 200'000;  // four to six of these chunks
    SdlSound& sound = open(kBound);
    for (int pitch = 0; pitch > -9000; pitch -= 500) {
        const std::size_t before = sound.cachedBytes();
        ASSERT_TRUE(sound.PlayWave(5 + (pitch / -500) % 6, "voice.wav", pitch));
        const Mix_Chunk* chunk = Mix_GetChunk(5 + (pitch / -500) % 6);
        // The converter's room (four times the recording and more) is gone.
        EXPECT_LT(::malloc_usable_size(chunk->abuf), chunk->alen + 4096);
        EXPECT_LE(sound.cachedBytes(), kBound);
        if (before + chunk->alen <= kBound) {
            EXPECT_EQ(sound.cachedBytes(), before + chunk->alen);
        }
    }
    EXPECT_GE(sound.cachedChunks(), 3u);
    // The newest pitch is still cached: playing it again converts nothing new.
    Mix_Chunk* last = Mix_GetChunk(5 + (8500 / 500) % 6);
    ASSERT_TRUE(sound.PlayWave(0, "voice.wav", -8500));
    EXPECT_EQ(Mix_GetChunk(0), last);
}

TEST(PitchedRate, IgnoresRatesNoSoundCardTakes) {
    EXPECT_EQ(pitchedRate(22050, -9000), 13050);
    EXPECT_EQ(pitchedRate(22050, 0), 22050);
    EXPECT_EQ(pitchedRate(8000, -9000), 8000);
    EXPECT_EQ(pitchedRate(22050, 500000), 22050);
}

// A broken recording, a folder or a FIFO in a sound's place (opening a FIFO
// would wait for a writer for ever) plays nothing, at once.
TEST_F(SdlSoundTest, UnreadableWaveIsLikeAMissingOne) {
    writeTone("good.wav", 22050, 440, 20);
    std::ofstream(folder_ / "broken.wav") << "RIFF but not a wave";
    fs::create_directory(folder_ / "folder.wav");
    ASSERT_EQ(::mkfifo((folder_ / "fifo.wav").c_str(), 0600), 0);
    SdlSound& sound = open();
    ASSERT_TRUE(sound.PlayWave(2, "good.wav", 0));
    for (const char* file : {"broken.wav", "folder.wav", "fifo.wav"}) {
        EXPECT_FALSE(sound.PlayWave(2, file, 0)) << file;
        EXPECT_TRUE(Mix_Playing(2)) << file;
    }
}

// The game names a piece by its MIDI file, as a save does, and the rendered
// recording beside that name plays: no synthesiser and no soundfont.
TEST_F(SdlSoundTest, MusicStartsStopsAndIgnoresMissingPieces) {
    for (const char* piece : {"Mid-Bgm.ogg", "Mid-Dayend.ogg"}) {
        fs::copy_file(fs::path(PELTO_APP_DIR) / "Pelto-Mid" / piece, folder_ / piece);
    }
    SdlSound& sound = open();
    sound.InitMusic(folder_.string());
    sound.PlayMusic("Mid-Bgm", 0);
    ASSERT_TRUE(sound.MusicPlaying());
    sound.PlayMusic("Mid-Nothing.mid", 0);
    EXPECT_TRUE(sound.MusicPlaying());
    ASSERT_EQ(::mkfifo((folder_ / "Mid-Fifo.ogg").c_str(), 0600), 0);
    sound.PlayMusic("Mid-Fifo.mid", 0);  // would wait for a writer for ever
    EXPECT_TRUE(sound.MusicPlaying());
    sound.PlayMusic("mid-dayend.MID", 0);
    EXPECT_TRUE(sound.MusicPlaying());
    sound.StopMusic();
    EXPECT_FALSE(sound.MusicPlaying());
    sound.ReleaseMusic();
    sound.ReleaseSound();
}

// After 2 s of silence the device is closed (SDL's audio thread wakes for
// every block even when paused) and the next sound or piece opens it again,
// with the levels set meanwhile and the sounds converted before. The pump's
// timer looks for the silence; here the test is the pump.
TEST_F(SdlSoundTest, TheDeviceClosesAfterASilenceAndOpensForTheNextSound) {
    writeTone("long.wav", 22050, 440, 20);
    fs::copy_file(fs::path(PELTO_APP_DIR) / "Pelto-Mid" / "Mid-Dayend.ogg", folder_ / "Mid-Dayend.ogg");
    VirtualClock clock;
    ClockOverride virtualTime(clock);
    SdlSound& sound = open();
    sound.InitMusic(folder_.string());
    // Looks at the silence, as the event pump does between events.
    auto look = [&clock](int times) {
        for (int i = 0; i < times; ++i) {
            clock.advance(SdlSound::kSilenceLookMs / 1000.0);
            Timer::fireDue();
        }
    };
    auto deviceOpen = [&sound] { return sound.deviceOpen() && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; };
    const int closingLooks = SdlSound::kSilentLooksBeforeClosing;
    ASSERT_TRUE(deviceOpen());

    // A sound that plays keeps it open however long it lasts.
    ASSERT_TRUE(sound.PlayWave(5, "long.wav", 0));
    Mix_Chunk* converted = Mix_GetChunk(5);
    look(2 * closingLooks);
    EXPECT_TRUE(deviceOpen());
    // Silence: open until the last look, a new sound counts it again.
    Mix_HaltChannel(-1);
    look(closingLooks - 1);
    ASSERT_TRUE(sound.PlayWave(5, "long.wav", 0));
    Mix_HaltChannel(-1);
    look(closingLooks - 1);
    EXPECT_TRUE(deviceOpen());
    look(1);
    EXPECT_FALSE(deviceOpen());

    sound.SetLevels({.music = 3, .effects = 10, .voices = 0});
    ASSERT_TRUE(sound.PlayWave(5, "long.wav", 0));
    EXPECT_TRUE(deviceOpen());
    EXPECT_TRUE(Mix_Playing(5));
    EXPECT_EQ(Mix_GetChunk(5), converted);
    EXPECT_EQ(Mix_AllocateChannels(-1), 31);
    EXPECT_EQ(Mix_Volume(5, -1), 0);
    EXPECT_GT(Mix_Volume(0, -1), Mix_Volume(5, -1));

    // A piece opens it too, and one that played to its end lets it close.
    Mix_HaltChannel(-1);
    look(closingLooks);
    ASSERT_FALSE(deviceOpen());
    sound.PlayMusic("Mid-Dayend.mid", 0);
    EXPECT_TRUE(deviceOpen());
    EXPECT_TRUE(sound.MusicPlaying());
    EXPECT_GT(Mix_VolumeMusic(-1), 0);
    look(closingLooks);
    EXPECT_TRUE(deviceOpen());
    Mix_HaltMusic();
    look(closingLooks);
    EXPECT_FALSE(deviceOpen());
    EXPECT_FALSE(sound.MusicPlaying());
}

// Each slot plays at its kind's level: the effects below the first voice
// slot, the voices from it; 0 silences a kind, and a change reaches what
// plays already.
TEST_F(SdlSoundTest, LevelsSetEachKindsVolume) {
    SdlSound& sound = open();
    const int effect = Mix_Volume(0, -1);
    const int voice = Mix_Volume(Sound::kFirstVoiceSlot, -1);
    EXPECT_EQ(Mix_Volume(Sound::kFirstVoiceSlot - 1, -1), effect);
    EXPECT_GT(effect, 0);
    EXPECT_LT(effect, MIX_MAX_VOLUME);
    EXPECT_EQ(voice, effect);  // the first start's levels are alike

    sound.SetLevels({.music = 0, .effects = 10, .voices = 0});
    EXPECT_GT(Mix_Volume(0, -1), effect);
    EXPECT_EQ(Mix_Volume(Sound::kFirstVoiceSlot, -1), 0);
    EXPECT_EQ(Mix_Volume(30, -1), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    sound.SetLevels({.music = 10, .effects = 0, .voices = 5});
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    EXPECT_GT(Mix_Volume(5, -1), 0);
    EXPECT_GT(Mix_VolumeMusic(-1), 0);
}

// The game's own recordings on the game's own mixer at the first start's
// levels, recorded after the mixer summed them (where a sum beyond full
// scale is clipped): the loudest effect and voices, by their samples' peak.
class SdlSoundMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const fs::path wavs = fs::path(PELTO_APP_DIR) / "Pelto-Wav";
        ASSERT_TRUE(fs::is_directory(wavs)) << wavs;
        for (const auto& entry : fs::directory_iterator(wavs)) {
            const std::string name = entry.path().filename().string();
            auto& kind = name.rfind("SE-", 0) == 0 || name.rfind("Se-", 0) == 0 ? effects_ : voices_;
            kind.emplace_back(peakOf(entry.path()), name);
        }
        std::sort(effects_.rbegin(), effects_.rend());
        std::sort(voices_.rbegin(), voices_.rend());
        ASSERT_GE(effects_.size(), 2u);
        ASSERT_GE(voices_.size(), 7u);
        ASSERT_GT(voices_[0].first, 16384) << "the recordings peak above -6 dBFS";
        sound_ = std::make_unique<SdlSound>();
        ASSERT_TRUE(sound_->InitSound(wavs.string(), 30));
        sound_->InitMusic((fs::path(PELTO_APP_DIR) / "Pelto-Mid").string());
        peak_ = 0;
        atFullScale_ = 0;
        Mix_SetPostMix(&SdlSoundMixTest::record, nullptr);
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        sound_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    // The largest sample of a 16-bit recording.
    static int peakOf(const fs::path& file) {
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes) == nullptr) return 0;
        int peak = 0;
        if (SDL_AUDIO_BITSIZE(spec.format) == 16) {
            const auto* s16 = reinterpret_cast<const std::int16_t*>(samples);
            for (Uint32 i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s16[i])));
        }
        SDL_FreeWAV(samples);
        return peak;
    }

    // On the mixer's thread, every block it hands to the device.
    static void record(void*, Uint8* stream, int bytes) {
        const auto* s16 = reinterpret_cast<const std::int16_t*>(stream);
        for (int i = 0; i < bytes / 2; ++i) {
            const int sample = s16[i];
            peak_ = std::max(peak_.load(), std::abs(sample));
            if (sample >= 32767 || sample <= -32768) ++atFullScale_;
        }
    }

    void expectBelowFullScale() {
        Mix_SetPostMix(nullptr, nullptr);
        EXPECT_GT(peak_, 3000) << "the mixer ran";
        EXPECT_EQ(atFullScale_, 0) << "peak " << peak_;
        RecordProperty("peak_dbfs", std::to_string(20 * std::log10(peak_ / 32767.0)));
    }

    std::vector<std::pair<int, std::string>> effects_;
    std::vector<std::pair<int, std::string>> voices_;
    std::unique_ptr<SdlSound> sound_;
    static inline std::atomic<int> peak_ = 0;
    static inline std::atomic<long> atFullScale_ = 0;
};

// The principal and a student speaking at once over the day-end music
// while an effect rings, started anew every 0.7 s, for 3 s.
TEST_F(SdlSoundMixTest, TheLoudestSoundsTogetherStayBelowFullScale) {
    sound_->PlayMusic("Mid-Dayend.mid", 0);
    ASSERT_TRUE(sound_->MusicPlaying());
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(sound_->PlayWave(1, effects_[0].second, 0));
        ASSERT_TRUE(sound_->PlayWave(Sound::kFirstVoiceSlot, voices_[0].second, 0));
        ASSERT_TRUE(sound_->PlayWave(Sound::kFirstVoiceSlot + 1, voices_[1].second, 0));
        SDL_Delay(700);
    }
    expectBelowFullScale();
}

// A lesson at the fastest display speed, as loud as it gets: a menu's tick
// and the activity's switch, the principal's line, then the six students
// answering one after the other 0.1 s apart (the pause between two desks),
// each in his own pitch, while the day-end music still plays. The students
// say the loudest phrases, in the pitches of a shipped class and in the
// random class's, where all six share one.
TEST_F(SdlSoundMixTest, ALessonsVoicesOverTheMusicStayBelowFullScale) {
    const std::vector<std::array<int, 6>> classes = {
        {-800, -4200, -1200, -5600, -300, -3800},
        {-4500, -4500, -4500, -4500, -4500, -4500},
    };
    sound_->PlayMusic("Mid-Dayend.mid", 0);
    ASSERT_TRUE(sound_->MusicPlaying());
    for (const auto& pitches : classes) {
        for (std::size_t phrase = 0; phrase < 2; ++phrase) {
            ASSERT_TRUE(sound_->PlayWave(1, effects_[1].second, 0));
            ASSERT_TRUE(sound_->PlayWave(2, effects_[0].second, 0));
            ASSERT_TRUE(sound_->PlayWave(Sound::kFirstVoiceSlot, voices_[0].second, 0));
            SDL_Delay(300);
            for (std::size_t f = 0; f < pitches.size(); ++f) {
                // The same phrase for every desk, or the six loudest.
                const std::string& said = voices_[phrase == 0 ? 0 : 1 + f].second;
                ASSERT_TRUE(sound_->PlayWave(Sound::kFirstVoiceSlot + 1 + static_cast<int>(f), said, pitches[f]));
                SDL_Delay(100);
            }
            SDL_Delay(1200);
        }
    }
    expectBelowFullScale();
}

TEST_F(SdlSoundTest, NoAudioDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    writeTone("tone.wav", 22050, 440, 0.1);
    SdlSound sound;
    EXPECT_FALSE(sound.InitSound(folder_.string(), 30));
    EXPECT_FALSE(sound.PlayWave(1, "tone.wav", 0));
    sound.InitMusic(folder_.string());
    sound.PlayMusic("Mid-Bgm.mid", 0);
    sound.StopMusic();
    EXPECT_FALSE(sound.MusicPlaying());
    sound.ReleaseMusic();
    sound.ReleaseSound();
}

}  // namespace
}  // namespace pelto::platform
