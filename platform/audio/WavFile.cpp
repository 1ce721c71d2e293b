/*
 * Turns the bytes of a WAV file into a clip. ReadWav walks the chunks for the format and the
 * sample data, decodes the samples to floats and passes them to AudioClip::FromSamples, which
 * converts them to the mixer's rate. Rate and length are checked before the sample buffer is
 * allocated. Input it refuses raises std::runtime_error, which AudioClipLibrary::Get catches and
 * logs.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/outside/OutsideInput.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
// Every rate a sound file really has lies between these; converted to the mixer's rate, a rate of a
// few samples a second would make a small file a clip of many gigabytes.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 384000;
// The longest clip the mixer holds, converted: ten minutes, about 230 MB.
constexpr double kLongestClipSeconds = 600;

struct Format {
    std::uint16_t encoding = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Reads a little-endian number of up to four bytes, last byte first: 0x34 0x12 gives 0x12, then
// 0x1234.
std::uint32_t Le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

float DecodeSample(const std::uint8_t* p, const Format& f) {
    if (f.encoding == kFloat) {
        float v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    switch (f.bits) {
        // 8-bit samples are unsigned with silence at 128, so 192 gives 0.5; the wider ones are
        // signed.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(Le(p, 2)) / 32768.0f;
        // The shift moves the 24-bit sign into bit 31, so negative samples stay negative: 0x800000
        // becomes 0x80000000, which is -1.
        case 24: return static_cast<std::int32_t>(Le(p, 3) << 8) / 2147483648.0f;
        case 32: return static_cast<std::int32_t>(Le(p, 4)) / 2147483648.0f;
    }
    return 0;
}

Format ReadFormat(const std::uint8_t* p, std::uint32_t size) {
    if (size < 16) throw std::runtime_error("format chunk too short");
    Format f{static_cast<std::uint16_t>(Le(p, 2)), static_cast<int>(Le(p + 2, 2)), static_cast<int>(Le(p + 4, 4)),
             static_cast<int>(Le(p + 14, 2))};
    // The extensible form keeps the real encoding at the start of its subformat field, at byte 24,
    // so 26 bytes are needed to read it.
    if (f.encoding == kExtensible && size >= 26) f.encoding = static_cast<std::uint16_t>(Le(p + 24, 2));
    const bool pcm = f.encoding == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool flt = f.encoding == kFloat && f.bits == 32;
    if (!pcm && !flt) throw std::runtime_error("unsupported sample encoding");
    if (f.channels < 1) throw std::runtime_error("bad channel count");
    if (f.rate < kLowestRate || f.rate > kHighestRate)
        throw std::runtime_error("sample rate " + std::to_string(f.rate) + " is outside " + std::to_string(kLowestRate) +
                                 " to " + std::to_string(kHighestRate));
    return f;
}

}  // namespace

AudioClipPtr ReadWavFile(const std::filesystem::path& file, const std::string& name) {
    const Checked<std::string> text = ReadOutsideFile(file);
    if (!text.value) throw std::runtime_error(text.problem);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.value->data());
    return ReadWav({bytes, text.value->size()}, name);
}

AudioClipPtr ReadWav(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a WAV file");
    Format format;
    const std::uint8_t* data = nullptr;
    std::uint32_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        // A chunk that claims more bytes than remain is cut to what is there, which keeps later
        // reads inside the buffer.
        const std::uint32_t size = std::min<std::uint32_t>(Le(chunk + 4, 4), bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) format = ReadFormat(chunk + 8, size);
        if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // ReadFormat refuses 0 channels, so 0 here means that no format chunk was met.
    if (format.channels == 0) throw std::runtime_error("no format chunk");
    if (!data) throw std::runtime_error("no data chunk");
    const int sampleBytes = format.bits / 8;
    // 57,600,000 bytes of 16-bit mono at 48000 make exactly 600 seconds and still pass.
    if (static_cast<double>(dataSize) / (sampleBytes * format.channels) / format.rate > kLongestClipSeconds)
        throw std::runtime_error("longer than " + std::to_string(static_cast<int>(kLongestClipSeconds / 60)) + " minutes");
    // The division drops an incomplete sample at the end.
    std::vector<float> samples(dataSize / sampleBytes);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = DecodeSample(data + i * sampleBytes, format);
    return AudioClip::FromSamples(name, samples, format.channels, format.rate);
}

}  // namespace engine
