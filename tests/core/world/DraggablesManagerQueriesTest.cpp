/*
 * Checks which draggables a registry lists and in what order, both after it has collected them
 * from the scene and after objects were brought in or out. The scenes are built as JSON text, in
 * which a helper can turn a test draggable into a real Tuftkin component. GetTuftkins and
 * GetWeeTuftkins are expected to be filtered views that keep the order of GetDraggables.
 */
#include <gmock/gmock.h>

#include "characters/Tuftkin.h"
#include "tests/core/world/AreaFixture.h"

namespace {

using test::AreaFixture;
using DraggablesManagerQueries = AreaFixture;
using ::testing::ElementsAre;

std::string Registered(const std::string& name, const std::string& kind) {
    return AreaFixture::PropAt(name, kind, {0, 0}, {{0, 0}}, "", AreaFixture::kRegistryPath);
}

// The same draggable made a character.
std::string AsCharacter(std::string propJson) {
    // This text must match what PropAt writes, spaces included. On a miss, find returns npos and
    // replace throws std::out_of_range, so a changed format shows up at once.
    const std::string testKind = R"("type": "TestDraggable")";
    return propJson.replace(propJson.find(testKind), testKind.size(), R"("type": "Tuftkin")");
}

TEST_F(DraggablesManagerQueries, CharactersAndSmallCharactersComeInRegistrationOrder) {
    LoadAreas({.registered = Registered("Wee1", "WeeTuftkin") + ", " + AsCharacter(Registered("Lumsa", "Tufkin")) +
                             ", " + Registered("Crate", "Movable") + ", " + Registered("Wee2", "WeeTuftkin"),
               .roots = AsCharacter(PropAt("Tovrin", "Tufkin", {0, 0}, {{0, 0}}))});
    Tuftkin& lumsa = Get<Tuftkin>("Lumsa");
    Tuftkin& tovrin = Get<Tuftkin>("Tovrin");
    DraggablesManager& registry = LakeRegistry();

    registry.BringObjectIn(tovrin);
    // Lumsa leaves and comes back, so it is listed last.
    registry.BringObjectOut(lumsa);
    // Loading gives Wee1, Lumsa, Crate, Wee2; Tovrin is then appended, and Lumsa's return puts her
    // behind him.
    registry.BringObjectIn(lumsa);

    EXPECT_THAT(registry.GetTuftkins(), ElementsAre(&tovrin, &lumsa));
    // The small characters are plain TestDraggables here, so it is their kind and not a component
    // type that puts them in this list.
    EXPECT_THAT(registry.GetWeeTuftkins(), ElementsAre(&Prop("Wee1"), &Prop("Wee2")));
    EXPECT_THAT(registry.GetDraggables(),
                ElementsAre(&Prop("Wee1"), &Prop("Crate"), &Prop("Wee2"), &tovrin, &lumsa));
}

TEST_F(DraggablesManagerQueries, ARegistryCollectsTheActiveDraggablesBelowItOnce) {
    LoadAreas({.registered = Registered("Crate", "Movable") + ", " + Inactive(Registered("Sleeper", "Movable")) +
                             R"(, {"name": "Shelf", "children": [)" +
                             PropAt("Jar", "Movable", {0, 0}, {{0, 0}}, "", std::string(kRegistryPath) + "/Shelf") +
                             "]}",
               .roots = PropAt("Stray", "Movable", {0, 0}, {{0, 0}})});
    DraggablesManager& registry = LakeRegistry();

    // Sleeper is missing because it is inactive, while Jar counts although it hangs one level
    // deeper, under Shelf. Stray is a root outside the registry and stays without one.
    EXPECT_THAT(registry.GetDraggables(), ElementsAre(&Prop("Crate"), &Prop("Jar")));
    EXPECT_EQ(Prop("Crate").scriptDraggablesManager.Get(), &registry);
    EXPECT_EQ(Prop("Jar").scriptDraggablesManager.Get(), &registry);
    EXPECT_EQ(Prop("Stray").scriptDraggablesManager.Get(), nullptr);

    // Crate was collected on loading, so bringing it in must neither double its entry nor move it
    // behind Jar.
    registry.BringObjectIn(Prop("Crate"));
    EXPECT_THAT(registry.GetDraggables(), ElementsAre(&Prop("Crate"), &Prop("Jar")));
}

}  // namespace
