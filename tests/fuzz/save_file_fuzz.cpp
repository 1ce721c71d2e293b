// The save file reader: a save or preferences file as the store finds it on the device.
#include <string>

#include "platform/storage/SaveFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = engine::SaveFile::FromText(fuzz::Text(data, size));
    if (!parsed.file) {
        if (parsed.problem.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // A file that reads must write, and read back as the very same file.
    const std::string text = parsed.file->ToText();
    const auto again = engine::SaveFile::FromText(text);
    if (!again.file || again.file->ToText() != text) __builtin_trap();
    return 0;
}
