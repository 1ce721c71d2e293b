/*
 * Checks how scene text is turned into component fields, and what is logged when part of it can't
 * be read. Two parameterised tests run over tables: one splices a good value into a small scene
 * and inspects the resulting field, the other loads a scene with one thing broken and expects a
 * single error that names the place, with the rest of the file still loaded. A last test breaks
 * two things in one object and checks that its other fields are read all the same. The verdicts
 * rest on the engine's log, read back after the load.
 */
#include <functional>

#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/SceneTestKinds.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using test::EveryField;

namespace {

// The tests compare exact numbers of errors, so they depend on the log holding no error from
// before their own load. Lines of other levels are ignored.
std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const auto& line : engine::Log::Lines())
        if (line.level == engine::Log::Level::Error) errors.push_back(line.text);
    return errors;
}

// Makes the component kinds named in the scene texts known to the engine, EveryField and Marker
// among them. The suites here all build on it.
class FieldFixture : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override { test::RegisterSceneTestKinds(registry); }
};

// ---- Values that read correctly ----

// "Reader" holds the field under test; "Later" comes after it in the file, so references to it point forwards.
std::string ReaderScene(const std::string& key, const std::string& value) {
    // The key gets its quotes here, but the value is inserted as it stands and must be complete
    // JSON. Key speed with value 2.5 gives "speed": 2.5, while a text value has to bring its own
    // quotes.
    return R"({"objects": [
      {"name": "Reader", "components": [{"type": "EveryField", ")" + key + R"(": )" + value + R"(}]},
      {"name": "Later", "components": [{"type": "Marker", "label": "later"}], "children": [{"name": "Deep"}]}]})";
}

// One row of the table of readable values. The check receives the scene as well as the component,
// because a reference can only be judged against the object it should point to.
struct GoodValue {
    // Also used as the test's name suffix, so it must be unique in the table and made of letters,
    // digits and underscores only.
    const char* name;
    const char* key;
    const char* json;
    std::function<void(const EveryField&, engine::Scene&)> check;
};
// GoogleTest finds this by argument type and uses it to print the parameter; otherwise a failure
// would show the struct as raw bytes.
void PrintTo(const GoodValue& value, std::ostream* out) { *out << value.name; }

class FieldReadingTest : public FieldFixture, public ::testing::WithParamInterface<GoodValue> {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // The TemplateFile case refers to this template by name, so it must be registered before
        // the scene is loaded.
        engine().scenes().RegisterTemplateText("Seed", R"({"objects": [{"name": "Seed"}]})");
    }
};

TEST_P(FieldReadingTest, ReadsTheValueWithoutErrors) {
    const GoodValue& value = GetParam();
    engine::Scene* scene = LoadSceneText("Fields", ReaderScene(value.key, value.json));
    ASSERT_NE(scene, nullptr);
    value.check(*scene->FindObject("Reader")->GetComponent<EveryField>(), *scene);
    // ElementsAre with no arguments matches only an empty list, and on failure it prints the lines
    // that were logged.
    EXPECT_THAT(ErrorLines(), ElementsAre());
}

engine::Object* Find(engine::Scene& scene, std::string_view name) { return scene.FindObject(name); }

