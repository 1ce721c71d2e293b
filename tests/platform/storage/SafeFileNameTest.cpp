/*
 * Checks that encoding turns any non-empty name of acceptable length into a stem without path
 * characters, and that decoding accepts only stems in exactly that form.
 */
#include "platform/storage/SafeFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SafeFileName, EncodesEveryByteOutsideTheSafeSetAndDecodesBack) {
    // Dots are escaped too, so ".." cannot survive as a path step. The name with a zero byte is
    // built with an explicit length, since a plain literal would end at that byte.
    const struct {
        std::string name, stem;
    } cases[] = {
        {"Bench", "Bench"},
        {"Tree house (2), big-one_x", "Tree house (2), big-one_x"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"},
        {"/abs", "%2Fabs"},
        {"a\\b", "a%5Cb"},
        {"..", "%2E%2E"},
        {".hidden", "%2Ehidden"},
        {std::string("a\0b", 3), "a%00b"},
        {"tab\there", "tab%09here"},
        {"50%", "50%25"},
        {"\xC3\xBC", "%C3%BC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(EncodeFileName(c.name), c.stem);
        EXPECT_EQ(DecodeFileName(c.stem), c.name);
    }
}

TEST(SafeFileName, RefusesEmptyAndOverlongNames) {
    EXPECT_EQ(EncodeFileName(""), std::nullopt);
    // The limit itself is still accepted; one byte more is refused.
    EXPECT_TRUE(EncodeFileName(std::string(maxEncodedFileNameLength, 'a')));
    EXPECT_EQ(EncodeFileName(std::string(maxEncodedFileNameLength + 1, 'a')), std::nullopt);
    // Escapes count at their encoded length: 67 slashes need 201 bytes.
    EXPECT_EQ(EncodeFileName(std::string(67, '/')), std::nullopt);
}

TEST(SafeFileName, DecodeRefusesStemsThatEncodeDoesNotMake) {
    // "%2e" has lowercase digits and "a%41" escapes a letter that needs no escape. Refusing such
    // spellings leaves each name with a single stem.
    for (const char* stem : {"", "%", "%2", "%zz", "%2e", "a%41", "a.b", "a/b", "%2E%2"}) {
        EXPECT_EQ(DecodeFileName(stem), std::nullopt) << stem;
    }
}

}  // namespace
}  // namespace engine
