// The WAV reader: a sound file of the assets.
#include <stdexcept>

#include "platform/audio/WavFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)engine::ReadWav({data, size}, "fuzz");
    } catch (const std::runtime_error&) {
        // A refused file is the reader's answer; anything else escaping is a finding.
    }
    return 0;
}
