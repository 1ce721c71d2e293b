/*
 * Exercises pooled sound sources across the life of scenes: where a playing source is parented,
 * how it gets back to its pool when the scene around it unloads, and how leaving a world cuts
 * sounds short. The tests play through AudioManager, then inspect the pool with PoolOf and the
 * audible output with PeakOver. Scene unloading is asynchronous, so StepUntilScenesSettled has to
 * run before the pool is inspected. Leaving a world is simulated by raising its event by hand.
 */
#include <gmock/gmock.h>

#include "core/world/WorldManager.h"
#include "tests/core/audio/SoundFixture.h"

namespace {

// A world with its manager, its listening point and one object that makes sounds.
constexpr const char* kWorld = R"({"objects": [
    {"name": "WorldManager", "components": [{"type": "WorldManager"}]},
    {"name": "Main Camera", "children": [{"name": "Microphone"}]},
    {"name": "Speaker", "position": [2, 0, 0]}]})";

class SoundPoolLifetimeTest : public test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        LoadSounds();
    }

    engine::Transform& Speaker() { return engine().FindObject("Speaker")->transform(); }
};

TEST_F(SoundPoolLifetimeTest, PlayWithoutParentAndWithoutWorldGoesToTheSceneRoot) {
    EXPECT_GT(AudioManager::PlaySound("tone", nullptr), 0);
    engine::AudioSource& source = *PoolOf("tone").at(0);
    EXPECT_EQ(source.transform().parent(), nullptr);
    EXPECT_GT(PeakOver(0.3), 0.3f);
}

TEST_F(SoundPoolLifetimeTest, PlayWithoutParentInTheWorldGoesToTheMicrophone) {
    LoadSceneText("World", kWorld);
    AudioManager::PlaySound("tone", nullptr);
    EXPECT_EQ(PoolOf("tone").at(0)->transform().parent()->object().name(), "Microphone");
}

// The playing source sits under Speaker, which goes away with the world, so it must be moved back
// under the pool's own object, named "tone", in time. It has to come back inactive and silent, and
// a later play has to be audible again.
TEST_F(SoundPoolLifetimeTest, UnloadingTheWorldHandsBusySourcesBackAlive) {
    LoadSceneText("World", kWorld);
    AudioManager::PlaySound("tone", true, 0, &Speaker());
    engine().scenes().UnloadSceneAsync("World");
    StepUntilScenesSettled();
    ASSERT_EQ(PoolOf("tone").size(), 1u);
    engine::AudioSource& source = *PoolOf("tone").at(0);
    EXPECT_FALSE(source.object().activeSelf());
    EXPECT_EQ(source.transform().parent()->object().name(), "tone");
    EXPECT_EQ(PeakOver(0.2), 0);
    AudioManager::PlaySound("tone", nullptr);
    EXPECT_GT(PeakOver(0.3), 0.3f);
}

// The first play passes 2 and the test steps 3 seconds, so a return left over from that play would
// fall due while the second play is using the source. Still playing at the end means the old
// return did not stop the new play.
TEST_F(SoundPoolLifetimeTest, LateReturnOfAnEarlierPlayLeavesTheNextPlayAlone) {
    LoadSceneText("World", kWorld);
    AudioManager::PlaySound("tone", true, 2, &Speaker());
    engine().scenes().UnloadSceneAsync("World");
    StepUntilScenesSettled();
    AudioManager::PlaySound("tone", true, 0, nullptr);
    StepSeconds(3);
    EXPECT_TRUE(PoolOf("tone").at(0)->isPlaying());
}

TEST_F(SoundPoolLifetimeTest, SourceDestroyedWithItsObjectIsReplaced) {
    engine::Transform& doomed = MakeObject("Doomed");
    AudioManager::PlaySound("tone", &doomed);
    engine().Destroy(&doomed.object());
    Step();
    AudioManager::PlaySound("tone", nullptr);
    // The replacement takes the lost source's slot: one entry, not a dead one plus a new one.
    ASSERT_EQ(PoolOf("tone").size(), 1u);
    EXPECT_GT(PeakOver(0.3), 0.3f);
}

TEST_F(SoundPoolLifetimeTest, OneShotWhileLeavingTheWorldIsCutOnTheNextFrame) {
    LoadSceneText("World", kWorld);
    WorldManager::exitingGameEvent.Raise();
    EXPECT_TRUE(SoundPooler::Instance()->isExitingGame);
    AudioManager::PlaySound("tone", &Speaker());
    // Two frames are shorter than the tone, which is still playing after 0.8 seconds in
    // LeavingEndsTest, so an inactive source here means it was cut.
    Step(2);
    EXPECT_FALSE(PoolOf("tone").at(0)->object().activeSelf());
    WorldManager::allDataLoaded.Raise();
    EXPECT_FALSE(SoundPooler::Instance()->isExitingGame);
}

struct ExitEndCase {
    const char* name;
    bool loadNextScene;  // else only the world unloads
};

void PrintTo(const ExitEndCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LeavingEndsTest : public SoundPoolLifetimeTest, public ::testing::WithParamInterface<ExitEndCase> {};

const ExitEndCase kExitEnds[] = {{"WorldUnloaded", false}, {"NextSceneLoaded", true}};

TEST_P(LeavingEndsTest, OneShotsAfterLeavingPlayToTheirEnd) {
    LoadSceneText("World", kWorld);
    WorldManager::exitingGameEvent.Raise();
    if (GetParam().loadNextScene) {
        LoadSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
    } else {
        engine().scenes().UnloadSceneAsync("World");
        StepUntilScenesSettled();
    }
    EXPECT_FALSE(SoundPooler::Instance()->isExitingGame);
    AudioManager::PlaySound("tone", nullptr);
    StepSeconds(0.8);
    EXPECT_TRUE(PoolOf("tone").at(0)->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeavingEndsTest, ::testing::ValuesIn(kExitEnds),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundPoolLifetimeTest, BootSceneBuildsThePoolsOnceAndHandsOverToTheMainMenu) {
    Restart();
    engine().scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
    LoadSceneText("Boot", SoundScene(), engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    ASSERT_NE(engine().scenes().GetSceneByName("MainMenu"), nullptr);
    EXPECT_EQ(engine().scenes().GetSceneByName("Boot"), nullptr);
    EXPECT_EQ(PoolOf("pair").size(), 2u);
    AudioManager::PlaySound("tone", nullptr);
    EXPECT_GT(PeakOver(0.3), 0.3f);
    LoadSceneText("Boot", SoundScene(), engine::LoadSceneMode::Additive);
    // A second Boot must find the pools in place; adding its two sources again would make 4.
    EXPECT_EQ(PoolOf("pair").size(), 2u);
}

TEST_F(SoundPoolLifetimeTest, BootSceneLoadedNextToAWorldDoesNotLoadTheMainMenu) {
    Restart();
    // With this scene registered, its absence later shows that it was not asked for, rather than
    // that it could not be found.
    engine().scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
    // A world without sounds asks for the boot scene; here "Boot" plays that part.
    engine().scenes().RegisterSceneText("Preload", R"({"objects": []})");
    LoadSceneText("World", kWorld);
    LoadSceneText("Boot", SoundScene());
    StepSeconds(0.5);
    EXPECT_EQ(engine().scenes().GetSceneByName("MainMenu"), nullptr);
    EXPECT_NE(engine().scenes().GetSceneByName("World"), nullptr);
    EXPECT_EQ(PoolOf("tone").size(), 1u);
}

}  // namespace
