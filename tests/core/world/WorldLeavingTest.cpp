/*
 * Tests how the world is left for the main menu: by the back key, after a long absence of the
 * window's focus, and by calling MainMenu directly. One further test unloads the world without
 * going to the menu. Tests that need the workshop state call LoadSession before LoadWorld and keep
 * using the session afterwards. InMenu gives the verdict, and since it steps frames itself,
 * whatever must be seen at the moment of leaving is checked before it.
 */
#include "core/save/SessionManager.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "tests/core/world/WorldFixture.h"

namespace {

class WorldLeavingTest : public test::WorldFixture {
protected:
    SessionManager& LoadSession() {
        LoadSceneText("Session", R"({"objects": [{"name": "Session", "components": [{"type": "SessionManager"}]}]})");
        return *SessionManager::Instance();
    }

    void PressBack() {
        // The press is seen by the frame that follows, so it needs its Step.
        engine().keys().Press(engine::Keys::Key::Back);
        Step();
    }

    // A few frames first: the menu is requested only after a physics step.
    bool InMenu() {
        Step(3);
        StepUntilScenesSettled();
        return engine().scenes().GetSceneByName("MainMenu") != nullptr;
    }

    void AwayFor(double seconds) {
        engine().SetApplicationFocus(false);
        // Moves the real-time clock without running a frame, so the absence is measured purely by
        // the clock between losing and regaining focus.
        engine().clock().AdvanceRealtime(seconds);
        engine().SetApplicationFocus(true);
    }
};

TEST_F(WorldLeavingTest, BackKeyLeavesOnlyWhileNoWorkshopIsOpen) {
    SessionManager& session = LoadSession();
    LoadWorld();
    session.ToggleToolOrStorystarterOpened(true);
    PressBack();
    EXPECT_FALSE(InMenu());
    EXPECT_EQ(exitingRaised, 0);

    session.ToggleToolOrStorystarterOpened(false);
    // The first press was dropped, not kept for later: closing the workshop alone does not leave,
    // it takes a new press.
    PressBack();
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(engine().scenes().GetSceneByName("World"), nullptr);
    EXPECT_EQ(exitingRaised, 1);
}

struct Absence {
    double seconds;
    bool editor;
    bool leaves;
};

class WorldAbsenceTest : public WorldLeavingTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(WorldAbsenceTest, LongAbsenceReturnsToTheMenuOutsideTheEditor) {
    LoadWorld();
    engine::Log::SetEditor(GetParam().editor);
    AwayFor(GetParam().seconds);
    EXPECT_EQ(InMenu(), GetParam().leaves);
}

// The limit itself still counts as a short absence: 30.0 seconds keep the world and 30.1 leave it.
// In the editor even 600 seconds keep it.
INSTANTIATE_TEST_SUITE_P(Absences, WorldAbsenceTest,
                         ::testing::Values(Absence{30.0, false, false}, Absence{30.1, false, true},
                                           Absence{600, true, false}));

TEST_F(WorldLeavingTest, ThirtySecondsOfFramesAwayKeepTheWorldAndOneFrameMoreLeavesIt) {
    LoadWorld();
    engine().SetApplicationFocus(false);
    // Adding up 900 thirtieths of a second must not drift above 30, or the world would be left one
    // frame early. The 901 frames below make about 30.03 seconds.
    Step(900);
    engine().SetApplicationFocus(true);
    EXPECT_FALSE(InMenu()) << "900 frames at 30 per second are exactly 30 seconds";

    engine().SetApplicationFocus(false);
    Step(901);
    engine().SetApplicationFocus(true);
    EXPECT_TRUE(InMenu());
}

TEST_F(WorldLeavingTest, AStallWhileAwayCountsWhollyThoughTheFrameIsShort) {
    LoadWorld();
    engine().SetApplicationFocus(false);
    // Frame time alone would give an absence of 0.1 seconds and keep the world; the 31 real
    // seconds are what exceeds the limit.
    engine().Step(0.1, 31);  // the window after the machine slept: one short frame, the whole time real
    engine().SetApplicationFocus(true);
    EXPECT_TRUE(InMenu());
}

TEST_F(WorldLeavingTest, RegainingFocusLostBeforeTheWorldExistedIsNoAbsence) {
    engine().SetApplicationFocus(false);
    // Twice the limit, yet the world never saw the focus go, so it has no start to measure from
    // when the focus returns.
    engine().clock().AdvanceRealtime(60);
    LoadWorld();
    engine().SetApplicationFocus(true);
    EXPECT_FALSE(InMenu());
}

TEST_F(WorldLeavingTest, LeavingTwiceLeavesOnce) {
    WorldManager& world = LoadWorld();
    world.MainMenu();
    world.MainMenu();
    // Checked before InMenu steps any frame, while the sound of the first call is still playing. A
    // second one would show that the repeated call got through.
    EXPECT_EQ(PlayingSources("buttonClose"), 1);
    EXPECT_EQ(exitingRaised, 1);
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(CountLoads("MainMenu"), 1);
}

TEST_F(WorldLeavingTest, ExitEventComesBeforeTheMenuIsRequested) {
    WorldManager& world = LoadWorld();
    // Starts as true so that the test also fails when the handler is never called.
    bool menuPendingAtExit = true;
    WorldManager::exitingGameEvent.Subscribe(this, [&] { menuPendingAtExit = engine().scenes().HasPendingOperations(); });
    world.MainMenu();
    EXPECT_FALSE(menuPendingAtExit);
    EXPECT_TRUE(InMenu());
}

TEST_F(WorldLeavingTest, LeavingFromAWorkshopRestoresTheBackKeyAndTheVolumes) {
    SessionManager& session = LoadSession();
    WorldManager& world = LoadWorld();
    session.ToggleToolOrStorystarterOpened(true);
    engine::AudioMixer& mixer = engine::AudioSystem::Current().mixer();
    // Puts all three volumes at -80 dB by hand, because only the session's flag says a workshop is
    // open. Leaving must bring each back to 0 dB, which is unattenuated.
    for (const char* volume : {"musicVolume", "sfxVolume", "toolsVolume"}) mixer.SetFloat(volume, -80);

    world.MainMenu();
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(session.GetToolOrStorystarterOpen());
    for (const char* volume : {"musicVolume", "sfxVolume", "toolsVolume"}) EXPECT_FLOAT_EQ(MixerValue(volume), 0) << volume;
}

TEST_F(WorldLeavingTest, TheStoryVideosUnloadKeepsTheWorkshopState) {
    SessionManager& session = LoadSession();
    WorldManager& world = LoadWorld();
    session.ToggleToolOrStorystarterOpened(true);
    engine::AudioSystem::Current().mixer().SetFloat("musicVolume", -80);

    // Raises the exit and unloads the scene without MainMenu. This pins the reset of the workshop
    // flag and the volumes to MainMenu: neither the exit event nor the end of the WorldManager may
    // do it.
    world.SetExitingGame();
    engine().scenes().UnloadSceneAsync("World");
    StepUntilScenesSettled();
    EXPECT_EQ(WorldManager::Instance(), nullptr);
    EXPECT_TRUE(session.GetToolOrStorystarterOpen());
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), -80);
}

}  // namespace
