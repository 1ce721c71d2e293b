/*
 * Pins down the names of WorldManager's enumerations and their conversion to and from text. One
 * template runs the same checks for each enumeration, given its count and its first and last
 * names. Two further tests cover what that cannot see: equal names in different enumerations, and
 * the full order of the items.
 */
#include <gmock/gmock.h>

#include "core/world/WorldManagerNames.h"

namespace {

using WM = WorldManager;

// Every value converts to its name and back, the count is the one the world relies on, and no
// near-miss name converts to a value.
template <class E>
void ExpectExactNames(std::size_t count, std::string_view first, std::string_view last) {
    // A wrong count ends only this call, before the loop could run past the real values. The calls
    // for the other enumerations still follow.
    ASSERT_EQ(engine::EnumCount<E>(), count);
    EXPECT_EQ(engine::EnumName(static_cast<E>(0)), first);
    // Casting from 0 to count - 1 relies on values without gaps. With 11 scene names, value 10
    // must be the last, "TovrinHouse".
    EXPECT_EQ(engine::EnumName(static_cast<E>(count - 1)), last);
    for (std::size_t i = 0; i < count; ++i) {
        const E value = static_cast<E>(i);
        const std::string name(engine::EnumName(value));
        EXPECT_EQ(engine::EnumFromName<E>(name), value) << name;
        // For "Stage" the two near misses are "Stage " and "tage". This catches a conversion that
        // trims or matches only part of a name. It holds only while no name equals another one in
        // its enumeration without the first letter.
        EXPECT_EQ(engine::EnumFromName<E>(name + " "), std::nullopt) << name;
        EXPECT_EQ(engine::EnumFromName<E>(name.substr(1)), std::nullopt) << name;
    }
    // The value just past the end gives the text "not found". That text is no name itself, so
    // converting it back must fail too.
    EXPECT_EQ(engine::EnumName(static_cast<E>(count)), "not found");
    EXPECT_EQ(engine::EnumFromName<E>(""), std::nullopt);
    EXPECT_EQ(engine::EnumFromName<E>("not found"), std::nullopt);
}

// Adding or removing a value means changing its count here. Two middle names that trade places go
// unnoticed in this test, since only the ends are compared; for the items, the order test below
// catches that.
TEST(WorldManagerNamesTest, EveryEnumerationConvertsExactlyBothWays) {
    ExpectExactNames<WM::SceneNames>(11, "Stage", "TovrinHouse");
    ExpectExactNames<WM::TuftkinsNames>(8, "Lumsa", "Granpa");
    ExpectExactNames<WM::ToolName>(7, "Plant", "Mask");
    ExpectExactNames<WM::StorystarterName>(8, "Birdhouse", "SandSculpture");
    ExpectExactNames<WM::StandingObjects>(6, "Tufkin", "Bird");
    ExpectExactNames<WM::LayerNames>(8, "Background", "Default");
    ExpectExactNames<WM::CharacterInteractionTypes>(11, "sit", "bath");
    ExpectExactNames<WM::ObjectInteractionTypes>(7, "hold", "none");
    ExpectExactNames<WM::InteractionDirections>(4, "front", "back");
    ExpectExactNames<WM::InteractionOrientations>(3, "straight", "right");
    ExpectExactNames<WM::Items>(29, "trumpet", "mask");
    ExpectExactNames<WM::ItemOwners>(7, "unknown", "dolvik");
    ExpectExactNames<WM::InstrumentType>(3, "horns", "rattles");
    ExpectExactNames<WM::SoundOrder>(5, "first", "fifth");
    ExpectExactNames<WM::FoodType>(3, "pizzas", "eggs");
    ExpectExactNames<WM::Locations>(18, "Stage", "TovrinHousePlayground");
}

// Names shared by several enumerations keep each its own value, and case matters.
TEST(WorldManagerNamesTest, NamesResolveWithinTheirOwnEnumerationOnly) {
    // Holds plain numbers so that results from different enumeration types fit into one array.
    struct Case {
        std::optional<int> got;
        std::optional<int> expected;
    };
    // Turns a found value into its number and keeps "no value" as it is, so a failed conversion
    // never looks like value 0.
    const auto as = [](auto value) { return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt; };
    // "BraskoHouse" is 4 among the scenes but 7 among the locations, and "Mask" is 6 as a tool but
    // 5 as a storystarter. The items know only the lower-case "mask", 28. The standing objects
    // spell their first name "Tufkin", so "Tuftkin" finds nothing, while "WeeTuftkin" is spelt
    // with both letters.
    const Case cases[] = {
        {as(engine::EnumFromName<WM::SceneNames>("BraskoHouse")), 4},
        {as(engine::EnumFromName<WM::Locations>("BraskoHouse")), 7},
        {as(engine::EnumFromName<WM::Locations>("Garden")), 10},
        {as(engine::EnumFromName<WM::ToolName>("Mask")), 6},
        {as(engine::EnumFromName<WM::StorystarterName>("Mask")), 5},
        {as(engine::EnumFromName<WM::Items>("mask")), 28},
        {as(engine::EnumFromName<WM::Items>("Mask")), std::nullopt},
        {as(engine::EnumFromName<WM::InstrumentType>("strings")), 1},
        {as(engine::EnumFromName<WM::StandingObjects>("WeeTuftkin")), 4},
        {as(engine::EnumFromName<WM::StandingObjects>("Tuftkin")), std::nullopt},
        {as(engine::EnumFromName<WM::SceneNames>("StagePlayground")), std::nullopt},
        {as(engine::EnumFromName<WM::ItemOwners>("Lumsa")), std::nullopt},
    };
    // The index in the message counts from 0 and is the only hint to which entry failed.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// Saves and scenes name the items by these values: their order is fixed.
TEST(WorldManagerNamesTest, TheItemsComeInTheirFixedOrder) {
    // The position is the value: "trumpet" is 0, "horns" is 2 and "mask" is 28. Inserting a name
    // anywhere but at the end would shift each one after it, and existing saves would then point
    // to other items.
    const std::vector<std::string_view> expected = {
        "trumpet", "guitar", "horns",  "strings", "rattles",  "book",         "cup",       "bottle",
        "hammer",  "saw",    "screwtool", "spade", "watercan", "extinguisher", "telescope", "balloon",
        "toy",     "lamp",   "bowl",   "plant",   "wee",      "bird",         "food",      "fruit",
        "vegetable", "seed", "wood",   "lifesaver", "mask"};
    const auto& names = engine::EnumTraits<WM::Items>::names;
    // Compares the whole lists at once, so a missing or extra name fails as well as a swapped one.
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), expected);
}

}  // namespace
