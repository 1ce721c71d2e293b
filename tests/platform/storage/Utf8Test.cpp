#include "platform/storage/Utf8.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
namespace {

// Whether the JSON writer itself takes the text; IsValidUtf8 exists to refuse exactly what it would not.
bool JsonWriterAccepts(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

TEST(Utf8, AcceptsExactlyWhatTheJsonWriterAccepts) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {std::string("a\0b", 3), true},
        {"\xC3\xBC", true},                 // ü
        {"\xE2\x82\xAC", true},             // €
        {"\xF0\x90\x8D\x88", true},         // U+10348
        {"\xF4\x8F\xBF\xBF", true},         // U+10FFFF, the last code point
        {"\xEE\x80\x80", true},             // U+E000, just past the surrogates
        {"\x80", false},                    // continuation without a lead
        {"\xFF", false},
        {"\xC3", false},                    // cut short
        {"\xE2\x82", false},
        {"a\xE2\x28\xA1", false},           // bad continuation
        {"\xC0\xAF", false},                // overlong '/'
        {"\xE0\x80\xAF", false},            // overlong '/'
        {"\xF0\x80\x80\xAF", false},        // overlong '/'
        {"\xED\xA0\x80", false},            // surrogate U+D800
        {"\xF4\x90\x80\x80", false},        // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(IsValidUtf8(c.text), c.valid);
        EXPECT_EQ(JsonWriterAccepts(c.text), c.valid);
    }
}

}  // namespace
}  // namespace engine
