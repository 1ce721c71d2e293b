/*
 * Checks the searches for components and objects: down through children, up through parents,
 * across all loaded scenes and by name, together with the order of their results and their
 * treatment of inactive objects. Most of the expectations are lists of marker labels, because the
 * labels show both which components were found and in what sequence. The last test follows a
 * single-instance component through a first claim, a rejected duplicate and the destruction of the
 * holder.
 */
#include <gmock/gmock.h>

#include "platform/scene/SingleInstance.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneTestKinds.h"

using ::testing::ElementsAre;
using test::Labels;
using test::Marker;

namespace {

// A manager in the usual shape: it claims the single instance in its creation call.
class Keeper : public engine::Component, public engine::SingleInstance<Keeper> {
protected:
    // The first claim makes this component the one Instance() returns. A later claim leaves that
    // as it is and has the claimant's own object destroyed.
    void Awake() override { ClaimInstance(this); }
};

class LookupTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        test::RegisterSceneTestKinds(registry);
        // Keeper exists only in these tests, so the shared registration above can't include it.
        registry.Register<Keeper>("Keeper");
    }
};

// Root has no marker; B is inactive; A carries two markers.
constexpr const char* kTree = R"({"objects": [
  {"name": "Root", "children": [
    {"name": "A", "components": [{"type": "Marker", "label": "a1"}, {"type": "Marker", "label": "a2"}],
     "children": [{"name": "A1", "components": [{"type": "Marker", "label": "a-1"}]}]},
    {"name": "B", "active": false, "components": [{"type": "Marker", "label": "b"}],
     "children": [{"name": "B1", "components": [{"type": "Marker", "label": "b-1"}]}]},
    {"name": "C", "components": [{"type": "Marker", "label": "c"}]}]}
]})";

TEST_F(LookupTest, ChildrenAreSearchedSelfFirstThenDepthFirstInSiblingOrder) {
    engine::Scene* scene = LoadSceneText("Tree", kTree);
    engine::Object& root = *scene->FindObject("Root");

    // Inactivity is inherited: B1's own switch is on, but b-1 is missing because its parent B is
    // off. Passing true, as in the next check, brings back both b and b-1 at their places in the
    // tree.
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>()), ElementsAre("a1", "a2", "a-1", "c"));
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>(true)), ElementsAre("a1", "a2", "a-1", "b", "b-1", "c"));
    EXPECT_EQ(scene->FindObject("A")->GetComponentInChildren<Marker>()->label, "a1");

    // The siblings start as A, B, C. Moving C to the front gives C, A, B, and giving B index 1
    // then makes it C, B, A, which is the order the searches must follow from here on.
    scene->FindObject("C")->transform().SetAsFirstSibling();
    scene->FindObject("B")->transform().SetSiblingIndex(1);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->label, "c");
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>(true)), ElementsAre("c", "b", "b-1", "a1", "a2", "a-1"));
    // The starting object gets no exception: an inactive B is not searched even for its own
    // marker.
    EXPECT_EQ(scene->FindObject("B")->GetComponentInChildren<Marker>(), nullptr) << "inactive, not asked for";
    EXPECT_EQ(scene->FindObject("B")->GetComponentInChildren<Marker>(true)->label, "b");
}

TEST_F(LookupTest, ParentsAreSearchedSelfFirstThenNearestFirst) {
    engine::Scene* scene = LoadSceneText("Chain", R"({"objects": [
      {"name": "Top", "components": [{"type": "Marker", "label": "top"}], "children": [
        {"name": "Middle", "components": [{"type": "Marker", "label": "middle"}], "children": [
          {"name": "Bare", "children": [
            {"name": "Bottom", "components": [{"type": "Marker", "label": "bottom"}]}]}]}]}
    ]})");
    EXPECT_EQ(scene->FindObject("Bottom")->GetComponentInParent<Marker>()->label, "bottom");
    EXPECT_EQ(scene->FindObject("Bare")->GetComponentInParent<Marker>()->label, "middle");

    // This makes Bare inactive as well, since it lies below Middle. The search limited to active
    // objects still starts from Bare, passes over Middle and ends at Top.
    scene->FindObject("Middle")->SetActive(false);
    EXPECT_EQ(scene->FindObject("Bare")->GetComponentInParent<Marker>(true)->label, "middle");
    EXPECT_EQ(scene->FindObject("Bare")->GetComponentInParent<Marker>(false)->label, "top");
}

