/*
 * Checks the value of an AnimationCurve at given times, then that a scene file can fill a curve
 * field. The table pairs a curve and a time with the expected value and runs as one named test per
 * row. The second part loads a component from scene text and evaluates the curve it received.
 */
#include <gmock/gmock.h>

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AnimationCurve;

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

// Runs from value 2 at time 1 to value 6 at time 3, a slope of 2, so time 1.5 gives 2 + 0.5 * 2 =
// 3.
const AnimationCurve kRise = AnimationCurve::Linear(1, 2, 3, 6);
// Flat tangents: an ease in and out between the keys.
const AnimationCurve kSmooth{{{0, 0, 0, 0}, {2, 10, 0, 0}}};
// Time 1.5 is halfway from 4 down to -4, hence 0.
const AnimationCurve kThree{{{0, 0, 0, 0}, {1, 4, 0, 0}, {2, -4, 0, 0}}};

const CurveCase kCurveCases[] = {
    {"BeforeTheFirstKeyHoldsItsValue", kRise, 0, 2},
    {"OnAKey", kRise, 3, 6},
    {"AfterTheLastKeyHoldsItsValue", kRise, 10, 6},
    {"LineIsStraightBetweenItsKeys", kRise, 1.5f, 3},
    {"FlatTangentsMeetHalfwayAtTheMiddle", kSmooth, 1, 5},
    {"FlatTangentsStartSlowly", kSmooth, 0.5f, 10 * (3 * 0.0625f - 2 * 0.015625f)},
    {"SecondSegmentUsesItsOwnKeys", kThree, 1.5f, 0},
    {"EmptyCurveIsZero", AnimationCurve{}, 1, 0},
};

TEST_P(CurveTest, ValueAtTime) { EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f); }

INSTANTIATE_TEST_SUITE_P(Cases, CurveTest, ::testing::ValuesIn(kCurveCases), [](const auto& info) { return info.param.name; });

struct Swinging : engine::Component {
    AnimationCurve swing;
};

class CurveFieldTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        registry.Register<Swinging>("Swinging", engine::FieldList<Swinging>().Add("swing", &Swinging::swing));
    }
};

TEST_F(CurveFieldTest, SceneFilesSetCurvesByTheirKeys) {
    // The tangents of 1 match the slope, so time 0.5 gives 0.5; were they lost and read as 0, the
    // ease would give 0.3125.
    engine::Scene* scene = LoadSceneText("S", R"({"objects": [{"name": "Swing", "components": [{"type": "Swinging",
      "swing": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 2, "value": 2, "inTangent": 1}]}}]}]})");
    const AnimationCurve& swing = scene->FindObject("Swing")->GetComponent<Swinging>()->swing;
    ASSERT_EQ(swing.keys.size(), 2u);
    EXPECT_NEAR(swing.Evaluate(0.5f), 0.5f, 1e-5f);
}

}  // namespace
