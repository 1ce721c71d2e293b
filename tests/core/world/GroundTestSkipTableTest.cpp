/*
 * Spells out, as a table, which kinds of object may stand on which type of area. Each row names a
 * kind, an area type and a rule, and the test tries the row with the four combinations of the
 * indoor and bath flags. Allows turns rule and flags into the expected answer, which is compared
 * with the ground test and with the recorded placement. A new area type or kind needs its own rows
 * here, as nothing derives them.
 */
#include <gmock/gmock.h>

#include "tests/core/world/AreaFixture.h"

namespace {

// When an object of a kind, alone over one area of a type, stands there.
enum class Rule { Always, Never, NeedsInside, NeedsInsideAndBath };

struct SkipCase {
    const char* kind;
    const char* areaType;
    Rule rule;
};

void PrintTo(const SkipCase& row, std::ostream* out) { *out << row.kind << " on " << row.areaType; }

// Gives the expected result independently of the code under test. For NeedsInsideAndBath only one
// of the four flag combinations yields true, for NeedsInside two, whatever the bath flag says.
bool Allows(Rule rule, bool canGoInside, bool canGoInBath) {
    switch (rule) {
        case Rule::Always: return true;
        case Rule::Never: return false;
        case Rule::NeedsInside: return canGoInside;
        case Rule::NeedsInsideAndBath: return canGoInside && canGoInBath;
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return false;
}

class GroundTestSkipTable : public test::AreaFixture, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(GroundTestSkipTable, AnObjectStandsOnlyOnAreasItsKindAndFlagsAllow) {
    const SkipCase& row = GetParam();
    // One area alone, holding both points, means that a refusal can only come from the kind, the
    // type or the flags, not from the count.
    LoadAreas({.areas = BoxArea("Area", row.areaType, {0, 0}, {4, 2}),
               .roots = PropAt("Crate", row.kind, {0, 0}, {{-1, 0}, {1, 0}})});
    RaiseAllDataLoaded();
    test::TestDraggable& crate = Prop("Crate");
    for (const bool canGoInside : {true, false})
        for (const bool canGoInBath : {true, false}) {
            // Four rounds share one test, so the trace tells which flags a failure belongs to.
            SCOPED_TRACE(::testing::Message() << "canGoInside " << canGoInside << ", canGoInBath " << canGoInBath);
            crate.canGoInside = canGoInside;
            crate.canGoInBath = canGoInBath;
            // The same crate goes through the four rounds. Without the reset, a round that should
            // refuse would still see the area recorded by an earlier one.
            crate.placedIn = nullptr;
            const bool expected = Allows(row.rule, canGoInside, canGoInBath);
            EXPECT_EQ(crate.HasHitGround(), expected);
            // A refused area must not be recorded either, so the pointer is checked in both
            // outcomes.
            EXPECT_EQ(crate.placedIn, expected ? &Get<StandingArea>("Area") : nullptr);
        }
}

// One-letter names keep the table below readable as a grid of kinds and area types.
constexpr Rule A = Rule::Always, N = Rule::Never, I = Rule::NeedsInside, B = Rule::NeedsInsideAndBath;

INSTANTIATE_TEST_SUITE_P(
    KindsByAreaType, GroundTestSkipTable,
    ::testing::Values(SkipCase{"Movable", "CommonGround", A}, SkipCase{"Movable", "Water", A},
                      SkipCase{"Movable", "CommonHouseFloor", I}, SkipCase{"Movable", "CharactersHouseStand", N},
                      SkipCase{"Movable", "ItemsHouseStand", I}, SkipCase{"Movable", "WeeTuftkinsHouseStand", N},
                      SkipCase{"Movable", "WeeTuftkinsRestArea", N}, SkipCase{"Movable", "BathArea", B},
                      SkipCase{"Tufkin", "CommonGround", A}, SkipCase{"Tufkin", "Water", A},
                      SkipCase{"Tufkin", "CommonHouseFloor", I}, SkipCase{"Tufkin", "CharactersHouseStand", I},
                      SkipCase{"Tufkin", "ItemsHouseStand", N}, SkipCase{"Tufkin", "WeeTuftkinsHouseStand", N},
                      SkipCase{"Tufkin", "WeeTuftkinsRestArea", N}, SkipCase{"Tufkin", "BathArea", B},
                      SkipCase{"WeeTuftkin", "CommonGround", A}, SkipCase{"WeeTuftkin", "Water", A},
                      SkipCase{"WeeTuftkin", "CommonHouseFloor", I}, SkipCase{"WeeTuftkin", "CharactersHouseStand", I},
                      SkipCase{"WeeTuftkin", "ItemsHouseStand", I}, SkipCase{"WeeTuftkin", "WeeTuftkinsHouseStand", I},
                      SkipCase{"WeeTuftkin", "WeeTuftkinsRestArea", I}, SkipCase{"WeeTuftkin", "BathArea", B},
                      // Every kind but props and characters is treated as a small character.
                      SkipCase{"Bird", "CharactersHouseStand", I}, SkipCase{"Bird", "WeeTuftkinsRestArea", I}),
    [](const ::testing::TestParamInfo<SkipCase>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, hence a
        // joined form such as "MovableOnWater".
        return std::string(info.param.kind) + "On" + info.param.areaType;
    });

}  // namespace
