/*
 * Plays JSON scripts against a live engine and checks how many frames they run, what components
 * are told, which errors are logged and what a scene dump contains. Play() builds a new
 * ScriptPlayer for each script, but the engine behind it is the fixture's, so frames and objects
 * carry over between calls in one test. Parameterised suites cover step lengths and rejected
 * scripts. The dump tests load one fixed scene, write it to a file through a script step and read
 * the JSON back.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/app/ScriptPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Probe.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class ScriptPlayerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is reached through a static call, not through the engine, so entries from an
        // earlier test could otherwise remain in it.
        test::Probe::Journal().clear();
    }
    // Lets scene text name "Probe" as a component type; the scenes below rely on it.
    void RegisterComponents(engine::ComponentRegistry& registry) override { test::Probe::Register(registry); }

    // Loads and plays a script; false when loading or playing failed.
    bool Play(const std::string& script) {
        engine::ScriptPlayer player(engine());
        // A script that fails to load is not run, so false alone does not tell which stage failed;
        // the tests also look at the log or the frame count.
        return player.LoadText(script) && player.Run();
    }
    std::uint64_t frames() { return engine().clock().frameCount(); }
};

// ---- steps that take time ----

struct FramesCase {
    std::string script;
    int frameRate;
    std::uint64_t frames;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in its output.
void PrintTo(const FramesCase& c, std::ostream* out) {
    *out << c.script << " at " << c.frameRate << " fps -> " << c.frames << " frames";
}

class ScriptFramesTest : public ScriptPlayerTest, public ::testing::WithParamInterface<FramesCase> {};

TEST_P(ScriptFramesTest, RunsFramesOnTheFixedClock) {
    const FramesCase& c = GetParam();
    // The rate must be set before playing, since a wait is turned into frames at the current rate:
    // one second is 30 frames at 30 fps and 60 at 60.
    engine().app().SetTargetFrameRate(c.frameRate);
    EXPECT_TRUE(Play(c.script));
    EXPECT_EQ(frames(), c.frames);
}

// Waits that are not a whole number of frames round up: 0.01 s at 30 fps is 0.3 of a frame and
// still runs one, while 0 runs none. Exact products such as 0.1 x 30 must not gain an extra frame
// from rounding. Steps add up, as in 2 + 30 + 3 = 35.
INSTANTIATE_TEST_SUITE_P(Steps, ScriptFramesTest,
                         ::testing::Values(FramesCase{R"([{"wait": 1}])", 30, 30},
                                           FramesCase{R"([{"wait": 0.5}])", 30, 15},
                                           FramesCase{R"([{"wait": 0.1}])", 30, 3},
                                           FramesCase{R"([{"wait": 0.01}])", 30, 1},
                                           FramesCase{R"([{"wait": 0}])", 30, 0},
                                           FramesCase{R"([{"wait": 1}])", 60, 60},
                                           FramesCase{R"([{"wait": 0.2}])", 25, 5},
                                           FramesCase{R"([{"frames": 7}])", 30, 7},
                                           FramesCase{R"([{"frames": 2}, {"wait": 1}, {"frames": 3}])", 30, 35},
                                           FramesCase{R"([])", 30, 0}));

TEST_F(ScriptPlayerTest, KeyStepPressesBackForTheFollowingFrameOnly) {
    struct BackLog : engine::Component {
        std::vector<bool> down;
        void Update() override { down.push_back(engine::Engine::Current().keys().GetKeyDown(engine::Keys::Key::Back)); }
    };
    auto* log = engine().CreateObject("Log")->AddComponent<BackLog>();
    Step();
    EXPECT_TRUE(Play(R"([{"frames": 1}, {"key": "back"}, {"frames": 2}])"));
    // One entry per frame: the direct Step(), the script's first frame, then the two after the key
    // step. The key step runs no frame itself, and the press is gone by the second frame after it.
    EXPECT_THAT(log->down, ElementsAre(false, false, true, false));
}

TEST_F(ScriptPlayerTest, PauseStepHoldsFramesWhileRealTimeRuns) {
    LoadSceneText("S", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": "p"}]}]})");
    const auto before = frames();
    const double realBefore = engine().clock().realtimeSinceStartup();
    // Loading the scene may already have written entries, and the checks below depend on Pause
    // being the first one.
    test::Probe::Journal().clear();
    EXPECT_TRUE(Play(R"([{"pause": true}, {"wait": 2}, {"pause": false}, {"frames": 1}])"));
    EXPECT_EQ(frames(), before + 1);
    // The paused wait adds its two seconds of real time without frames, and the single frame after
    // it adds 1/30.
    EXPECT_NEAR(engine().clock().realtimeSinceStartup() - realBefore, 2.0 + 1.0 / 30, 1e-9);
    // Fatal, because the next two lines index the journal.
    ASSERT_GE(test::Probe::Journal().size(), 2u);
    EXPECT_EQ(test::Probe::Journal()[0], "p.Pause");
    EXPECT_EQ(test::Probe::Journal()[1], "p.Resume");
    EXPECT_THAT(test::JournalWith(".Update"), ElementsAre("p.Update")) << "no frame ran while paused";
}

TEST_F(ScriptPlayerTest, FocusStepReachesComponents) {
    LoadSceneText("S", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": "p"}]}]})");
    test::Probe::Journal().clear();
    EXPECT_TRUE(Play(R"([{"focus": false}, {"focus": true}])"));
    // The exact match also shows that focus steps run no frame, since a frame would add an Update
    // entry.
    EXPECT_THAT(test::Probe::Journal(), ElementsAre("p.Blur", "p.Focus"));
}

TEST_F(ScriptPlayerTest, QuitStepStopsTheRest) {
    // Quitting counts as success, so Play() still returns true although later steps are dropped.
    EXPECT_TRUE(Play(R"([{"frames": 2}, {"quit": true}, {"frames": 5}, {"dump": "never.json"}])"));
    EXPECT_EQ(frames(), 2u);
}

TEST_F(ScriptPlayerTest, GameAskingToQuitStopsTheScriptMidStep) {
    struct QuitAtFrameThree : engine::Component {
        void Update() override {
            // The counter already includes the running frame during Update, so this fires in the
            // third frame and the total stays at 3.
            if (engine::Engine::Current().clock().frameCount() == 3) engine::Engine::Current().app().Quit();
        }
    };
    engine().CreateObject("Quitter")->AddComponent<QuitAtFrameThree>();
    EXPECT_TRUE(Play(R"([{"frames": 10}, {"wait": 1}])"));
    // The remaining seven frames of the first step and the whole wait are skipped.
    EXPECT_EQ(frames(), 3u);
}

// ---- scripts that never start ----

struct BadScriptCase {
    std::string script;
    std::string named;  // what the error must show
};

void PrintTo(const BadScriptCase& c, std::ostream* out) { *out << c.script; }

class BadScriptTest : public ScriptPlayerTest, public ::testing::WithParamInterface<BadScriptCase> {};

// Loading checks the whole script before anything runs. A good step ahead of a bad one must
// therefore leave no trace, and the failure must give exactly one log line.
TEST_P(BadScriptTest, IsAnErrorNamingTheStepAndRunsNothing) {
    engine::ScriptPlayer player(engine());
    EXPECT_FALSE(player.LoadText(GetParam().script));
    // After a failed load the player holds no steps, so running it succeeds and does nothing.
    EXPECT_TRUE(player.Run());
    EXPECT_EQ(frames(), 0u) << "not even the good steps before the bad one";
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].level, engine::Log::Level::Error);
    EXPECT_THAT(engine::Log::Lines()[0].text, HasSubstr(GetParam().named));
}

// Step names are case sensitive, so "Wait" is unknown. The last two cases fail as a whole, one
// being an object and the other an unclosed array, and both errors say that a list was expected.
INSTANTIATE_TEST_SUITE_P(Unknown, BadScriptTest,
                         ::testing::Values(BadScriptCase{R"([{"frames": 3}, {"jump": 1}])", "jump"},
                                           BadScriptCase{R"([{"Wait": 1}])", "Wait"},
                                           BadScriptCase{R"([{}])", "{}"},
                                           BadScriptCase{R"([5])", "5"},
                                           BadScriptCase{R"({"frames": 3})", "list"},
                                           BadScriptCase{R"([{"frames": 3})", "list"}));

// Known steps with a value of the wrong type or range. Zero is a valid wait, as the frame cases
// show, but negative values are refused; "quit" does not accept false. The first case looks for
// the value with its quotes, so the error must show it as JSON.
INSTANTIATE_TEST_SUITE_P(Malformed, BadScriptTest,
                         ::testing::Values(BadScriptCase{R"([{"frames": 3}, {"frames": "ten"}])", R"("ten")"},
                                           BadScriptCase{R"([{"frames": 2.5}])", "2.5"},
                                           BadScriptCase{R"([{"frames": -1}])", "-1"},
                                           BadScriptCase{R"([{"wait": "long"}])", "long"},
                                           BadScriptCase{R"([{"wait": -0.5}])", "-0.5"},
                                           BadScriptCase{R"([{"pause": "yes"}])", "yes"},
                                           BadScriptCase{R"([{"focus": 1}])", "focus"},
                                           BadScriptCase{R"([{"key": "menu"}])", "menu"},
                                           BadScriptCase{R"([{"dump": 3}])", "dump"},
                                           BadScriptCase{R"([{"dump": ""}])", "dump"},
                                           BadScriptCase{R"([{"quit": false}])", "quit"}));

TEST_F(ScriptPlayerTest, MissingScriptFileIsAnErrorNamingIt) {
    engine::ScriptPlayer player(engine());
    EXPECT_FALSE(player.Load(dataFolder() / "absent.json"));
    EXPECT_TRUE(engine::Log::Contains("absent.json"));
}

// ---- the dump ----

constexpr const char* kGarden = R"({"objects": [
  {"name": "Meadow", "position": [1, 2, 0], "layer": "Water", "tag": "Player",
   "components": [{"type": "Probe"}, {"type": "Probe", "label": "second"}],
   "children": [{"name": "Flower", "position": [0.5, -1, 3]}]},
  {"name": "Shed", "active": false, "children": [{"name": "Tool"}]},
  {"name": "Keeper", "dontDestroyOnLoad": true}
]})";

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    // The last argument turns parse exceptions off. A missing or broken file then gives a
    // discarded value, which the is_object() assertions in the tests catch.
    return nlohmann::json::parse(in, nullptr, false);
}

// Returns a reference into `dump`, so the caller must keep the dump alive while using it.
const nlohmann::json& ObjectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump.at("objects"))
        if (o.at("path") == path) return o;
    // Static, because the function returns a reference and a local would be gone by then. Calling
    // at() on this null value throws, so a missing object also ends the test after the failure is
    // recorded.
    static const nlohmann::json none;
    ADD_FAILURE() << "no object " << path << " in the dump";
    return none;
}

class SceneDumpTest : public ScriptPlayerTest {
protected:
    nlohmann::json DumpGarden() {
        LoadSceneText("Garden", kGarden);
        const auto file = dataFolder() / "dump.json";
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. If playing fails, the tests stop at their own check of the parsed
        // result.
        EXPECT_TRUE(Play(R"([{"frames": 1}, {"dump": ")" + file.string() + R"("}])"));
        return ReadJson(file);
    }
};

TEST_F(SceneDumpTest, ListsEveryLoadedObjectSurvivorsFirstThenFileOrder) {
    const nlohmann::json dump = DumpGarden();
    ASSERT_TRUE(dump.is_object());
    std::vector<std::string> paths;
    for (const auto& o : dump.at("objects")) paths.push_back(o.at("path").get<std::string>());
    // Keeper comes last in the scene text but is listed first because it survives scene loads.
    // Parents precede their children, and inactive objects are listed too.
    EXPECT_THAT(paths, ElementsAre("Keeper", "Meadow", "Meadow/Flower", "Shed", "Shed/Tool"));
    EXPECT_EQ(dump.at("scenes"), nlohmann::json::array({"Garden"}));
    // The dump was the script's last step, so no frame has run since it was written.
    EXPECT_EQ(dump.at("frame"), frames());
    EXPECT_EQ(ObjectAt(dump, "Keeper").at("scene"), "DontDestroyOnLoad");
}

TEST_F(SceneDumpTest, DescribesEachObject) {
    const nlohmann::json dump = DumpGarden();
    ASSERT_TRUE(dump.is_object());
    const nlohmann::json& meadow = ObjectAt(dump, "Meadow");
    EXPECT_EQ(meadow.at("scene"), "Garden");
    EXPECT_EQ(meadow.at("name"), "Meadow");
    // The key must be present with a null value; at() would throw if a root object left it out.
    EXPECT_EQ(meadow.at("parent"), nullptr);
    EXPECT_EQ(meadow.at("position"), nlohmann::json::array({1.0, 2.0, 0.0}));
    EXPECT_EQ(meadow.at("layer"), "Water");
    EXPECT_EQ(meadow.at("tag"), "Player");
    EXPECT_EQ(meadow.at("components"), nlohmann::json::array({"Probe", "Probe"}));

    const nlohmann::json& flower = ObjectAt(dump, "Meadow/Flower");
    EXPECT_EQ(flower.at("name"), "Flower");
    EXPECT_EQ(flower.at("parent"), "Meadow");
    // Parent (1, 2, 0) plus local (0.5, -1, 3).
    EXPECT_EQ(flower.at("position"), nlohmann::json::array({1.5, 1.0, 3.0})) << "world, not local";
    // Layer and tag are not inherited: the parent has Water and Player.
    EXPECT_EQ(flower.at("layer"), "Default");
    EXPECT_EQ(flower.at("tag"), "Untagged");
    EXPECT_EQ(flower.at("components"), nlohmann::json::array());
}

TEST_F(SceneDumpTest, TellsOwnActiveFlagFromActiveInHierarchy) {
    const nlohmann::json dump = DumpGarden();
    ASSERT_TRUE(dump.is_object());
    const auto flags = [&](const std::string& path) {
        const nlohmann::json& o = ObjectAt(dump, path);
        return std::pair{o.at("activeSelf").get<bool>(), o.at("activeInHierarchy").get<bool>()};
    };
    EXPECT_EQ(flags("Meadow"), std::pair(true, true));
    EXPECT_EQ(flags("Shed"), std::pair(false, false));
    // Tool's own flag is untouched, but its inactive parent Shed switches it off in the hierarchy.
    EXPECT_EQ(flags("Shed/Tool"), std::pair(true, false));
}

TEST_F(SceneDumpTest, DumpIntoAMissingFolderFailsTheScriptThere) {
    EXPECT_FALSE(Play(R"([{"dump": ")" + (dataFolder() / "no" / "such" / "d.json").string() + R"("}, {"frames": 4}])"));
    EXPECT_TRUE(engine::Log::Contains("Could not write the dump"));
    // The four frames after the failed dump are not run, so a write error ends the script at that
    // step.
    EXPECT_EQ(frames(), 0u);
}

}  // namespace
