/*
 * Checks transform arithmetic, reparenting and sibling order. The first fixture loads a
 * three-level chain plus a free object, with turns and uneven scales chosen so that a step applied
 * in the wrong order changes the result. The second builds four children in code and runs one move
 * per parameter.
 */
#include <functional>

#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using ::testing::ElementsAreArray;

namespace {

// Turns go through floating-point arithmetic, so results are compared within a small margin
// instead of exactly.
constexpr float kTolerance = 1e-4f;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A parent turned a quarter and stretched along x, a child stretched along y, and a leaf.
constexpr const char* kChain = R"({"objects": [
  {"name": "Root", "position": [10, 0, 0], "rotation": 90, "scale": [2, 1, 1],
   "children": [{"name": "Mid", "position": [1, 0, 0], "scale": [1, 3, 1],
                 "children": [{"name": "Leaf", "position": [0, 1, 0], "rotation": 45}]}]},
  {"name": "Free", "position": [3, 4, 0], "rotation": 10}
]})";

class TransformTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = LoadSceneText("Chain", kChain);
    }
    // The name must exist in the chain scene, as the lookup result is dereferenced unchecked.
    engine::Transform& T(std::string_view name) { return scene_->FindObject(name)->transform(); }

private:
    engine::Scene* scene_ = nullptr;
};

TEST_F(TransformTest, WorldValuesComposeThroughRotationAndNonUniformScale) {
    // Leaf (0,1) -> Mid's scale (0,3) -> Mid's offset (1,3) -> Root's scale (2,3) -> quarter turn (-3,2) -> +(10,0).
    ExpectNear(T("Mid").position(), {10, 2, 0});
    ExpectNear(T("Leaf").position(), {7, 2, 0});
    // Rotations add up along the chain: 90 + 0 + 45 = 135.
    EXPECT_NEAR(T("Leaf").rotation(), 135, kTolerance);
    // Scales multiply per axis, (2, 1, 1) by (1, 3, 1) by (1, 1, 1); Leaf's own 45 degrees do not
    // mix the axes.
    ExpectNear(T("Leaf").lossyScale(), {2, 3, 1});
    ExpectNear(T("Leaf").InverseTransformPoint(T("Leaf").TransformPoint({0.5f, -2, 0})), {0.5f, -2, 0});

    T("Leaf").SetPosition({0, 0, 0});
    ExpectNear(T("Leaf").position(), {0, 0, 0});
    T("Leaf").SetRotation(-30);
    // The parents contribute 90, so a world rotation of -30 needs a local one of -30 - 90 = -120.
    EXPECT_NEAR(T("Leaf").localRotation(), -120, kTolerance);
}

TEST_F(TransformTest, SetParentKeepsTheWorldValuesByDefault) {
    engine::Transform& free = T("Free");
    free.SetParent(&T("Mid"));

    ExpectNear(free.position(), {3, 4, 0});
    EXPECT_NEAR(free.rotation(), 10, kTolerance);
    // Mid's world scale is (2, 3, 1), so a world scale of one means the local scale was divided to
    // (1/2, 1/3, 1).
    ExpectNear(free.lossyScale(), {1, 1, 1});
    ExpectNear(free.localPosition(), T("Mid").InverseTransformPoint({3, 4, 0}));

    free.SetParent(nullptr);
    // Without a parent, local and world values are the same, so the original numbers must return
    // after the round trip.
    ExpectNear(free.localPosition(), {3, 4, 0});
    EXPECT_NEAR(free.localRotation(), 10, kTolerance);
    ExpectNear(free.localScale(), {1, 1, 1});
}

