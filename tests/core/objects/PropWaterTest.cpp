// Props dropped into water: the splash, floating or sinking, and rocking.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/objects/MovableObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"
#include "tests/core/objects/PropFixture.h"

namespace {

using test::Prop;
using test::PropWorld;

class PropWaterTest : public test::PropFixture {
protected:
    // Splashes are told from the other animators in the scene by object name. The tests count on a
    // splash that is no longer showing being absent from this list, so an empty result after a
    // wait means that it was put away.
    std::vector<engine::Vector2> ShownSplashes() {
        std::vector<engine::Vector2> shown;
        for (engine::Animator* splash : engine().FindObjectsOfType<engine::Animator>())
            if (splash->name() == "SplashAnimation") shown.push_back(At(*splash));
        return shown;
    }
};

// One row of the table: the first fields describe the prop and the place of the drop, the later
// ones what must follow from them.
struct WaterCase {
    const char* what;
    bool floats;
    // Two feet at 0.3 to either side of the middle instead of one foot right below it.
    bool twoPoints;
    // Where the left foot is let go: the straight water or the sloping water beyond it.
    float dropX;
    // Sinking is checked as three changes together: 0.4 lower, half transparent and on the "Lake"
    // layer.
    bool sinks;
    // The splash at the first standing point, at the prop's own position, or none.
    enum class Splash { AtFeet, AtProp, None } splash;
    const char* clip;
};

class PropWaterCaseTest : public PropWaterTest, public ::testing::WithParamInterface<WaterCase> {};

// Looks at the prop twice: right after the drop, when splash and sound have started but the prop
// has not yet changed layer, and again once everything has run out.
TEST_P(PropWaterCaseTest, TheSplashTheSoundAndWhetherThePropSinks) {
    const WaterCase& c = GetParam();
    PropWorld world;
    world.meadow = Prop({.name = "Duck", .x = -6, .y = -1.6f,
                         .fields = c.floats ? R"(, "isFloatingOnWater": true)" : "",
                         .points = c.twoPoints ? std::vector<engine::Vector2>{{-0.3f, -0.5f}, {0.3f, -0.5f}}
                                               : std::vector<engine::Vector2>{{0, -0.5f}}});
    LoadWorld(world);
    MovableObject& duck = Movable("Duck");
    // With two points and x 4 the left foot lands on (4, -2.2), which puts the middle at (4.3,
    // -1.7); if that prop sinks, it ends at y -2.1.
    const engine::Vector2 drop{c.dropX, -2.2f};

    DragAndDrop(At(duck), drop);

    // The finger held the first standing point; the prop's middle is half a unit above its feet.
    const engine::Vector2 middle{drop.x + (c.twoPoints ? 0.3f : 0), drop.y + 0.5f};
    ASSERT_TRUE(duck.IsObjectInWater());
    const std::vector<engine::Vector2> splashes = ShownSplashes();
    if (c.splash == WaterCase::Splash::None) {
        EXPECT_TRUE(splashes.empty());
    } else {
        // Has to stop the test on failure, because the next lines read the first element.
        ASSERT_EQ(splashes.size(), 1u);
        const engine::Vector2 expected = c.splash == WaterCase::Splash::AtFeet ? drop : middle;
        EXPECT_NEAR(splashes[0].x, expected.x, 1e-4f);
        EXPECT_NEAR(splashes[0].y, expected.y, 1e-4f);
    }
    // Comparing the whole list also catches a second water clip playing beside the expected one.
    EXPECT_EQ(PlayingClips("release_OverWater"), std::vector<std::string>{c.clip});
    EXPECT_EQ(duck.GetSortingLayerName(), "Playground");

    // Long enough for both the splash and the sinking to be over.
    StepSeconds(2.1);
    EXPECT_TRUE(ShownSplashes().empty()) << "the splash went back to its pool";
    EXPECT_NEAR(At(duck).x, middle.x, 1e-4f);
    EXPECT_NEAR(At(duck).y, c.sinks ? middle.y - 0.4f : middle.y, 1e-4f);
    EXPECT_EQ(duck.thisSprite->color.a, c.sinks ? 0.5f : 1.0f);
    EXPECT_EQ(duck.GetSortingLayerName(), c.sinks ? "Lake" : "Playground");
    EXPECT_EQ(duck.transform().localRotation() != 0, c.floats) << "only a floating prop rocks";
}

// An x of 4 is the straight water and 7.5 the sloping water, where a prop that does not float
// neither splashes nor sinks. The two rows that sink differ only in their feet, and that alone
// moves the splash from the foot to the middle.
INSTANTIATE_TEST_SUITE_P(
    Water, PropWaterCaseTest,
    ::testing::Values(WaterCase{"Floating", true, false, 4, false, WaterCase::Splash::AtFeet, "release_OverWater_1"},
                      WaterCase{"OnSlopingWater", false, false, 7.5f, false, WaterCase::Splash::None,
                                "release_OverWater_0"},
                      WaterCase{"SinkingOnOnePoint", false, false, 4, true, WaterCase::Splash::AtFeet,
                                "release_OverWater_0"},
                      WaterCase{"SinkingOnTwoPoints", false, true, 4, true, WaterCase::Splash::AtProp,
                                "release_OverWater_0"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PropWaterTest, AFloatingPropSwingsTwoDegreesEachWayEveryTwoSecondsAndStandsUprightWhenPickedUp) {
    LoadWorld({.meadow = Prop({.name = "Duck", .x = -6, .y = -1.6f, .fields = R"(, "isFloatingOnWater": true)"})});
    MovableObject& duck = Movable("Duck");
    DragAndDrop(At(duck), {4, -2.2f});

    std::vector<float> angles;
    // 150 frames are five seconds at 30 frames a second. A swing there and back takes four, so
    // both ends are sure to be among the samples.
    for (int frame = 0; frame < 150; ++frame) {
        angles.push_back(duck.transform().localRotation());
        Step();
    }
    const auto [low, high] = std::ranges::minmax(angles);
    EXPECT_NEAR(low, -2, 0.01f);
    EXPECT_NEAR(high, 2, 0.01f);
    // From one end to the other takes one swing of two seconds, 60 frames.
    const auto firstEnd = std::ranges::find_if(angles, [](float a) { return std::abs(a) > 1.999f; });
    ASSERT_NE(firstEnd, angles.end());
    // The first end may lie on either side, so the other one is found as the angle that cancels
    // it: 2 is matched by -2.
    const float end = *firstEnd;
    const auto otherEnd = std::find_if(firstEnd, angles.end(), [end](float a) { return std::abs(a + end) < 0.001f; });
    ASSERT_NE(otherEnd, angles.end());
    EXPECT_NEAR(static_cast<double>(otherEnd - firstEnd), 60, 1);

    Press(At(duck));
    Step();
    EXPECT_EQ(duck.transform().localRotation(), 0);
    // Put down on the ground and given a second, a swing that had survived the pick-up would show
    // as an angle.
    MoveTo({-3, -2.2f});
    Release({-3, -2.2f});
    Step(30);
    EXPECT_EQ(duck.transform().localRotation(), 0) << "on the ground it stays upright";
}

TEST_F(PropWaterTest, StartingTheRockingAgainKeepsOneMotion) {
    LoadWorld({.meadow = Prop({.name = "Duck", .x = -6, .y = -1.6f, .fields = R"(, "isFloatingOnWater": true)"})});
    MovableObject& duck = Movable("Duck");
    DragAndDrop(At(duck), {4, -2.2f});
    Step(20);

    // Called by hand while the rocking from the drop still runs, and again five frames later, so
    // that each restart meets the prop at another angle.
    duck.FloatingOnWater();
    Step(5);
    duck.FloatingOnWater();
    Step(100);

    EXPECT_LE(std::abs(duck.transform().localRotation()), 2.0001f);
    // The return value is the number of motions stopped, so 1 means the restarts replaced the old
    // motion. Stopping ends the rocking, which is why the angle is checked first.
    EXPECT_EQ(engine::Tweener::Current().KillTweensOf(&duck.transform(), engine::TweenStop::Stop), 1);
}

}  // namespace
