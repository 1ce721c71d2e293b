/*
 * Exercises the 2D physics queries: points, overlaps with a filter, screen rays, touching, the
 * layer matrix and polygon paths. Many tests share a stack of colliders over the origin that
 * differ in layer and trigger flag, and compare the names that come back, order included. World
 * queries answer from the last physics step, while touching and a collider's own point test are
 * asked straight after a change without one. Tests therefore step only where the world has to
 * catch up, and leaving a step out is often the very thing being checked.
 */
#include <array>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/PhysicsLayers.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::LayerMask;
using engine::Physics2D;

// Keeps the order of the input, which lets the tests check ordering by name. The pointers must not
// be null, so callers pass only the filled part of a result buffer.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (Collider2D* c : colliders) names.push_back(c->object().name());
    return names;
}

// Four colliders over the origin on different layers, one of them a trigger, and one far away.
constexpr const char* kStack = R"(
  {"name": "Solid", "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
  {"name": "Trigger", "layer": "Holder", "components": [{"type": "CircleCollider2D", "radius": 1, "isTrigger": true}]},
  {"name": "Holder", "layer": "Holder", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"name": "Interface", "layer": "UI", "components": [{"type": "PolygonCollider2D", "paths": [[[-1,-1],[1,-1],[0,1]]]}]},
  {"name": "Far", "layer": "Holder", "position": [9, 9], "components": [{"type": "BoxCollider2D"}]},
  {"name": "Probe", "layer": "Tuftkin", "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true}]})";

// Starts each test with the stack loaded and one step run, so that the world queries can see it.
class QueryTest : public test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        LoadObjects(kStack);
        PhysicsStep();
    }
};

// Layer names, read into a mask only once the engine has loaded the layer settings.
using LayerNames = std::vector<std::string_view>;

// Ors the bits of the named layers together. An empty list gives 0, which selects no layer, so
// callers have to handle "no restriction" before calling this.
int MaskOf(const LayerNames& names) {
    int mask = 0;
    for (std::string_view name : names) mask |= LayerMask::GetMask({name});
    return mask;
}

struct MaskCase {
    const char* name;
    LayerNames layers;  // empty: every layer
    // Names in the order of creation, not of distance or layer.
    std::vector<std::string> expected;
};

class PointMaskTest : public QueryTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(PointMaskTest, PointQueriesKeepTheMaskedLayersInCreationOrderWithTriggers) {
    const MaskCase& c = GetParam();
    // An empty list stands for no restriction here, so it must not reach MaskOf, whose 0 would
    // shut out every collider.
    const int mask = c.layers.empty() ? Physics2D::AllLayers : MaskOf(c.layers);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, mask)), c.expected);
    Collider2D* first = Physics2D::OverlapPoint({0, 0}, mask);
    // The single query has to return the first entry of the full list. Null and an empty list both
    // become an empty string, so the case without hits goes through the same comparison.
    EXPECT_EQ(first ? first->object().name() : "", c.expected.empty() ? "" : c.expected.front());
}

