/*
 * Decodes a video file with FFmpeg in two separate ways: pictures one at a time through the open
 * decoder, and the sound in one pass through a file context of its own. DecodeNext asks the codec
 * for a frame and has ReadPacket feed it when it wants input; ConvertInto then turns the frame
 * left in frame_ into RGBA. ConvertInto therefore needs a successful DecodeNext before it, and
 * works on that frame until the next one replaces it.
 */
#include "platform/video/VideoDecoder.h"

#include <stdexcept>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// The caller owns the returned context and closes it with avformat_close_input. A failed open
// frees the context itself, so only the second failure closes it here.
AVFormatContext* OpenFile(const std::filesystem::path& file) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) throw std::runtime_error("cannot open " + file.string());
    if (avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        throw std::runtime_error("cannot read the streams of " + file.string());
    }
    return format;
}

// The decoder of the best stream of a kind, or none (stream set to -1).
AVCodecContext* OpenStream(AVFormatContext* format, AVMediaType kind, int& stream) {
    const AVCodec* codec = nullptr;
    // When no stream fits, this is a negative FFmpeg error code, so the null return is the sign to
    // test.
    stream = av_find_best_stream(format, kind, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (avcodec_parameters_to_context(context, format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        stream = -1;
        return nullptr;
    }
    return context;
}

// Decodes every frame of one stream, handing each to `use`.
template <class Use>
void DecodeAll(AVFormatContext* format, AVCodecContext* codec, int stream, Use use) {
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    auto drain = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) use(*frame);
    };
    while (av_read_frame(format, packet) >= 0) {
        // One packet can yield no frame, one or several, so the codec is emptied after each packet
        // it takes.
        if (packet->stream_index == stream && avcodec_send_packet(codec, packet) == 0) drain();
        av_packet_unref(packet);
    }
    avcodec_send_packet(codec, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
}

}  // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : format_(OpenFile(file)) {
    codec_ = OpenStream(format_, AVMEDIA_TYPE_VIDEO, stream_);
    if (!codec_) {
        // The destructor does not run when the constructor throws, so the file is closed by hand
        // here.
        avformat_close_input(&format_);
        throw std::runtime_error("no picture stream that can be decoded in " + file.string());
    }
    const AVStream* s = format_->streams[stream_];
    timeBase_ = av_q2d(s->time_base);
    // The container counts its duration in microseconds, so 2500000 gives 2.5 seconds. Without
    // one, the stream's own duration is used, counted in ticks of timeBase_.
    length_ = format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : s->duration * timeBase_;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
}

VideoDecoder::~VideoDecoder() {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

int VideoDecoder::width() const { return codec_->width; }
int VideoDecoder::height() const { return codec_->height; }

// Feeds the codec one packet of the picture stream, skipping other streams, and returns false once
// nothing more can be read. The codec keeps its own reference to the data, so the packet can be
// released right after sending.
bool VideoDecoder::ReadPacket() {
    while (av_read_frame(format_, packet_) >= 0) {
        const bool ours = packet_->stream_index == stream_;
        if (ours) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
        if (ours) return true;
    }
    return false;
}

// EAGAIN means the codec needs input, so the loop feeds it and asks again; another error, the end
// of the stream included, gives none. The flag flushed_ lets the null packet that starts draining
// go out just once.
std::optional<double> VideoDecoder::DecodeNext() {
    for (;;) {
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0) {
            // With a time base of 1/25, a timestamp of 50 gives 2 seconds. A picture without a
            // timestamp counts as 0.
            const std::int64_t pts = frame_->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame_->best_effort_timestamp;
            return pts * timeBase_;
        }
        if (received != AVERROR(EAGAIN)) return std::nullopt;
        if (ReadPacket()) continue;
        if (flushed_) return std::nullopt;
        // The decoder still holds pictures once the file has no more packets.
        avcodec_send_packet(codec_, nullptr);
        flushed_ = true;
    }
}

void VideoDecoder::ConvertInto(Texture& texture) {
    if (texture.width != frame_->width || texture.height != frame_->height) texture.Resize(frame_->width, frame_->height);
    // Returns the same scaler while sizes and format are unchanged, and otherwise frees it and
    // makes another, so the result must be stored.
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                   frame_->width, frame_->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // RGBA lies in a single plane with 4 bytes to a pixel: a row of 640 pixels takes 2560 bytes.
    std::uint8_t* planes[4] = {texture.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {texture.width * 4, 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    ++texture.version;
}

// The codec must be flushed after the seek, or frames from the old position would still come out.
// Flushing also ends draining, so flushed_ is cleared to let the next pass drain again.
void VideoDecoder::Rewind() {
    av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(codec_);
    flushed_ = false;
}

AudioClipPtr VideoDecoder::DecodeSound(const std::filesystem::path& file, const std::string& name) {
    AVFormatContext* format = OpenFile(file);
    int stream = -1;
    AVCodecContext* codec = OpenStream(format, AVMEDIA_TYPE_AUDIO, stream);
    if (!codec) {
        avformat_close_input(&format);
        return nullptr;
    }
    // Same channels, interleaved floats at the mix rate; AudioClip then hears mono on both sides
    // at full level (a mono to stereo mix here would lower it by 3 dB).
    const int channels = codec->ch_layout.nb_channels;
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &codec->ch_layout, AV_SAMPLE_FMT_FLT, AudioClip::kMixRate, &codec->ch_layout,
                        codec->sample_fmt, codec->sample_rate, 0, nullptr);
    swr_init(resampler);
    std::vector<float> samples;
    auto convert = [&](const std::uint8_t** in, int inFrames) {
        // This is an upper bound, so the vector grows to it and is then cut to what was made. With
        // 2 channels and room for 1024 frames it grows by 2048 floats; if 1000 frames are made,
        // 2000 floats stay. A failed conversion adds nothing.
        const int room = swr_get_out_samples(resampler, inFrames);
        const std::size_t start = samples.size();
        samples.resize(start + static_cast<std::size_t>(room) * channels);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        const int made = swr_convert(resampler, &out, room, in, inFrames);
        samples.resize(start + static_cast<std::size_t>(std::max(made, 0)) * channels);
    };
    DecodeAll(format, codec, stream, [&](AVFrame& frame) {
        convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    });
    // Null input brings out the samples the resampler still holds, which would otherwise be
    // missing at the end.
    convert(nullptr, 0);
    swr_free(&resampler);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return AudioClip::FromSamples(name, samples, channels, AudioClip::kMixRate);
}

}  // namespace engine
