/*
 * Runs tweens against simulated time and checks the values they leave behind. A test starts tweens
 * through the Tweens functions, moves the clock with Step or StepSeconds, and then reads the
 * target or a local variable written by a setter. Halfway values are checked as well as ends, so
 * both the curve and the timing are covered. Completion callbacks are counted to show whether and
 * how often they run, including after a kill or the loss of the target.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::TweenStop;
using engine::Tweens;
using engine::Vector3;

class TweenTest : public test::EngineFixture {
protected:
    engine::Object* MakeObject(const char* name, engine::Transform* parent = nullptr) {
        return engine().CreateObject(name, parent);
    }
    engine::Tweener& tweener() { return engine::Tweener::Current(); }
};

// Components are compared within 1e-4, because stepping and converting between world and local
// space add rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The two fields are the eased progress, from 0 to 1, at a quarter and at half of the duration.
struct EaseCase {
    Ease ease;
    float atQuarter;
    float atHalf;
};

// GoogleTest finds this overload by the argument's type and uses it to show the case by name in
// its messages.
void PrintTo(const EaseCase& c, std::ostream* out) { *out << engine::EnumName(c.ease); }

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class EaseTest : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// Written from the curves' definitions, not from the code.
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 1 - std::cos(std::numbers::pi_v<float> / 8), 1 - std::cos(std::numbers::pi_v<float> / 4)},
    {Ease::OutSine, std::sin(std::numbers::pi_v<float> / 8), std::sin(std::numbers::pi_v<float> / 4)},
    {Ease::InOutSine, (1 - std::cos(std::numbers::pi_v<float> / 4)) / 2, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
};

TEST_P(EaseTest, ValueFollowsTheEasingAndLandsExactlyOnTheEnd) {
    const EaseCase c = GetParam();
    float value = 0;
    // The setter writes to a local variable, so the tween must not be stepped after the test body
    // ends. The run goes from 0 to 10 in 2 seconds, so 0.5 seconds is a quarter: InQuad gives 10 *
    // 0.0625 = 0.625.
    Tweens::Value(nullptr, [&] { return value; }, [&](float v) { value = v; }, 10, 2).SetEase(c.ease);
    StepSeconds(0.5);
    EXPECT_NEAR(value, 10 * c.atQuarter, 1e-3f);
    StepSeconds(0.5);
    EXPECT_NEAR(value, 10 * c.atHalf, 1e-3f);
    StepSeconds(1.0);
    // The end is compared exactly, so a last step that merely comes close through rounding would
    // fail.
    EXPECT_EQ(value, 10);
}

INSTANTIATE_TEST_SUITE_P(Easings, EaseTest, ::testing::ValuesIn(kEaseCases),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.ease)); });

TEST_F(TweenTest, TransformTweensReachTheirEndsInWorldAndLocalSpace) {
    engine::Object* parent = MakeObject("Parent");
    parent->transform().SetPosition({10, 0, 0});
    engine::Object* child = MakeObject("Child", &parent->transform());
    engine::Object* other = MakeObject("Other");
    engine::Object* spinner = MakeObject("Spinner");
    // The goal is in world space. The parent stands at x = 10, so world x = 3 becomes local x = 3
    // - 10 = -7.
    Tweens::Move(child->transform(), {3, 4, 1}, 1);
    Tweens::MoveBy(other->transform(), {1, -2, 0}, 1, Tweens::Space::Local);
    Tweens::Rotate(spinner->transform(), 90, 1);
    Tweens::Scale(spinner->transform(), {2, 3, 1}, 1);
    StepSeconds(1);
    ExpectNear(child->transform().position(), {3, 4, 1});
    ExpectNear(child->transform().localPosition(), {-7, 4, 1});
    ExpectNear(other->transform().localPosition(), {1, -2, 0});
    EXPECT_NEAR(spinner->transform().rotation(), 90, 1e-4f);
    ExpectNear(spinner->transform().localScale(), {2, 3, 1});
}

TEST_F(TweenTest, OneAxisTweensLeaveTheOtherAxesToOtherTweens) {
    engine::Object* box = MakeObject("Box");
    box->transform().SetLocalPosition({1, 1, 1});
    Tweens::MoveAxis(box->transform(), Tweens::Axis::X, 5, 1, Tweens::Space::Local);
    Tweens::MoveAxisBy(box->transform(), Tweens::Axis::Y, -3, 2);
    StepSeconds(1);
    // After 1 of its 2 seconds the y tween has covered half of -3, so y is 1 - 1.5 = -0.5. The x
    // tween is done, and z keeps its 1. If either tween wrote the whole position, it would undo
    // the other's axis.
    ExpectNear(box->transform().localPosition(), {5, -0.5f, 1});
    StepSeconds(1);
    ExpectNear(box->transform().localPosition(), {5, -2, 1});
}

TEST_F(TweenTest, SpriteImageAndLightColoursReachTheirEnds) {
    engine::Object* o = MakeObject("Lit");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    auto* tinted = MakeObject("Tinted")->AddComponent<engine::SpriteRenderer>();
    auto* light = o->AddComponent<engine::Light2D>();
    auto* image = MakeObject("Picture")->AddComponent<engine::Image>();
    auto* button = MakeObject("Button")->AddComponent<engine::Image>();
    Tweens::Fade(*sprite, 0, 1);
    Tweens::Colour(*tinted, {1, 0, 0, 0.5f}, 1);
    Tweens::Colour(*light, {0, 0, 1, 1}, 1);
    Tweens::Fade(*image, 0.2f, 1);
    Tweens::Colour(*button, {0, 1, 0, 1}, 1);
    StepSeconds(0.5);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
    // Halfway from 1 to 0.2 is 0.6. A fade changes only alpha, which the full colour comparisons
    // below confirm.
    EXPECT_NEAR(image->color.a, 0.6f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(tinted->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(light->color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 0.2f}));
    EXPECT_EQ(button->color, (engine::Color{0, 1, 0, 1}));
}

TEST_F(TweenTest, CompletionIsCalledOnceAtTheEndAndMayStartTheNextTween) {
    engine::Object* star = MakeObject("Star");
    int completions = 0;
    Tweens::Scale(star->transform(), {1.1f, 1.1f, 1}, 1).OnComplete([&] {
        ++completions;
        // This starts a tween on the same target from inside the callback, while the tweener is
        // still handling the end of the first one.
        Tweens::Scale(star->transform(), {1, 1, 1}, 1);
    });
    StepSeconds(0.9);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.1);
    EXPECT_EQ(completions, 1);
    // The scale is still 1.1 here, so the new tween has not moved it in the step that started it.
    EXPECT_NEAR(star->transform().localScale().x, 1.1f, 1e-5f);
    StepSeconds(1.5);
    // The second tween has no callback, so a higher count would mean that the first one's ran
    // again.
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(star->transform().localScale().x, 1, 1e-5f);
}

struct KillCase {
    const char* name;
    TweenStop how;
    // This is the value after a kill halfway through a run from 0 to 10: 5 if it stops where it
    // is, 10 if it jumps to the end.
    float expectedValue;
    int expectedCompletions;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class KillTest : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

const KillCase kKillCases[] = {
    {"Stop", TweenStop::Stop, 5, 0},
    {"Complete", TweenStop::Complete, 10, 1},
    {"CompleteQuietly", TweenStop::CompleteQuietly, 10, 0},
};

TEST_P(KillTest, ByHandle) {
    float value = 0;
    int completions = 0;
    auto handle = Tweens::Value(nullptr, [&] { return value; }, [&](float v) { value = v; }, 10, 2)
                      .OnComplete([&] { ++completions; });
    StepSeconds(1);
    handle.Kill(GetParam().how);
    EXPECT_FALSE(handle.IsActive());
    // Time runs past the original end, so a tween that survived the kill would still change the
    // value or the count.
    StepSeconds(2);
    EXPECT_NEAR(value, GetParam().expectedValue, 1e-3f);
    EXPECT_EQ(completions, GetParam().expectedCompletions);
}

TEST_P(KillTest, ByTargetEndsOnlyThatTargetsTweens) {
    engine::Object* a = MakeObject("A");
    engine::Object* b = MakeObject("B");
    int completions = 0;
    Tweens::MoveAxis(a->transform(), Tweens::Axis::X, 10, 2).OnComplete([&] { ++completions; });
    Tweens::Scale(a->transform(), {3, 3, 3}, 2);
    Tweens::MoveAxis(b->transform(), Tweens::Axis::X, 10, 2);
    StepSeconds(1);
    // Tweens are matched by the address of the target given at their start. The move and the scale
    // both belong to this transform, hence 2, but only the move has a callback, so completing both
    // counts one completion.
    EXPECT_EQ(tweener().KillTweensOf(&a->transform(), GetParam().how), 2);
    StepSeconds(0.5);
    EXPECT_NEAR(a->transform().position().x, GetParam().expectedValue, 1e-3f);
    EXPECT_EQ(completions, GetParam().expectedCompletions);
    // The other object's tween has run 1.5 of its 2 seconds, so it stands at 10 * 0.75 = 7.5 and
    // is the one still active.
    EXPECT_NEAR(b->transform().position().x, 7.5f, 1e-3f);
    EXPECT_EQ(tweener().activeCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, KillTest, ::testing::ValuesIn(kKillCases), [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, TweenOfADestroyedTargetEndsQuietly) {
    engine::Object* doomed = MakeObject("Doomed");
    int completions = 0;
    auto handle = Tweens::Move(doomed->transform(), {5, 5, 0}, 1).OnComplete([&] { ++completions; });
    Step();
    engine().Destroy(doomed);
    // The handle is checked after one more step, which gives the tweener a chance to see that the
    // target is gone.
    Step();
    EXPECT_FALSE(handle.IsActive());
    StepSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweener().activeCount(), 0u);
}

TEST_F(TweenTest, TweenKeepsRunningWhileItsTargetIsInactive) {
    engine::Object* hidden = MakeObject("Hidden");
    auto* sprite = hidden->AddComponent<engine::SpriteRenderer>();
    bool completed = false;
    Tweens::Fade(*sprite, 0, 1).OnComplete([&] { completed = true; });
    // The object is switched off before any time has passed, so the whole fade runs while it is
    // inactive.
    hidden->SetActive(false);
    StepSeconds(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(sprite->color.a, 0);
}

TEST_F(TweenTest, ZeroDurationEndsInTheFirstTweenPhaseNotAtOnce) {
    float value = 0;
    bool completed = false;
    Tweens::Value(nullptr, [&] { return value; }, [&](float v) { value = v; }, 3, 0).OnComplete([&] { completed = true; });
    // Starting the tween must not write the value, even with no duration; the step below sets the
    // end value and completes it.
    EXPECT_EQ(value, 0);
    Step();
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(completed);
}

}  // namespace