// Several rows fix what happens to parts left out: a vector of two numbers gets z 0, and a colour
// of three gets alpha 1. Hex colours are read as pairs of digits divided by 255, so the 80 in
// #FF8000 is 128 / 255, about 0.502, and a fourth pair of 40 gives an alpha of 64 / 255, about
// 0.251. References are object names or slash-separated paths, and null leaves them empty.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldReadingTest,
    ::testing::Values(
        GoodValue{"Real", "speed", "2.5", [](const EveryField& f, auto&) { EXPECT_EQ(f.speed, 2.5f); }},
        GoodValue{"RealFromWholeNumber", "speed", "3", [](const EveryField& f, auto&) { EXPECT_EQ(f.speed, 3.0f); }},
        GoodValue{"WholeNumber", "count", "-7", [](const EveryField& f, auto&) { EXPECT_EQ(f.count, -7); }},
        GoodValue{"Flag", "flag", "true", [](const EveryField& f, auto&) { EXPECT_TRUE(f.flag); }},
        GoodValue{"Text", "title", R"("Hello there")", [](const EveryField& f, auto&) { EXPECT_EQ(f.title, "Hello there"); }},
        GoodValue{"Vector", "offset", "[1, -2, 3.5]",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.offset, engine::Vector3(1, -2, 3.5f)); }},
        GoodValue{"VectorWithoutZ", "offset", "[4, 5]",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.offset, engine::Vector3(4, 5, 0)); }},
        GoodValue{"ColourList", "tint", "[0.5, 0.25, 0]",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.tint, engine::Color(0.5f, 0.25f, 0, 1)); }},
        GoodValue{"ColourListWithAlpha", "tint", "[0, 0, 1, 0.5]",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.tint, engine::Color(0, 0, 1, 0.5f)); }},
        GoodValue{"ColourHex", "tint", R"("#FF8000")",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.tint, engine::Color(1, 128 / 255.0f, 0, 1)); }},
        GoodValue{"ColourHexWithAlpha", "tint", R"("#00FF0040")",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.tint, engine::Color(0, 1, 0, 64 / 255.0f)); }},
        GoodValue{"EnumByName", "weather", R"("Windy")",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.weather, test::Weather::Windy); }},
        GoodValue{"List", "numbers", "[3, 1, 2]",
                  [](const EveryField& f, auto&) { EXPECT_THAT(f.numbers, ElementsAre(3, 1, 2)); }},
        GoodValue{"Struct", "parcel", R"({"label": "box", "count": 4})",
                  [](const EveryField& f, auto&) {
                      EXPECT_EQ(f.parcel.label, "box");
                      EXPECT_EQ(f.parcel.count, 4);
                  }},
        GoodValue{"ForwardObjectReference", "objectRef", R"("Later")",
                  [](const EveryField& f, auto& s) { EXPECT_EQ(f.objectRef.Get(), Find(s, "Later")); }},
        GoodValue{"NestedTransformReference", "transformRef", R"("Later/Deep")",
                  [](const EveryField& f, auto& s) { EXPECT_EQ(f.transformRef.Get(), &Find(s, "Deep")->transform()); }},
        GoodValue{"ComponentReference", "markerRef", R"("Later")",
                  [](const EveryField& f, auto&) { ASSERT_TRUE(f.markerRef); EXPECT_EQ(f.markerRef->label, "later"); }},
        GoodValue{"NullReference", "objectRef", "null", [](const EveryField& f, auto&) { EXPECT_FALSE(f.objectRef); }},
        GoodValue{"TemplateFile", "templateField", R"({"template": "Seed"})",
                  [](const EveryField& f, auto&) { EXPECT_EQ(f.templateField.name(), "Seed"); }}),
    [](const ::testing::TestParamInfo<GoodValue>& info) { return std::string(info.param.name); });

// ---- Values that do not ----

// Each case breaks one thing in "Bad"; "Survivor", after it, must still load unless the whole file is unreadable.
struct BadScene {
    const char* name;
    // The text of a whole scene, unlike the single value held by a GoodValue.
    std::string json;
    std::vector<std::string> mentions;  // what the one error line must name
    // False for files whose top level can't be used at all; the test then demands that Survivor is
    // absent.
    bool restLoads = true;
};
void PrintTo(const BadScene& bad, std::ostream* out) { *out << bad.name; }

std::string WithBadObject(const std::string& badObject) {
    // Survivor comes after the broken object on purpose: a reader that gave up at the first error
    // would never reach it.
    return R"({"objects": [)" + badObject +
           R"(, {"name": "Survivor", "components": [{"type": "Marker", "label": "alive"}]}]})";
}

// Puts Bad under Holder, so the error has to give the path Holder/Bad and not just the object's
// own name. The argument is a key with its value, such as "speed": "fast", and the closing
// brackets end the component, Bad and Holder in turn.
std::string WithBadField(const std::string& keyAndValue) {
    return WithBadObject(R"({"name": "Holder", "children": [{"name": "Bad", "components": [{"type": "EveryField", )" +
                         keyAndValue + "}]}]}");
}

// Follows from the scene name "Case" used in the load below; the two have to change together.
constexpr const char* kFile = "file scenes/Case.json";

class LoadErrorTest : public FieldFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(LoadErrorTest, GivesOneErrorNamingThePlaceAndLoadsTheRest) {
    const BadScene& bad = GetParam();
    LoadSceneText("Case", bad.json);

    const auto errors = ErrorLines();
    // Has to be an ASSERT: the checks below read errors[0], which doesn't exist when nothing was
    // logged.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr(kFile));
    // An empty list, as for malformed JSON, asks for nothing beyond the file name.
    for (const auto& mention : bad.mentions) EXPECT_THAT(errors[0], HasSubstr(mention));
    // Comparing the two booleans tests both directions: Survivor must exist when the rest should
    // load and must not when the file is unusable.
    EXPECT_EQ(engine().FindObject("Survivor") != nullptr, bad.restLoads);
}

