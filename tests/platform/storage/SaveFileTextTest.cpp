/*
 * Checks the JSON text form of a SaveFile in both directions. Reading must restore each value with
 * its type, writing must produce typed entries, and floats must come back bit for bit. Damaged
 * text must give a problem message and no file.
 */
#include "platform/storage/SaveFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "tests/platform/storage/SameBits.h"

namespace engine {
namespace {

using test::SameBits;

TEST(SaveFileText, ReadsEveryTypeOfTheFileFormat) {
    const auto parsed = SaveFile::FromText(R"({
        "flag":    {"type": "flag", "value": true},
        "int":     {"type": "int", "value": -7},
        "text":    {"type": "text", "value": "hello"},
        "vector3": {"type": "vector3", "value": [1.5, 2, 0]},
        "color":   {"type": "color", "value": [1, 0.5, 0.25, 1]},
        "texts":   {"type": "textList", "value": ["a", "b"]},
        "ints":    {"type": "intList", "value": [1, 2]},
        "points":  {"type": "vector2List", "value": [[1, 2], [3, 4]]},
        "places":  {"type": "vector3List", "value": [[1, 2, 3]]}
    })");
    ASSERT_TRUE(parsed.file) << parsed.problem;

    const struct {
        const char* key;
        SaveValue value;
    } expected[] = {
        {"flag", true},
        {"int", -7},
        {"text", std::string("hello")},
        {"vector3", Vector3{1.5f, 2, 0}},
        {"color", Color{1, 0.5f, 0.25f, 1}},
        {"texts", std::vector<std::string>{"a", "b"}},
        {"ints", std::vector<int>{1, 2}},
        {"points", std::vector<Vector2>{{1, 2}, {3, 4}}},
        {"places", std::vector<Vector3>{{1, 2, 3}}},
    };
    // The loop below looks up only the expected keys, so the size check is what catches extra
    // entries.
    EXPECT_EQ(parsed.file->Size(), std::size(expected));
    for (const auto& [key, value] : expected) {
        const SaveValue* found = parsed.file->Find(key);
        ASSERT_NE(found, nullptr) << key;
        // SameBits compares the variant's index first, so an equal-looking value read as another
        // type fails.
        EXPECT_TRUE(SameBits(*found, value)) << key;
    }
}

TEST(SaveFileText, WritesTypedEntries) {
    SaveFile file;
    file.Set("Bench_position", Vector3{1.5f, 2, 0});
    file.Set("Bench_names", std::vector<std::string>{});
    // Both sides are parsed, so spacing and key order do not matter. The empty list still has to
    // carry its type, which its contents could not reveal.
    EXPECT_EQ(nlohmann::json::parse(file.ToText()), nlohmann::json::parse(R"({
        "Bench_position": {"type": "vector3", "value": [1.5, 2.0, 0.0]},
        "Bench_names": {"type": "textList", "value": []}
    })"));
}

// Starts with values that are hard to print exactly, such as the smallest denormal, both zeros and
// the neighbour of 1. It then fills up to 15000 with random ones.
std::vector<float> AwkwardAndRandomFloats() {
    std::vector<float> floats{0.1f, 1e-7f, 123456.789f, -0.0f, 0.0f, 1.0f / 3, 16777217.0f,
                              std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                              std::nextafter(1.0f, 2.0f), 7.0385307e-26f};
    // The fixed seed gives the same floats on every run, so a failure can be repeated.
    std::mt19937 bitSource(20240611);
    while (floats.size() < 15000) {
        // Random bits reach all exponents, very small and very large, which a uniform range would
        // hardly do. NaN and infinity are dropped because JSON has no number for them.
        const float candidate = std::bit_cast<float>(static_cast<std::uint32_t>(bitSource()));
        if (std::isfinite(candidate)) floats.push_back(candidate);
    }
    return floats;
}

TEST(SaveFileText, EveryFloatKeepsItsBitsThroughText) {
    const std::vector<float> floats = AwkwardAndRandomFloats();
    std::vector<Vector3> places;
    // Takes floats in threes; 15000 divides evenly into 5000 vectors, so none is left out.
    for (std::size_t i = 0; i + 2 < floats.size(); i += 3) places.push_back({floats[i], floats[i + 1], floats[i + 2]});
    SaveFile file;
    file.Set("places", places);
    // The fourth float is -0.0f, so the color also covers the sign of zero, which an ordinary
    // comparison would miss.
    file.Set("color", Color{floats[0], floats[1], floats[2], floats[3]});

    const auto parsed = SaveFile::FromText(file.ToText());

    ASSERT_TRUE(parsed.file) << parsed.problem;
    EXPECT_TRUE(SameBits(*parsed.file->Find("places"), SaveValue(places)));
    EXPECT_TRUE(SameBits(*parsed.file->Find("color"), SaveValue(Color{floats[0], floats[1], floats[2], floats[3]})));
}

TEST(SaveFileText, RefusesDamagedText) {
    // Several entries are valid JSON but do not fit their type: 1e39 is beyond the largest float
    // (about 3.4e38), 3000000000 is beyond a 32-bit int, and 2.5 must not be rounded. One bad
    // element is enough to refuse a whole list.
    const char* damaged[] = {
        "",
        "{\"k\": {\"type\": \"int\", \"value\": 1}",  // cut short
        "[1, 2]",
        "{\"k\": 5}",
        "{\"k\": {\"value\": 1}}",
        "{\"k\": {\"type\": \"int\"}}",
        "{\"k\": {\"type\": 3, \"value\": 1}}",
        "{\"k\": {\"type\": \"vector4\", \"value\": [1, 2, 3, 4]}}",
        "{\"k\": {\"type\": \"vector3\", \"value\": [1, 2]}}",
        "{\"k\": {\"type\": \"vector3\", \"value\": [1, 2, 1e39]}}",
        "{\"k\": {\"type\": \"color\", \"value\": [1, 2, \"3\", 4]}}",
        "{\"k\": {\"type\": \"int\", \"value\": 2.5}}",
        "{\"k\": {\"type\": \"int\", \"value\": 3000000000}}",
        "{\"k\": {\"type\": \"flag\", \"value\": 1}}",
        "{\"k\": {\"type\": \"textList\", \"value\": [\"a\", 1]}}",
        "{\"k\": {\"type\": \"vector2List\", \"value\": [[1, 2], [3]]}}",
    };
    for (const char* text : damaged) {
        const auto parsed = SaveFile::FromText(text);
        EXPECT_FALSE(parsed.file) << text;
        EXPECT_FALSE(parsed.problem.empty()) << text;
    }
}

}  // namespace
}  // namespace engine
