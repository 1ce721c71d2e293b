/*
 * Checks how a Playground finds its surroundings at load: the SceneCommander above it, a
 * DraggablesManager below it and the standing areas below it. One test loads a full hierarchy and
 * reads the links. The parameterised one builds a small scene from three switches, leaves links
 * out and compares the whole error log with the row's list.
 */
#include <gmock/gmock.h>

#include "core/world/Playground.h"
#include "core/world/SceneCommander.h"
#include "tests/core/world/AreaFixture.h"

namespace {

using test::AreaFixture;
using SceneAreaCreation = AreaFixture;

TEST_F(SceneAreaCreation, ASceneAreaLinksItsCommanderTheFirstRegistryAndEveryAreaBelow) {
    // The areas differ on purpose: "Sand" lies directly in the scene area, "Pier" one level deeper
    // and "Jetty" is inactive. "DockRegistry" is a second registry, which must not be taken in
    // place of the lake's.
    LoadAreas({.areas = BoxArea("Sand", "CommonGround", {0, 0}, {1, 1}) + R"(, {"name": "Dock", "children": [)" +
                        BoxArea("Pier", "Water", {0, 0}, {1, 1}) +
                        R"(, {"name": "DockRegistry", "components": [{"type": "DraggablesManager"}]}]}, )" +
                        Inactive(BoxArea("Jetty", "Water", {0, 0}, {1, 1}))});
    Playground& lakeside = Get<Playground>("Lakeside");

    EXPECT_EQ(lakeside.scriptSceneCommander(), &Get<SceneCommander>("LakePart"));
    EXPECT_EQ(lakeside.dragablesHolder(), &LakeRegistry());
    std::vector<StandingArea*> areas;
    for (const engine::Ref<StandingArea>& area : lakeside.standingAreas()) areas.push_back(area.Get());
    // ElementsAre also fixes the order, which follows the hierarchy from top to bottom. The
    // inactive area is linked like the others.
    EXPECT_THAT(areas, ::testing::ElementsAre(&Get<StandingArea>("Sand"), &Get<StandingArea>("Pier"),
                                              &Get<StandingArea>("Jetty")));
    for (StandingArea* area : areas) EXPECT_EQ(area->parentSceneArea.Get(), &lakeside) << area->name();
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

// The part "MeadowPart" holds the scene area "Meadow"; each row leaves some of its links out.
struct LinksCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* description;
    bool withCommander;
    bool withRegistry;
    bool withArea;
    // The complete log in the order of the checks; empty means that nothing may be logged.
    std::vector<std::string> errors;
};

// Makes a failing row print its description in place of the struct's raw bytes.
void PrintTo(const LinksCase& row, std::ostream* out) { *out << row.description; }

std::string MeadowScene(const LinksCase& row) {
    const std::string commander = row.withCommander ? R"({"type": "SceneCommander", "sceneName": "Garden"})" : "";
    std::string children;
    if (row.withRegistry) children = R"({"name": "Registry", "components": [{"type": "DraggablesManager"}]})";
    // The comma is added only when a registry stands before the area; otherwise the scene text
    // would not be valid JSON.
    if (row.withArea)
        children += (children.empty() ? "" : ", ") + AreaFixture::BoxArea("Grass", "CommonGround", {0, 0}, {1, 1});
    return R"({"objects": [{"name": "MeadowPart", "components": [)" + commander +
           R"(], "children": [{"name": "Meadow", "components": [{"type": "Playground"}], "children": [)" + children +
           "]}]}]}";
}

class SceneAreaLinks : public AreaFixture, public ::testing::WithParamInterface<LinksCase> {};

TEST_P(SceneAreaLinks, EachMissingLinkIsLoggedWithThePartsName) {
    LoadSceneText("Meadow", MeadowScene(GetParam()));
    EXPECT_EQ(Errors(), GetParam().errors);
}

const std::string kNoCommander = "Scene area script should be placed below ScriptCommander in hierarchy";

// "Garden" in the messages comes from the commander's sceneName. Without a commander that piece is
// empty, so "Garden_Meadow_MeadowPart" becomes "_Meadow_MeadowPart". The last row expects all
// three errors, so one missing link must not end the checks.
INSTANTIATE_TEST_SUITE_P(
    Rows, SceneAreaLinks,
    ::testing::Values(
        LinksCase{"Complete", true, true, true, {}},
        LinksCase{"NoCommander", false, true, true, {kNoCommander}},
        LinksCase{"NoRegistry", true, false, true,
                  {"There should be DraggablesManager script below Scene area script Garden_Meadow_MeadowPart"}},
        LinksCase{"NoArea", true, true, false, {"There needs to be at least one StandingArea script in Scene areaGarden"}},
        LinksCase{"NothingLeavesThePartsNameOut", false, false, false,
                  {kNoCommander, "There should be DraggablesManager script below Scene area script _Meadow_MeadowPart",
                   "There needs to be at least one StandingArea script in Scene area"}}),
    [](const ::testing::TestParamInfo<LinksCase>& info) { return info.param.description; });

}  // namespace
