/*
 * Checks the workshop as a whole: how it opens over the world, how it gives control back, and how
 * its star, shelf sound and cameras behave. Most tests load the world, open the food workshop
 * through its key and then tap or call the controller; ExpectClosed lets the scenes settle and
 * confirms that scene, key and session flag are all back as they should be. Unloading takes
 * several frames, so tests look both right after an exit and once it has settled. The shelf tests
 * build small scenes from text instead, and the last suite loads each listed workshop scene with
 * no world around it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/SessionManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/tools/ToolManager.h"
#include "objects/keys/Key.h"
#include "objects/keys/Keyhole.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/FingerEvent.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/KeyFixture.h"

namespace {

using Tool = WorldManager::ToolName;

// The real food workshop opened over the tiny world of the keys.
class ToolWorkshopTest : public test::KeyFixture {
protected:
    void SetUp() override {
        KeyFixture::SetUp();
        foodTool.clear();
    }

    // `crafts` food records on the device, as an earlier run left them.
    void PutFoodCrafts(int crafts) {
        // Records with only an isSpawned entry are enough here, as these tests depend on the
        // number of crafts and not on their looks.
        for (int n = 0; n < crafts; ++n)
            engine().saves().Write("Food" + std::to_string(n) + "isSpawned", false, "FoodTool", engine::SaveSettings::Cache());
        engine().saves().Write("craftsCount", crafts, "FoodTool", engine::SaveSettings::Cache());
        engine().saves().Store("FoodTool");
    }

    ToolManager& OpenFoodWorkshop() {
        EXPECT_TRUE(ToolKeyhole(Tool::Food).OpenTool(ToolKey(Tool::Food)));
        StepUntilScenesSettled();
        auto* manager = engine().FindObjectOfType<ToolManager>();
        if (!manager) throw std::runtime_error("the food workshop has no controller");
        return *manager;
    }

    // Finds the element by object name and lets a frame pass after the press and after the
    // release, so the two are handled apart.
    void Tap(const std::string& element) {
        const engine::Vector2 at = Get<engine::RectTransform>(element).ScreenRect().center();
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 0, at});
        Step();
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, at});
        Step();
    }

    bool TestingCameraOn() {
        // The search takes in inactive objects, since a switched-off camera is just what callers
        // expect to find.
        for (engine::Camera* camera : engine().FindObjectsOfType<engine::Camera>(true))
            if (camera->object().name() == "TestingCamera") return camera->object().activeSelf();
        // Returning false alone would satisfy a caller that expects the camera off, so a missing
        // camera is recorded as a failure of its own.
        ADD_FAILURE() << "no testing camera";
        return false;
    }

    // Reads the scale as it is now; the caller must let time pass first for a pulse to show.
    float StarScale() { return Get<engine::Transform>("Star").localScale().x; }
    bool Flag() { return SessionManager::Instance()->GetToolOrStorystarterOpen(); }

    void ExpectClosed() {
        StepUntilScenesSettled();
        EXPECT_FALSE(IsLoaded("FoodTool"));
        // The key must hang on its hook again, not remain in the keyhole it opened.
        EXPECT_EQ(ToolKey(Tool::Food).transform().parent()->object().name(), "FoodHook");
        EXPECT_FALSE(Flag());
    }
};

TEST_F(ToolWorkshopTest, OpenedItsPagesGoWhereTheWorldsCameraLooksAndTheStarPulses) {
    LoadWorld();
    engine::Camera* camera = engine::Camera::main();
    // Moved off the origin so that following the camera can be told from standing still. The pages
    // take its x of 3.5 but not its y of 0.4; theirs stays 0.
    camera->transform().SetPosition({3.5f, 0.4f, -10});
    const ToolManager& manager = OpenFoodWorkshop();
    EXPECT_EQ(manager.craftName, Tool::Food);
    EXPECT_EQ(manager.shelfMoveSoundIndex(), 2);
    EXPECT_TRUE(Flag());
    for (const char* page : {"StartPageCanvas", "CraftMakingCanvas"}) {
        engine::Object* object = nullptr;
        // Inactive canvases are included because the making page is hidden while the start page is
        // up.
        for (engine::Canvas* found : engine().FindObjectsOfType<engine::Canvas>(true))
            if (found->object().name() == page) object = &found->object();
        ASSERT_NE(object, nullptr) << page;
        EXPECT_EQ(object->GetComponent<engine::Canvas>()->worldCamera.Get(), camera) << page;
        EXPECT_FLOAT_EQ(object->transform().position().x, 3.5f) << page;
        EXPECT_FLOAT_EQ(object->transform().position().y, 0) << page;
    }
    EXPECT_FALSE(TestingCameraOn()) << "the world's camera shows it";
    EXPECT_TRUE(Get<engine::Button>("NewCraftButton").interactable);
    StepSeconds(1);
    EXPECT_GT(StarScale(), 1.02f) << "room for a craft: the star pulses";
}

struct CraftsCase {
    int crafts;
    bool roomForOne;
};

class StarByCraftsTest : public ToolWorkshopTest, public ::testing::WithParamInterface<CraftsCase> {};

TEST_P(StarByCraftsTest, TheStarPulsesAndTheButtonWorksOnlyBelowTenCrafts) {
    PutFoodCrafts(GetParam().crafts);
    LoadWorld();
    OpenFoodWorkshop();
    StepSeconds(1);
    EXPECT_EQ(Get<engine::Button>("NewCraftButton").interactable, GetParam().roomForOne);
    EXPECT_EQ(StarScale() > 1.02f, GetParam().roomForOne);
}

// Nine and ten sit on either side of the limit: the ninth craft still leaves a tile free, the
// tenth does not.
INSTANTIATE_TEST_SUITE_P(Crafts, StarByCraftsTest,
                         ::testing::Values(CraftsCase{0, true}, CraftsCase{9, true}, CraftsCase{10, false}),
                         [](const auto& info) { return std::to_string(info.param.crafts); });

TEST_F(ToolWorkshopTest, TheExitButtonClosesTheWorkshopThroughItsKeyholeOnce) {
    LoadWorld();
    OpenFoodWorkshop();
    Tap("ExitButton");
    EXPECT_EQ(Played("buttonCloseTool"), 1);
    // The flag drops with the tap itself, before the scene has finished unloading.
    EXPECT_FALSE(Flag());
    ExpectClosed();
    EXPECT_FALSE(engine().scenes().HasPendingOperations());
}

TEST_F(ToolWorkshopTest, AfterLeavingTheWorkshopIgnoresItsButtonAndTheBackKey) {
    LoadWorld();
    ToolManager& manager = OpenFoodWorkshop();
    manager.ExitToGamePressed();
    // The unload completes at the end of a later frame; until then presses still reach the page.
    manager.ExitToGamePressed();
    // Pressed while the workshop is still loaded but already left, so it must pass to the world,
    // which answers by going to the main menu.
    engine().keys().Press(engine::Keys::Key::Back);
    Step();
    EXPECT_EQ(Played("buttonCloseTool"), 1) << "one close";
    ExpectClosed();
    Step(3);
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("MainMenu")) << "the press was the world's";
}

TEST_F(ToolWorkshopTest, NoExitWhileAPartIsDragged) {
    LoadWorld();
    ToolManager& manager = OpenFoodWorkshop();
    manager.TogglePartDragging(true);
    Tap("ExitButton");
    engine().keys().Press(engine::Keys::Key::Back);
    // Both ways out, the button and the Back key, have had their chance by now, and both must have
    // been refused.
    Step(2);
    EXPECT_TRUE(IsLoaded("FoodTool"));
    EXPECT_TRUE(Flag());
    EXPECT_FALSE(IsLoaded("MainMenu")) << "nor does the world take the press";

    manager.TogglePartDragging(false);
    // A second end with no drag running. If the count fell to -1, the next drag would bring it to
    // 0 and no longer block the exit.
    manager.TogglePartDragging(false);
    EXPECT_EQ(manager.numberOfPartsDragged(), 0) << "an end without a start leaves no debt";
    Tap("ExitButton");
    ExpectClosed();
}

TEST_F(ToolWorkshopTest, WithoutAKeyholeInTheWorldTheWorkshopStaysAndTheFlagIsCleared) {
    LoadWorld();
    ToolManager& manager = OpenFoodWorkshop();
    // Leaving goes through a keyhole, so with all of them destroyed the scene cannot close, yet
    // the session flag must not stay set.
    for (Keyhole* keyhole : engine().FindObjectsOfType<Keyhole>()) engine().Destroy(&keyhole->object());
    Step();
    manager.ExitToGamePressed();
    EXPECT_TRUE(engine::Log::Contains("No keyhole objects are found in the world"));
    EXPECT_FALSE(Flag());
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("FoodTool"));
}

TEST_F(ToolWorkshopTest, TheShelfSoundPlaysTheKindsClipWhileTheShelfMoves) {
    LoadWorld();
    ToolManager& manager = OpenFoodWorkshop();
    // Lists the clips sounding right now, since a total of plays could not show that the sound has
    // stopped.
    auto playing = [this] {
        std::vector<std::string> clips;
        for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>())
            if (source->object().name() == "toolShelf_Slider" && source->isPlaying()) clips.push_back(source->clip->name);
        return clips;
    };
    manager.ToggleShelfMove(true);
    Step();
    // The suffix is the controller's shelfMoveSoundIndex, which is 2 for food.
    EXPECT_THAT(playing(), ::testing::ElementsAre("toolShelf_Slider_2"));
    manager.ToggleShelfMove(false);
    Step();
    EXPECT_THAT(playing(), ::testing::IsEmpty());
}

// A shelf slides in with its sound when its workshop has a controller, and silently without.
TEST_F(ToolWorkshopTest, AShelfSoundsOnlyInAWorkshopWithAController) {
    LoadWorld();
    // One shelf text serves both scenes, leaving the controller as their only difference.
    const std::string shelf = R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Shelf", "components": [{"type": "RectTransform"}, {"type": "AnimateScrollContent"}], "children": [
          {"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [1000, 100]}, {"type": "ContentSizeFitter"}]}]}]})";
    LoadSceneText("Bare", R"({"objects": [)" + shelf + "]}");
    StepSeconds(1);
    EXPECT_EQ(Played("toolShelf_Slider"), 0);
    EXPECT_FALSE(engine::Log::Contains("toolShelf"));

    LoadSceneText("Workshop", R"({"objects": [{"name": "Controller", "components": [{"type": "LampManager"}]}, )" + shelf + "]}");
    Step(3);
    // One play in total: the shelf in the bare scene added none, and this one starts its sound
    // once, not on each frame of the slide.
    EXPECT_EQ(Played("toolShelf_Slider"), 1);
}

TEST_F(ToolWorkshopTest, AShelfHiddenInTheMiddleOfItsSlideStopsItsSound) {
    LoadWorld();
    // The content is 5000 wide so that the slide is still under way after a second, when the shelf
    // gets hidden.
    LoadSceneText("Workshop", R"({"objects": [{"name": "Controller", "components": [{"type": "LampManager"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "Shelf", "components": [{"type": "RectTransform"}, {"type": "AnimateScrollContent"}], "children": [
            {"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [5000, 100]}, {"type": "ContentSizeFitter"}]}]}]}]})");
    auto sliding = [this] {
        for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>())
            if (source->object().name() == "toolShelf_Slider" && source->isPlaying()) return true;
        return false;
    };
    StepSeconds(1);
    ASSERT_TRUE(sliding());
    Get<engine::Transform>("Shelf").object().SetActive(false);
    Step();
    EXPECT_FALSE(sliding());
    // Long enough for a slide that secretly went on to show itself by its sound.
    StepSeconds(3);
    EXPECT_FALSE(sliding()) << "no end of a slide turns it on again";
}

// Each workshop scene, run on its own: its controller's kind and shelf clip, its own camera on.
struct KindCase {
    Tool kind;
    int shelfClip;
};

// Built on the plain engine fixture, so there is no world, key or craft store behind the scene.
class WorkshopSceneTest : public test::EngineFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WorkshopSceneTest, RunsOnItsOwnWithItsTestingCamera) {
    engine::Log::SetEditor(true);
    // Scene names are the kind's name plus Tool, so Tool::Food loads FoodTool.
    const std::string scene = engine::EnumString(GetParam().kind) + "Tool";
    engine().scenes().LoadScene(scene, engine::LoadSceneMode::Single);
    Step(3);
    // Any line above Info fails the test, which makes loading the scene alone a check that it logs
    // no warnings or errors. It has to run before the exit below, which logs a message of its own.
    for (const engine::Log::Line& line : engine::Log::Lines()) EXPECT_EQ(line.level, engine::Log::Level::Info) << line.text;
    auto* manager = engine().FindObjectOfType<ToolManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->craftName, GetParam().kind);
    EXPECT_EQ(manager->shelfMoveSoundIndex(), GetParam().shelfClip);
    EXPECT_TRUE(engine().FindObject("TestingCamera"));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Get<engine::Transform>("Star").localScale().x, 1) << "no store: the star stays still";
    // There is no world to return to, so the exit only reports that.
    manager->ExitToGamePressed();
    EXPECT_TRUE(engine::Log::Contains("Cant exit to game, scene is loaded directly"));
    // The editor setting belongs to the log and not to this fixture, so it is put back for the
    // tests that follow.
    engine::Log::SetEditor(false);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorkshopSceneTest,
                         ::testing::Values(KindCase{Tool::Plant, 2}, KindCase{Tool::Wee, 1}, KindCase{Tool::Food, 2},
                                           KindCase{Tool::Lamp, 0}, KindCase{Tool::Bowl, 0}, KindCase{Tool::Instrument, 1}),
                         [](const auto& info) { return engine::EnumString(info.param.kind); });

}  // namespace