// "Far" shares the "Holder" layer but sits at (9, 9), so its absence from the holder case shows
// that position counts as well as the mask. No object in the stack is on "Water", which gives the
// case with no hits.
INSTANTIATE_TEST_SUITE_P(
    Masks, PointMaskTest,
    ::testing::Values(MaskCase{"everything", {}, {"Solid", "Trigger", "Holder", "Interface", "Probe"}},
                      MaskCase{"holder", {"Holder"}, {"Trigger", "Holder"}},
                      MaskCase{"interface_and_default", {"UI", "Default"}, {"Solid", "Interface"}},
                      MaskCase{"tuftkin", {"Tuftkin"}, {"Probe"}},
                      MaskCase{"empty_layer", {"Water"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FilterCase {
    const char* name;
    bool useTriggers;
    LayerNames layers;  // empty: no layer mask
    std::vector<std::string> expected;

    // Built when the test runs rather than stored in the case, because turning names into a mask
    // needs the loaded layer settings. With an empty list the layer mask is left unset, instead of
    // being set to 0.
    ContactFilter2D filter() const {
        ContactFilter2D f;
        f.useTriggers = useTriggers;
        if (!layers.empty()) f.SetLayerMask({MaskOf(layers)});
        return f;
    }
};

class OverlapFilterTest : public QueryTest, public ::testing::WithParamInterface<FilterCase> {};

// The asking collider is itself a trigger on "Tuftkin": neither its flag nor its layer matters.
TEST_P(OverlapFilterTest, OverlapColliderReportsWhatTheFilterLetsThroughInCreationOrder) {
    const FilterCase& c = GetParam();
    // Ten slots are more than the stack can fill, so the buffer never cuts a result short here.
    std::array<Collider2D*, 10> results{};
    const int count = Get<Collider2D>("Probe").OverlapCollider(c.filter(), results);
    // Only the first count slots were written; the rest are still null and would be dereferenced
    // by Names.
    EXPECT_EQ(Names({results.begin(), results.begin() + count}), c.expected);
}

// "Probe" is the sole collider on its layer, so the empty result of the last case shows that a
// collider does not report itself. "Far" is missing throughout because it does not overlap the
// probe.
INSTANTIATE_TEST_SUITE_P(
    Filters, OverlapFilterTest,
    ::testing::Values(FilterCase{"default_leaves_triggers_out", false, {}, {"Solid", "Holder", "Interface"}},
                      FilterCase{"triggers_too", true, {}, {"Solid", "Trigger", "Holder", "Interface"}},
                      FilterCase{"holder_without_triggers", false, {"Holder"}, {"Holder"}},
                      FilterCase{"holder_with_triggers", true, {"Holder"}, {"Trigger", "Holder"}},
                      FilterCase{"interface", true, {"UI"}, {"Interface"}},
                      FilterCase{"own_layer_only", true, {"Tuftkin"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Four colliders overlap the probe, but the return value is the number written, not the number
// found: 2 for a buffer of two, and 0 for an empty one.
TEST_F(QueryTest, OverlapColliderFillsAtMostTheBufferFromTheFront) {
    std::array<Collider2D*, 2> results{};
    EXPECT_EQ(Get<Collider2D>("Probe").OverlapCollider(ContactFilter2D::NoFilter(), results), 2);
    EXPECT_THAT(Names({results.begin(), results.end()}), ElementsAre("Solid", "Trigger"));
    EXPECT_EQ(Get<Collider2D>("Probe").OverlapCollider(ContactFilter2D::NoFilter(), std::span<Collider2D*>{}), 0);
}

TEST_F(QueryTest, WorldQueriesSeeAMovedColliderFromTheNextPhysicsStep) {
    Find("Far").transform().SetPosition({0.2f, 0, 0});
    // The transform has already moved, yet the world still finds the collider in its old place
    // because no step has run since.
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({9, 9}, LayerMask::GetMask({"Holder"}))), ElementsAre("Far"));
    PhysicsStep();
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({9, 9})), IsEmpty());
    // "Far" now covers the origin and comes last, since moving a collider does not change its
    // place in the creation order.
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0}, LayerMask::GetMask({"Holder"}))),
                ElementsAre("Trigger", "Holder", "Far"));
}

// No step is run after the changes. Unlike a move, disabling a component or deactivating its
// object takes effect in the world queries immediately.
TEST_F(QueryTest, DisabledCollidersLeaveTheQueriesAtOnce) {
    Get<Collider2D>("Solid").SetEnabled(false);
    Find("Holder").SetActive(false);
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Trigger", "Interface", "Probe"));
}

