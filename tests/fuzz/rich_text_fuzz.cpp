// The rich-text parser and the Arabic shaping that copies its tags: label texts as the text table
// and the scenes give them.
#include "platform/text/ArabicShaping.h"
#include "platform/text/RichText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    (void)engine::ParseRichText(text);
    (void)engine::StripRichText(text);
    (void)engine::ParseTextColor(text);
    (void)engine::ParseRichText(engine::ShapeArabic(std::string(text)));
    return 0;
}
