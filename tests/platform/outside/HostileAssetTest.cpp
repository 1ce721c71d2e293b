// Hostile and damaged content in the files the engine reads by name: scenes, templates, sprites and
// their side files, sounds, videos and animation data. Each case gives one clear message naming the
// file, loads nothing from outside the asset folders, and leaves the engine running and the save
// files as they were.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/anim/AnimationAssets.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HostileText.h"

using ::testing::HasSubstr;
using ::testing::SizeIs;

namespace {

// The brackets balance, so Nested(2) gives "[[]]" and depth is the only thing wrong with the text.
// The round parentheses matter: with braces, std::string would take the count as a character.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Binary mode keeps the bytes as they are on disk, so the comparison with kSave is exact. A file
// that cannot be opened gives an empty string, which also fails that comparison.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scene with one object holding one component of `fields` (a JSON object's inside).
std::string SceneWith(const std::string& component) {
    // The closing text ends, in this order, the component, the component list, the object, the
    // object list and the root. `component` must therefore bring no outer braces of its own.
    return R"({"objects": [{"name": "Thing", "components": [{)" + component + "}]}]}";
}

// An absolute path without its extension. The expected message repeats it whole, so the case shows
// that the name was looked up as given and not found.
const std::string kRealSprite = std::string(TUFTKINS_ASSET_DIR) + "/sprites/WorldSky";

class HostileAssetTest : public test::EngineFixture {
protected:
    // The save file is written before the test body runs, and the temporary stream closes at the
    // end of its statement, so the bytes are on disk before anything hostile is loaded.
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(saveFolder());
        std::ofstream(saveFolder() / "Bench.json") << kSave;
    }

    // The warnings and errors logged so far.
    std::vector<std::string> Complaints() const {
        // Keeps the order of the log, so the last entry is the newest complaint, on which
        // ExpectOneClearMessage relies.
        std::vector<std::string> lines;
        for (const auto& line : engine::Log::Lines())
            if (line.level != engine::Log::Level::Info) lines.push_back(line.text);
        return lines;
    }

    // Exactly one short complaint holding `message` (the last, when a missing clip also gets its
    // library's warning); the engine still steps; the save file is untouched.
    void ExpectOneClearMessage(const std::string& message, std::size_t complaintCount = 1) {
        // A wrong count ends this helper at once, so back() below is not reached with an empty
        // list. It ends only the helper: the calling test goes on after it. The first complaint is
        // cut to 300 characters to keep a failure readable.
        const auto complaints = Complaints();
        ASSERT_THAT(complaints, SizeIs(complaintCount)) << (complaints.empty() ? "" : complaints[0].substr(0, 300));
        EXPECT_THAT(complaints.back(), HasSubstr(message));
        // The limit holds for the library's warning too, not only for the message looked for.
        for (const auto& complaint : complaints)
            EXPECT_LT(complaint.size(), 600u) << "the message shows the value, never the whole of it";
        // The complaints were copied before these frames, so what the frames log is not counted.
        // The save file is read after them, so a write made while stepping would show.
        Step(3);
        EXPECT_EQ(ReadAll(saveFolder() / "Bench.json"), kSave);
    }

    // Compared byte for byte: even saving the same value again with other spacing would fail the
    // test.
    static constexpr const char* kSave = R"({"Bench_painted": {"type": "flag", "value": true}})";
};

// One damaged scene and what the log must hold after loading it. `message` is only a part of the
// complaint, and `label` also becomes the test's name, so it must be unique and made of letters,
// digits or underscores.
struct HostileScene {
    std::string label;
    std::string text;  // before test::Expanded
    std::string message;
    std::size_t complaints = 1;
};

// GoogleTest finds this through the argument's type, so it must stay in the same namespace.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const HostileScene& c, std::ostream* out) { *out << c.label; }

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HostileSceneTest : public HostileAssetTest, public ::testing::WithParamInterface<HostileScene> {};

TEST_P(HostileSceneTest, LogsOneClearMessageAndTheEngineGoesOn) {
    // The name given here is the one the expected messages show as scenes/Hostile.json.
    LoadSceneText("Hostile", test::Expanded(GetParam().text));
    ExpectOneClearMessage(GetParam().message, GetParam().complaints);
}