TEST_F(TransformTest, SetParentCanKeepTheLocalValuesInstead) {
    engine::Transform& free = T("Free");
    free.SetParent(&T("Mid"), false);

    ExpectNear(free.localPosition(), {3, 4, 0});
    EXPECT_NEAR(free.localRotation(), 10, kTolerance);
    ExpectNear(free.localScale(), {1, 1, 1});
    // The unchanged local point now passes through the chain: (3, 4) -> Mid's scale (3, 12) ->
    // offset (4, 12) -> Root's scale (8, 12) -> quarter turn (-12, 8) -> (-2, 8).
    ExpectNear(free.position(), T("Mid").TransformPoint({3, 4, 0}));
    EXPECT_NEAR(free.rotation(), 100, kTolerance);
}

TEST_F(TransformTest, ParentingUnderItselfOrItsOwnDescendantIsRefused) {
    for (const char* below : {"Root", "Mid", "Leaf"}) {
        SCOPED_TRACE(below);
        // Cleared on each pass, so the count of 1 below belongs to this attempt alone.
        engine::Log::Clear();
        // Accepting any of these would close a loop in the hierarchy, and walking up the parents
        // would never end. A refusal must leave every link and the position as they were.
        T("Root").SetParent(&T(below));
        EXPECT_EQ(T("Root").parent(), nullptr);
        EXPECT_EQ(T("Mid").parent(), &T("Root"));
        EXPECT_EQ(T("Leaf").parent(), &T("Mid"));
        ExpectNear(T("Root").position(), {10, 0, 0});
        EXPECT_EQ(engine::Log::Count("Cannot parent Root"), 1);
    }
}

// One case: which child is moved, how, and the order expected afterwards. The name also becomes
// the suffix of the test name, so it must be unique and use only characters that GoogleTest
// accepts there.
struct SiblingMove {
    const char* name;
    const char* moved;
    std::function<void(engine::Transform&)> move;
    std::vector<std::string> expected;
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SiblingMove& move, std::ostream* out) { *out << move.name; }

class SiblingOrderTest : public test::EngineFixture, public ::testing::WithParamInterface<SiblingMove> {};

TEST_P(SiblingOrderTest, MovesAChildAndEverySiblingIndexFollows) {
    engine::Object* parent = engine().CreateObject("Parent");
    for (const char* name : {"A", "B", "C", "D"}) engine().CreateObject(name, &parent->transform());
    const SiblingMove& move = GetParam();

    move.move(*parent->transform().Find(move.moved));

    std::vector<std::string> order;
    for (engine::Transform* child : parent->transform().children()) {
        // The index a child reports must match its place in the list, for the moved child and for
        // those that shifted.
        EXPECT_EQ(child->GetSiblingIndex(), static_cast<int>(order.size()));
        order.push_back(child->object().name());
    }
    EXPECT_THAT(order, ElementsAreArray(move.expected));
}

// An index means the place after the move: taking A out of A B C D leaves B C D, and putting it in
// at 2 gives B C A D. Indexes outside the range are clamped, so 99 means last and -5 means first.
INSTANTIATE_TEST_SUITE_P(
    Moves, SiblingOrderTest,
    ::testing::Values(
        SiblingMove{"FirstFromThird", "C", [](engine::Transform& t) { t.SetAsFirstSibling(); }, {"C", "A", "B", "D"}},
        SiblingMove{"LastFromSecond", "B", [](engine::Transform& t) { t.SetAsLastSibling(); }, {"A", "C", "D", "B"}},
        SiblingMove{"ForwardToIndex", "A", [](engine::Transform& t) { t.SetSiblingIndex(2); }, {"B", "C", "A", "D"}},
        SiblingMove{"BackToIndex", "D", [](engine::Transform& t) { t.SetSiblingIndex(1); }, {"A", "D", "B", "C"}},
        SiblingMove{"PastTheEndIsLast", "A", [](engine::Transform& t) { t.SetSiblingIndex(99); }, {"B", "C", "D", "A"}},
        SiblingMove{"BeforeTheStartIsFirst", "C", [](engine::Transform& t) { t.SetSiblingIndex(-5); },
                    {"C", "A", "B", "D"}}),
    [](const ::testing::TestParamInfo<SiblingMove>& info) { return std::string(info.param.name); });

}  // namespace
