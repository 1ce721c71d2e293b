#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

// Reads a WAV file (PCM of 8, 16, 24 or 32 bits, or 32-bit float; any rate, mono or stereo).
// Throws std::runtime_error with the reason when the file cannot be read.
AudioClipPtr ReadWavFile(const std::filesystem::path& file, const std::string& name);
// The same from the file's bytes.
AudioClipPtr ReadWav(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace engine