// "Back" is created before "Front", so finding "Front" first proves that these hits are sorted by
// distance, unlike the point queries.
TEST_F(QueryTest, ScreenPointHitsEveryColliderUnderItNearestToTheCameraFirst) {
    LoadObjects(R"(
      {"name": "Main Camera", "tag": "MainCamera", "position": [10, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Back", "position": [11, 0, 0], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Front", "position": [11, 0, -2], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Beside", "position": [13, 0, 0], "components": [{"type": "BoxCollider2D"}]})");
    PhysicsStep();
    // The camera shows 5 units above and below its centre, so the screen height spans 10 units and
    // a tenth of it is one unit. The camera stands at x = 10, which makes the pixel below point at
    // x = 11; "Beside" is centred at 13 and is missed.
    const auto& screen = engine().screen();
    // One world unit right of the screen centre: world (11, 0).
    const engine::Vector2 pixel{screen.width / 2.0f + screen.height / 10.0f, screen.height / 2.0f};
    const auto hits = Physics2D::RaycastScreenPointAll(Get<engine::Camera>("Main Camera"), pixel);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object().name(), "Front");
    EXPECT_EQ(hits[1].collider->object().name(), "Back");
    EXPECT_NEAR(hits[0].point.x, 11, 1e-4);
    // Measured along z from the camera: -2 - (-10) = 8. "Back" would be at 10.
    EXPECT_NEAR(hits[0].distance, 8, 1e-4);
    // The same pixel with a mask that none of these boxes is on must give no hits.
    EXPECT_TRUE(Physics2D::RaycastScreenPointAll(Get<engine::Camera>("Main Camera"), pixel, LayerMask::GetMask({"UI"})).empty());
}

// Has no scene of its own; each test loads the shapes it needs.
class TouchingTest : public test::PhysicsTest {};

struct TouchCase {
    const char* name;
    // The x position of the second box. Both boxes are one unit wide and the first is centred on
    // 0, so they share an edge at exactly 1.
    float secondX;
    bool touching;
};

class TouchingDistanceTest : public TouchingTest, public ::testing::WithParamInterface<TouchCase> {};

// No skin around the shapes: boxes that share an edge touch, a hundredth apart they do not.
TEST_P(TouchingDistanceTest, TouchingMeansSharingAtLeastABoundary) {
    LoadObjects(R"({"name": "A", "components": [{"type": "BoxCollider2D"}]},
                   {"name": "B", "components": [{"type": "BoxCollider2D"}]})");
    // The 0.3 shift in y makes the boxes share part of an edge and not whole corners. No physics
    // step follows, so both questions below must be answered from the current transforms.
    Find("B").transform().SetPosition({GetParam().secondX, 0.3f, 0});
    EXPECT_EQ(Get<Collider2D>("A").IsTouching(Get<Collider2D>("B")), GetParam().touching);
    EXPECT_EQ(Get<Collider2D>("A").IsTouchingLayers(), GetParam().touching);
}

INSTANTIATE_TEST_SUITE_P(Distances, TouchingDistanceTest,
                         ::testing::Values(TouchCase{"overlapping", 0.5f, true}, TouchCase{"sharing_an_edge", 1, true},
                                           TouchCase{"a_hundredth_apart", 1.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The top of the box is at y = 0.5. "Thin" passes 0.1 above it and has no radius, so it misses;
// "Thick" lies at the same height, but its radius of 0.15 reaches down to 0.45. "Across" runs
// through the inside of the box and touches without any radius.
TEST_F(TouchingTest, AnEdgeTouchesOnlyWithinItsRadius) {
    LoadObjects(R"({"name": "Box", "components": [{"type": "BoxCollider2D"}]},
                   {"name": "Thin", "components": [{"type": "EdgeCollider2D", "points": [[-2, 0.6], [0, 0.6], [2, 0.7]]}]},
                   {"name": "Thick", "components": [{"type": "EdgeCollider2D", "points": [[-2, 0.6], [2, 0.6]], "edgeRadius": 0.15}]},
                   {"name": "Across", "components": [{"type": "EdgeCollider2D", "points": [[-2, 0.2], [2, 0.2]]}]})");
    EXPECT_FALSE(Get<Collider2D>("Box").IsTouching(Get<Collider2D>("Thin")));
    EXPECT_TRUE(Get<Collider2D>("Box").IsTouching(Get<Collider2D>("Thick")));
    EXPECT_TRUE(Get<Collider2D>("Box").IsTouching(Get<Collider2D>("Across")));
}

// Both boxes are centred on the origin, so nothing but the layer matrix can keep them from
// touching.
TEST_F(TouchingTest, LayersThatDoNotMeetNeverTouchButStillOverlapInQueries) {
    LoadObjects(R"({"name": "A", "layer": "Holder", "components": [{"type": "BoxCollider2D"}]},
                   {"name": "B", "layer": "UI", "components": [{"type": "BoxCollider2D"}]})");
    auto* world = engine().GetService<engine::PhysicsWorld>();
    world->layerMatrix().SetMeet(engine::PhysicsLayers::NameToLayer("Holder"), engine::PhysicsLayers::NameToLayer("UI"), false);
    EXPECT_FALSE(Get<Collider2D>("A").IsTouching(Get<Collider2D>("B")));
    EXPECT_FALSE(Get<Collider2D>("A").IsTouchingLayers(LayerMask::GetMask({"UI"})));
    // Asked with the layers the other way round from SetMeet, since a pair has no direction.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(engine::PhysicsLayers::NameToLayer("UI"),
                                                   engine::PhysicsLayers::NameToLayer("Holder")));
    std::array<Collider2D*, 4> results{};
    // Overlap queries do not consult the matrix, so A still finds B.
    EXPECT_EQ(Get<Collider2D>("A").OverlapCollider(ContactFilter2D{}, results), 1);
}

TEST(LayerCollisionMatrixTest, SettingsFileListsPairsThatDoNotMeetByName) {
    const auto file = std::filesystem::temp_directory_path() / "tuftkins-layer-matrix-test.json";
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before Load reads it.
    std::ofstream(file) << R"({"layers": [], "layerPairsThatDoNotMeet": [["Holder", "UI"], ["Fire", "Fire"], ["Nowhere", "UI"], "bad"]})";
    engine::Log::SetEcho(false);
    // The log is shared, so it is cleared to let the count at the end cover this load alone.
    engine::Log::Clear();
    engine::LayerCollisionMatrix matrix;
    matrix.Load(file);
    std::filesystem::remove(file);
    const auto layer = [](const char* name) { return engine::PhysicsLayers::NameToLayer(name); };
    // The file lists this pair as "Holder" then "UI"; asking in reverse must give the same answer.
    EXPECT_FALSE(matrix.Meet(layer("UI"), layer("Holder")));
    EXPECT_FALSE(matrix.Meet(layer("Fire"), layer("Fire")));
    EXPECT_TRUE(matrix.Meet(layer("Fire"), layer("Holder")));
    // A layer named in a listed pair still meets itself unless that is listed too, as it is for
    // "Fire".
    EXPECT_TRUE(matrix.Meet(layer("UI"), layer("UI")));
    // Two entries are skipped: the pair with the unknown layer "Nowhere", and "bad", which is not
    // a pair at all.
    EXPECT_EQ(engine::Log::Count("Skipping layer pair"), 2);
}

class PolygonPathTest : public test::PhysicsTest {};

TEST_F(PolygonPathTest, DegeneratePathIsSkippedWithAWarningAndTheOthersStillCount) {
    LoadObjects(R"({"name": "Shape", "components": [{"type": "PolygonCollider2D",
                     "paths": [[[0,0],[1,1],[2,2]], [[0,0],[1,0],[1,1],[0,1]]]}]})");
    auto& polygon = Get<engine::PolygonCollider2D>("Shape");
    EXPECT_TRUE(polygon.OverlapPoint({0.5f, 0.5f}));
    // The skipped path, whose points all lie on one line, still counts, so the indices of the
    // other paths do not shift.
    EXPECT_EQ(polygon.pathCount(), 2);
    EXPECT_TRUE(engine::Log::Contains("PolygonCollider2D on Shape: path 0 is degenerate and is skipped"));
}

