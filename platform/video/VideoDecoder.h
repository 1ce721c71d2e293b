#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

// Reads the pictures of a video file one after the other with the FFmpeg libraries, and its
// sound track as a whole. Throws std::runtime_error from the constructor when the file has no
// picture stream that can be decoded.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    // Seconds of the whole clip.
    double length() const { return length_; }

    // Decodes the next picture and returns its time in seconds; none at the end of the clip.
    std::optional<double> DecodeNext();
    // Writes the last decoded picture into the texture (resized to fit) as RGBA.
    void ConvertInto(Texture& texture);
    // Back to the first picture.
    void Rewind();

    // The whole sound track in the mixer's format; none when the file has no sound.
    static AudioClipPtr DecodeSound(const std::filesystem::path& file, const std::string& name);

private:
    bool ReadPacket();
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0;
    double length_ = 0;
    bool flushed_ = false;
};

}  // namespace engine