TEST_F(LookupTest, FindObjectsOfTypeGoesThroughTheScenesInLoadOrder) {
    engine::Scene* first = LoadSceneText("First", R"({"objects": [
      {"name": "One", "components": [{"type": "Marker", "label": "one"}]},
      {"name": "Off", "active": false, "components": [{"type": "Marker", "label": "off"}]}]})");
    LoadSceneText("Second", R"({"objects": [{"name": "Two", "components": [{"type": "Marker", "label": "two"}]}]})");
    // Made last, but a member of the first scene once it is parented there.
    engine::Object* late = engine().CreateObject("Late", &first->FindObject("One")->transform());
    // The label is set in the callback, before the creation call, as in a scene file.
    late->AddComponent<Marker>([](Marker& m) { m.label = "late"; });

    EXPECT_THAT(Labels(engine().FindObjectsOfType<Marker>()), ElementsAre("one", "late", "two"));
    // Within a scene the order is that of creation, not of the tree: late is a child of One and
    // yet comes after off, which is older.
    EXPECT_THAT(Labels(engine().FindObjectsOfType<Marker>(true)), ElementsAre("one", "off", "late", "two"));
    EXPECT_EQ(engine().FindObjectOfType<Marker>()->label, "one");
}

TEST_F(LookupTest, FindObjectByNameSkipsInactiveObjectsInEveryScene) {
    LoadSceneText("First", R"({"objects": [{"name": "Twin", "active": false}]})");
    engine::Scene* second = LoadSceneText("Second", R"({"objects": [{"name": "Twin"}]})");

    // The first scene's Twin is inactive, so the search moves on to the second scene. A lookup on
    // the scene itself has no such filter.
    EXPECT_EQ(engine().FindObject("Twin"), second->FindObject("Twin"));
    EXPECT_EQ(engine().FindObject("Nobody"), nullptr);
}

TEST_F(LookupTest, PathNamesTheChainFromTheSceneRoot) {
    engine::Scene* scene = LoadSceneText("Tree", kTree);
    engine::Object& leaf = *scene->FindObject("A1");
    EXPECT_EQ(leaf.Path(), "Root/A/A1");
    // Without a parent the object becomes a root, so its path shrinks to its own name.
    leaf.transform().SetParent(nullptr);
    EXPECT_EQ(leaf.Path(), "A1");
}

TEST_F(LookupTest, TheFirstSingleInstanceStaysAndALaterDuplicateRemovesItsOwnObject) {
    LoadSceneText("First", R"({"objects": [{"name": "Original", "components": [{"type": "Keeper"}]}]})");
    // Held as a Ref because the object is destroyed further down, and a Ref can report that.
    engine::Ref<engine::Object> original = engine().FindObject("Original");
    ASSERT_EQ(Keeper::Instance(), original->GetComponent<Keeper>());

    LoadSceneText("Second", R"({"objects": [{"name": "Duplicate", "components": [{"type": "Keeper"}]}]})");
    // Scene lookups pass over an object on its way out, so take it from the scene's list.
    engine::Ref<engine::Object> duplicate = engine().scenes().GetSceneByName("Second")->objects().front().get();
    // The claim was refused while the scene loaded, but the object is only marked so far; the Step
    // below removes it.
    EXPECT_TRUE(duplicate->IsBeingDestroyed());
    EXPECT_EQ(Keeper::Instance(), original->GetComponent<Keeper>());
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Keeper::Instance(), original->GetComponent<Keeper>());

    // Destroying the holder must also clear the static instance, or Instance() would return a
    // dangling pointer, even in later tests.
    engine().Destroy(original);
    Step();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
