// The text-table reader: the tab-separated table of every label text in twelve languages, cut into
// its grid, each cell shaped for right-to-left labels and parsed as rich text, as labels show them.
#include "core/text/LocalizationManager.h"
#include "platform/text/ArabicShaping.h"
#include "platform/text/RichText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto grid = LocalizationManager::getCSVGrid(std::string(fuzz::Text(data, size)));
    for (const auto& column : grid)
        for (const std::string& cell : column) (void)engine::ParseRichText(engine::ShapeArabic(cell));
    fuzz::QuietLog();
    return 0;
}
