/*
 * Writes small WAV files byte by byte into the temp directory and checks what ReadWavFile makes of
 * them. Accepted files become interleaved stereo float samples at AudioClip::kMixRate, whatever
 * their own encoding, channel count or rate. Refused files must raise std::runtime_error, and for
 * bad sizes the message must give the reason. Each test removes the files it wrote.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gmock/gmock.h>

#include "platform/audio/WavFile.h"

namespace {

// Writes a WAV file of the given encoding (1 PCM, 3 float) and raw sample bytes.
std::filesystem::path WriteWav(const std::string& name, std::uint16_t encoding, int channels, int rate, int bits,
                               const std::vector<std::uint8_t>& data) {
    // The caller owns the file and must remove it. The name must differ between cases, since
    // writing replaces a file of the same name.
    const auto file = std::filesystem::temp_directory_path() / ("tuftkins-wav-" + name + ".wav");
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian, so the low byte goes out first on any host.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    u32(36 + static_cast<std::uint32_t>(data.size()));
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(encoding);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    out.write("data", 4);
    u32(static_cast<std::uint32_t>(data.size()));
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return file;
}

struct FormatCase {
    const char* name;
    std::uint16_t encoding;
    int bits;
    std::vector<std::uint8_t> firstTwoSamples;  // +half scale, then -half scale
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class WavFormatTest : public ::testing::TestWithParam<FormatCase> {};

// 8-bit samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5 and 64 is -0.5. Wider
// PCM is signed and little-endian: 00 40 is 0x4000, or 16384 / 32768 = 0.5. The float bytes spell
// 0x3F000000, which is 0.5.
const FormatCase kFormats[] = {
    {"Pcm8", 1, 8, {192, 64}},
    {"Pcm16", 1, 16, {0x00, 0x40, 0x00, 0xC0}},
    {"Pcm24", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}},
    {"Pcm32", 1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}},
    {"Float32", 3, 32, {0, 0, 0, 0x3F, 0, 0, 0, 0xBF}},
};

TEST_P(WavFormatTest, SamplesReadAsHalfScaleOnBothSides) {
    const FormatCase& c = GetParam();
    // Writing at the mix rate keeps resampling out of the way, so the samples can be compared
    // exactly.
    const auto file = WriteWav(c.name, c.encoding, 1, engine::AudioClip::kMixRate, c.bits, c.firstTwoSamples);
    const engine::AudioClipPtr clip = engine::ReadWavFile(file, c.name);
    // Removed before the assertions, because a failing ASSERT leaves the test at once.
    std::filesystem::remove(file);
    ASSERT_EQ(clip->frameCount(), 2u);
    // Mono is copied to both sides, so two frames hold four samples.
    EXPECT_THAT(clip->samples, testing::ElementsAre(0.5f, 0.5f, -0.5f, -0.5f));
}

INSTANTIATE_TEST_SUITE_P(Encodings, WavFormatTest, ::testing::ValuesIn(kFormats), [](const auto& info) { return info.param.name; });

TEST(WavFileTest, StereoKeepsItsSidesAndOtherRatesAreConvertedKeepingTheLength) {
    std::vector<std::uint8_t> data;
    // One second of frames with 0x2000, or 0.25, on the left and 0xE000, or -0.25, on the right.
    // Each side is constant, so resampling between equal neighbours does not change it.
    for (int frame = 0; frame < 24000; ++frame)
        for (std::uint16_t v : {std::uint16_t{0x2000}, std::uint16_t{0xE000}}) data.insert(data.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    const auto file = WriteWav("stereo", 1, 2, 24000, 16, data);
    const engine::AudioClipPtr clip = engine::ReadWavFile(file, "stereo");
    std::filesystem::remove(file);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->frameCount(), static_cast<std::size_t>(engine::AudioClip::kMixRate));
    // Even indexes are the left side and odd ones the right; these two make up frame 500.
    EXPECT_FLOAT_EQ(clip->samples[1000], 0.25f);
    EXPECT_FLOAT_EQ(clip->samples[1001], -0.25f);
}

TEST(WavFileTest, FilesThatAreNotPlayableWavAreRefused) {
    const auto adpcm = WriteWav("adpcm", 2, 1, 22050, 4, {0, 0});
    EXPECT_THROW(engine::ReadWavFile(adpcm, "adpcm"), std::runtime_error);
    std::filesystem::remove(adpcm);
    const auto text = std::filesystem::temp_directory_path() / "tuftkins-wav-text.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(text) << "not a sound";
    EXPECT_THROW(engine::ReadWavFile(text, "text"), std::runtime_error);
    std::filesystem::remove(text);
    EXPECT_THROW(engine::ReadWavFile("/no/such/file.wav", "none"), std::runtime_error);
}

struct RefusedSize {
    const char* name;
    int rate;
    std::size_t bytes;  // of 8-bit mono samples
    const char* reason;
};

void PrintTo(const RefusedSize& c, std::ostream* out) { *out << c.name; }

class WavSizeTest : public ::testing::TestWithParam<RefusedSize> {};

// Converted to the mixer's 48 kHz, such a file would ask for gigabytes; it is refused instead.
TEST_P(WavSizeTest, IsRefusedBeforeAnythingIsConverted) {
    const RefusedSize& c = GetParam();
    // 128 is silence in 8-bit samples; only rate and length matter here.
    const auto file = WriteWav(c.name, 1, 1, c.rate, 8, std::vector<std::uint8_t>(c.bytes, 128));
    try {
        engine::ReadWavFile(file, c.name);
        // This does not leave the test, so the file is still removed below.
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr(c.reason));
    }
    std::filesystem::remove(file);
}

// 4000 samples at 1 Hz last 4000 s, or 192 million frames at 48 kHz. That is also over ten
// minutes, yet the rate must be the reason given, so the rate check comes first. 8000 * 601 bytes
// are 601 s, one second over the limit.
INSTANTIATE_TEST_SUITE_P(Sizes, WavSizeTest,
                         ::testing::Values(RefusedSize{"OneSampleASecond", 1, 4000, "sample rate 1 is outside"},
                                           RefusedSize{"RateBeyondAnyDevice", 1000000, 4000, "sample rate 1000000"},
                                           RefusedSize{"LongerThanTenMinutes", 8000, 8000 * 601, "longer than 10 minutes"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