// InvalidUtf8 uses an ordinary literal because a raw one would keep \xC0\xAF as plain letters.
// NulByte appends its zero through std::string, since a zero inside a plain literal would end the
// text there. The two clip cases expect 2 complaints, with the scene's own message last.
INSTANTIATE_TEST_SUITE_P(
    Scenes, HostileSceneTest,
    ::testing::Values(
        HostileScene{"DeepNesting", SceneWith(R"("type": "SpriteRenderer", "color": DEEP)"),
                     "Load error (file scenes/Hostile.json): nested deeper than 256 levels"},
        HostileScene{"Huge", SceneWith(R"("type": "Camera", "x": "HUGE")"),
                     "Load error (file scenes/Hostile.json): larger than 64 MiB"},
        HostileScene{"WrongShape", R"({"objects": 5})", R"(expected {"objects": [...]})"},
        HostileScene{"WrongFieldType", SceneWith(R"("type": "SpriteRenderer", "sprite": [1])"),
                     "field sprite): expected a sprite name, found a list"},
        HostileScene{"NumberBeyondItsType", SceneWith(R"("type": "SpriteRenderer", "sortingOrder": 1.5)"),
                     "expected a whole number"},
        HostileScene{"InvalidUtf8", SceneWith("\"type\": \"Camera\", \"tag\": \"\xC0\xAF\""), "not valid JSON (at byte"},
        HostileScene{"NulByte", SceneWith(R"("type": "Camera")") + std::string(1, '\0'), "not valid JSON (at byte"},
        HostileScene{"LongComponentKind", SceneWith(R"("type": "LONG")"), "unknown component kind \"kkkk"},
        HostileScene{"LongUnknownKey", R"({"objects": [{"name": "Thing", "LONG": 1}]})", "(1048576 bytes)"},
        HostileScene{"SpriteByAbsolutePath", SceneWith(R"("type": "SpriteRenderer", "sprite": ")" + kRealSprite + "\""),
                     "Sprite not found: " + kRealSprite},
        HostileScene{"SpriteClimbingOut", SceneWith(R"("type": "SpriteRenderer", "sprite": "../sprites/WorldSky")"),
                     "Sprite not found: ../sprites/WorldSky"},
        HostileScene{"SoundClimbingOut", SceneWith(R"("type": "AudioSource", "clip": "../sounds/pop")"),
                     "field clip): no sound clip \"../sounds/pop\"", 2},
        HostileScene{"VideoClimbingOut", SceneWith(R"("type": "VideoPlayer", "clip": "../videos/Intro")"),
                     "field clip): no video clip \"../videos/Intro\"", 2}),
    [](const auto& info) { return info.param.label; });

// The file really exists at this path once ".json" is added, so a null result comes from refusing
// the name and not from a missing file.
TEST_F(HostileAssetTest, ATemplateNamedByAPathIsNotFoundThoughTheFileExists) {
    const auto outside = dataFolder() / "Outside";
    std::ofstream(outside.string() + ".json") << R"({"objects": [{"name": "Outside"}]})";
    EXPECT_EQ(engine().scenes().FindTemplate(outside.string()), nullptr);
    ExpectOneClearMessage("Template not found: " + outside.string());
}

// The text is registered in memory, yet the message must name it as a template file. FindTemplate
// answers null and the problem is logged once.
TEST_F(HostileAssetTest, ADeepTemplateIsALoadErrorNamingIt) {
    engine().scenes().RegisterTemplateText("Deep", R"({"objects": [{"name": "D", "x": )" + Nested(5000) + "}]}");
    EXPECT_EQ(engine().scenes().FindTemplate("Deep"), nullptr);
    ExpectOneClearMessage("Load error (file templates/Deep.json): nested deeper than 256 levels");
}

TEST_F(HostileAssetTest, AnimationDataThatIsDeepOrNamedByAPathIsRefused) {
    auto& animation = engine::AnimationAssets::Current();
    animation.RegisterSkeletonText("Deep", R"({"clips": )" + Nested(100000) + "}");
    EXPECT_EQ(animation.Skeleton("Deep"), nullptr);
    ExpectOneClearMessage("Animation data skeletons/Deep.json: nested deeper than 256 levels");

    // The helper counts from the start of the log, so without clearing it the first message would
    // make the count 2.
    engine::Log::Clear();
    EXPECT_EQ(animation.Controller("../controllers/ShowcaseSway"), nullptr);
    ExpectOneClearMessage("Animation data controllers/../controllers/ShowcaseSway.json: not a plain name");
}

struct SideFile {
    std::string label;
    std::string text;
};

void PrintTo(const SideFile& c, std::ostream* out) { *out << c.label; }

class SpriteSideFileTest : public HostileAssetTest, public ::testing::WithParamInterface<SideFile> {};

// The picture is sound and only its side file is damaged, so the sprite must load with 100 pixels
// per unit and a centred pivot. PivotOfTexts also holds a usable scale of 50, yet 100 is expected:
// one bad field discards the whole side file.
TEST_P(SpriteSideFileTest, WarnsAndTheSpriteKeepsItsDefaults) {
    const auto folder = dataFolder() / "sprites";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Pic.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2"/></svg>)";
    std::ofstream(folder / "Pic.sprite.json", std::ios::binary) << GetParam().text;

    // Both files must exist before this lookup. The library is a temporary that is gone after this
    // line, so the sprite has to outlive it.
    const engine::SpritePtr sprite = engine::SpriteLibrary(folder).Get("Pic");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->missing);
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    ExpectOneClearMessage("Sprite settings damaged: " + (folder / "Pic.sprite.json").string());
}

// 1e300 is a valid JSON number and fits a double, but a float ends near 3.4e38, so it can only be
// refused when the pivot is converted.
INSTANTIATE_TEST_SUITE_P(Files, SpriteSideFileTest,
                         ::testing::Values(SideFile{"PivotOfTexts", R"({"pivot": ["a", "b"], "pixelsPerUnit": 50})"},
                                           SideFile{"PivotBeyondFloats", R"({"pivot": [1e300, 0]})"},
                                           SideFile{"NegativeScale", R"({"pixelsPerUnit": -5})"},
                                           SideFile{"DeepNesting", R"({"pivot": )" + Nested(100000) + "}"},
                                           SideFile{"NotJson", "pivot = 0.5"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
