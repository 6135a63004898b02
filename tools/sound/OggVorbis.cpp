/*
 * Turns a stereo recording into Ogg Vorbis bytes held in one string. The samples go in by chunks;
 * the encoder makes Vorbis blocks of them, the blocks become packets, and the packets fill Ogg
 * pages that are appended to the output. The order of calls is fixed: start once, write the chunks
 * from first to last, then finish, which hands the string over and leaves the encoder spent.
 */
#include "OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace pelto::sound {

namespace {

// The stream's serial number: fixed, so a build makes the same file again
// (a player only needs it to tell the streams of one file apart).
constexpr int kSerial = 0x50454c54;
constexpr std::size_t kEncodeFrames = 4096;

void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// The encoder's state, given back in the reverse order of its making.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // These three exist only once start() has got past the encoder's setup; after a refusal
        // just the comment and the info are cleared.
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library's structs point to one another (dsp_ keeps the address of info_, block_ that of
    // dsp_), so a copy would still refer to the first object's members.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(int rate, float quality) {
        if (vorbis_encode_init_vbr(&info_, 2, rate, quality) != 0) return false;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerial);
        started_ = true;
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers end their own page, as players expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out_, page);
        return true;
    }

    // frames == 0 ends the stream.
    void write(const StereoSound& sound, std::size_t from, std::size_t frames) {
        if (frames > 0) {
            // The library lends one array per channel; the call to vorbis_analysis_wrote below
            // tells it how many frames were filled.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
            std::copy_n(sound.left.begin() + static_cast<std::ptrdiff_t>(from), frames, buffer[0]);
            std::copy_n(sound.right.begin() + static_cast<std::ptrdiff_t>(from), frames, buffer[1]);
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        // A chunk may complete no block or several; samples left over wait inside the encoder for
        // the next call.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) appendPage(out_, page);
            }
        }
    }

    // Ends the stream: what is left of it leaves on its last page.
    std::string finish(const StereoSound& sound) {
        write(sound, sound.left.size(), 0);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out_, page);
        return std::move(out_);
    }

private:
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool started_ = false;
    std::string out_;
};

}  // namespace

std::optional<std::string> oggVorbisBytes(const StereoSound& sound, float quality) {
    Encoder encoder;
    // The lengths are compared first because from here on left.size() alone decides how much is
    // copied from both channels.
    if (sound.left.size() != sound.right.size() || !encoder.start(sound.rate, quality)) return std::nullopt;
    for (std::size_t from = 0; from < sound.left.size(); from += kEncodeFrames) {
        encoder.write(sound, from, std::min(kEncodeFrames, sound.left.size() - from));
    }
    return encoder.finish(sound);
}

}  // namespace pelto::sound