TEST_F(PolygonPathTest, PathsAreRebuiltFromTheSpriteOutlines) {
    LoadObjects(R"({"name": "Shape", "components": [{"type": "PolygonCollider2D", "paths": [[[0,0],[1,0],[1,1],[0,1]]]}]})");
    auto& polygon = Get<engine::PolygonCollider2D>("Shape");
    engine::Sprite sprite;
    // The first outline has a notch down to (5, 1), so (5, 1.5) is outside while (4.2, 1.5) is in
    // the left arm, below the slope that is at 1.8 there. The second is a triangle well away from
    // it, which shows that both outlines are taken.
    sprite.physicsShapes = {{{4, 0}, {6, 0}, {6, 2}, {5, 1}, {4, 2}}, {{-3, -3}, {-2, -3}, {-2, -2}}};
    polygon.SetPathsFromSprite(sprite);
    EXPECT_EQ(polygon.pathCount(), 2);
    // The unit square from the scene text must be gone: the sprite's outlines replace the old
    // paths and are not added to them.
    EXPECT_FALSE(polygon.OverlapPoint({0.5f, 0.5f}));
    EXPECT_TRUE(polygon.OverlapPoint({4.2f, 1.5f}));
    EXPECT_FALSE(polygon.OverlapPoint({5, 1.5f}));
    EXPECT_TRUE(polygon.OverlapPoint({-2.2f, -2.7f}));
}

TEST_F(PolygonPathTest, SetPathReplacesOnePathAndGrowsTheCount) {
    LoadObjects(R"({"name": "Shape", "components": [{"type": "PolygonCollider2D"}]})");
    auto& polygon = Get<engine::PolygonCollider2D>("Shape");
    EXPECT_EQ(polygon.pathCount(), 0);
    EXPECT_FALSE(polygon.OverlapPoint({0, 0}));
    // Setting index 1 on a polygon without paths grows the count to 2 and leaves path 0 empty,
    // which does not stop path 1 from working.
    polygon.SetPath(1, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(polygon.pathCount(), 2);
    EXPECT_TRUE(polygon.OverlapPoint({0.2f, 0.2f}));
    polygon.SetPath(1, {{5, 5}, {6, 5}, {5, 6}});
    // The new triangle replaces the old one at the same index, so a point only the old one held is
    // now outside.
    EXPECT_FALSE(polygon.OverlapPoint({0.2f, 0.2f}));
    EXPECT_TRUE(polygon.OverlapPoint({5.2f, 5.2f}));
}

}  // namespace
