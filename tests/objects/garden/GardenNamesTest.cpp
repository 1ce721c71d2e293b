/*
 * Checks that the seed and fruit tree enums turn into their names and back without loss, by
 * walking one expected list per enum in value order.
 */
#include <gmock/gmock.h>

#include <array>
#include <string_view>

#include "objects/garden/GardenNames.h"

namespace {

// The names are pool and save file names, so each value must keep exactly its name.
template <class E, std::size_t N>
void ExpectNamesInOrder(const std::array<std::string_view, N>& names) {
    // Stops here on a count mismatch, so a kind added without a name in the list fails and the
    // loop casts no index past the enum.
    ASSERT_EQ(engine::EnumCount<E>(), N);
    for (std::size_t i = 0; i < N; ++i) {
        const E value = static_cast<E>(i);
        EXPECT_EQ(engine::EnumName(value), names[i]);
        EXPECT_EQ(engine::EnumFromName<E>(names[i]), value) << names[i];
        // A longer text must not match by its beginning: "Carrots" gives nothing, though "Carrot"
        // gives value 2.
        EXPECT_EQ(engine::EnumFromName<E>(std::string(names[i]) + "s"), std::nullopt) << names[i];
    }
    EXPECT_EQ(engine::EnumFromName<E>("redroot"), std::nullopt) << "case matters";
}

TEST(GardenNamesTest, SeedAndFruitKindsConvertExactlyBothWays) {
    ExpectNamesInOrder<Seed::Type>(std::array<std::string_view, 16>{
        "RedRoot", "YellowRoot", "Carrot", "Salad", "RedYellow", "RedOrange", "RedGreen", "YellowRed", "YellowOrange",
        "YellowGreen", "OrangeRed", "OrangeYellow", "OrangeGreen", "GreenRed", "GreenYellow", "GreenOrange"});
    ExpectNamesInOrder<FruitTree::Type>(std::array<std::string_view, 2>{"RedFruit", "YellowFruit"});
}

}  // namespace