// In the four cases marked false the name Survivor still occurs in the text, so its absence shows
// that nothing was salvaged. The other cases keep Survivor. A field inside a struct is reported
// with its owner, as in "field count in parcel". ReferenceWithoutTheComponent points to an object
// that does exist, Holder, but that carries no Marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadErrorTest,
    ::testing::Values(
        BadScene{"MalformedJson", R"({"objects": [{"name": "Survivor"})", {}, false},
        BadScene{"TopLevelIsAList", R"([{"name": "Survivor"}])", {"objects"}, false},
        BadScene{"TopLevelWithoutObjects", R"({"things": [{"name": "Survivor"}]})", {"objects"}, false},
        BadScene{"ObjectsIsNotAList", R"({"objects": {"name": "Survivor"}})", {"objects"}, false},
        BadScene{"UnknownComponentKind", WithBadObject(R"({"name": "Bad", "components": [{"type": "Gizmo"}]})"),
                 {"object Bad", "Gizmo"}},
        BadScene{"TextForTheEnabledSwitch", WithBadField(R"("enabled": "yes")"), {"object Holder/Bad", "field enabled"}},
        BadScene{"UnknownField", WithBadField(R"("sped": 1)"), {"object Holder/Bad", "EveryField", "field sped"}},
        BadScene{"TextForANumber", WithBadField(R"("speed": "fast")"), {"object Holder/Bad", "field speed"}},
        BadScene{"FractionForAWholeNumber", WithBadField(R"("count": 1.5)"), {"object Holder/Bad", "field count"}},
        BadScene{"NumberForAFlag", WithBadField(R"("flag": 1)"), {"field flag"}},
        BadScene{"ShortVector", WithBadField(R"("offset": [1])"), {"field offset"}},
        BadScene{"BadHexColour", WithBadField(R"("tint": "#GG0000")"), {"field tint"}},
        BadScene{"WrongElementInList", WithBadField(R"("numbers": [1, "two"])"), {"field numbers"}},
        BadScene{"WrongFieldInStruct", WithBadField(R"("parcel": {"count": "many"})"), {"field count in parcel"}},
        BadScene{"UnknownEnumName", WithBadField(R"("weather": "Snowy")"), {"field weather", "Snowy"}},
        BadScene{"UnresolvedReference", WithBadField(R"("objectRef": "Holder/Nobody")"),
                 {"object Holder/Bad", "field objectRef", "Holder/Nobody"}},
        BadScene{"ReferenceWithoutTheComponent", WithBadField(R"("markerRef": "Holder")"), {"field markerRef"}},
        BadScene{"UnknownSceneTemplate", WithBadField(R"("templateField": "Nowhere")"), {"field templateField"}},
        BadScene{"UnknownTemplateFile", WithBadField(R"("templateField": {"template": "Nowhere"})"),
                 {"field templateField", "Nowhere"}},
        BadScene{"UnknownLayerName", WithBadObject(R"({"name": "Bad", "layer": "Lava"})"),
                 {"object Bad", "field layer", "Lava"}},
        BadScene{"UnknownObjectKey", WithBadObject(R"({"name": "Bad", "colour": "red"})"), {"object Bad", "colour"}}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

using BadFieldTest = FieldFixture;

// The scene has two faults, the layer name Lava and the text "fast" for a number. Title and
// weather stand after the bad speed, so finding them read shows that the reader goes on past a bad
// field.
TEST_F(BadFieldTest, ABadFieldLeavesTheOtherFieldsOfItsComponentRead) {
    engine::Scene* scene = LoadSceneText("Case", R"({"objects": [{"name": "Bad", "layer": "Lava",
        "components": [{"type": "EveryField", "count": 3, "speed": "fast", "title": "kept", "weather": "Rainy"}]}]})");
    engine::Object& bad = *scene->FindObject("Bad");
    const auto& fields = *bad.GetComponent<EveryField>();
    EXPECT_EQ(fields.count, 3);
    EXPECT_EQ(fields.title, "kept");
    EXPECT_EQ(fields.weather, test::Weather::Rainy);
    // A value that can't be read leaves the field at 0, and the layer below likewise stays 0.
    EXPECT_EQ(fields.speed, 0.0f);
    EXPECT_EQ(bad.layer(), 0);
    // One error for the layer and one for speed; neither hides the other.
    EXPECT_EQ(ErrorLines().size(), 2u);
}

}  // namespace
