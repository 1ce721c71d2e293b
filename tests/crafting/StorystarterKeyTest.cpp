/*
 * Drives the keys that open the workshops: dragging one over a story starter, letting go, and
 * closing the workshop again. Workshops are registered before the world is booted, and scene
 * changes are stepped until they settle before the tests look at which scenes are loaded. The
 * outcome is read from several places that have to agree: the loaded scene, the paused world, the
 * session's workshop flag, the key's position and the sounds playing. The parameterized part calls
 * LoadScene directly to cover which key may open a workshop.
 */
#include <gmock/gmock.h>

#include "core/save/SessionManager.h"
#include "crafting/storystarters/BalloonStart.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/crafting/StorystarterWorldFixture.h"

namespace {

using ::testing::ElementsAre;
using StorystarterName = WorldManager::StorystarterName;

class StorystarterKeyTest : public test::StorystarterWorldFixture {
protected:
    // Without a session manager the answer is false, the same as for a flag that is not set.
    bool IsWorkshopFlagSet() const {
        const SessionManager* session = SessionManager::Instance();
        return session && session->GetToolOrStorystarterOpen();
    }
    // The world pauses every standing object while a workshop is open.
    bool IsWorldPaused() { return Key(StorystarterName::Balloon).isGamePaused; }
    // Playing counts sounds that are still running, so two seconds pass to keep those of an
    // earlier step out of the next count.
    void LetSoundsEnd() { StepSeconds(2); }
    // The balloon's key opens its workshop, which hands a balloon of one decoration over.
    BalloonStart& OpenTheBalloonsWorkshopAndBuild() {
        RegisterWorkshop(StorystarterName::Balloon);
        BootAndLoadWorld();
        DropKeyOn(Key(StorystarterName::Balloon), StorystarterName::Balloon);
        StepUntilScenesSettled();
        // The record's first entry is the balloon's base and the second its one decoration. This
        // hands it to the store; the story starter does not show it until the workshop is closed.
        Store().ChangeBallon(Record({"BalloonBaseRed", "DecoStar"}, {{0, 0}, {0.2f, 0.5f}}));
        return StarterAs<BalloonStart>(StorystarterName::Balloon);
    }
};

TEST_F(StorystarterKeyTest, TheBirdhouseKeyOverTheBalloonTurnsThereButGoesHomeAndThenTheBalloonKeyOpensIt) {
    RegisterWorkshop(StorystarterName::Balloon);
    RegisterWorkshop(StorystarterName::Birdhouse);
    BootAndLoadWorld();
    StorystarterKey& birdhouseKey = Key(StorystarterName::Birdhouse);
    Storystarter& balloon = Starter(StorystarterName::Balloon);

    // The finger is still down after this, so the lines up to LetGo describe a key that hovers and
    // has not been dropped.
    const engine::Vector2 finger = DragKeyOver(birdhouseKey, StorystarterName::Balloon);
    EXPECT_EQ(Playing("key_Turn"), 1);
    EXPECT_EQ(birdhouseKey.thisSprite->sprite, birdhouseKey.keyInHole);
    // A key of the wrong kind counts as hovering too; the kind decides at the drop.
    EXPECT_TRUE(balloon.isKeyHovering());
    LetGo(finger);
    StepUntilScenesSettled();
    EXPECT_TRUE(IsHome(birdhouseKey));
    EXPECT_EQ(birdhouseKey.thisSprite->sprite, birdhouseKey.keyPassiv);
    EXPECT_EQ(Playing("key_Fail"), 1);
    EXPECT_FALSE(balloon.isKeyHovering()) << "the right key can open it now";
    EXPECT_FALSE(IsLoaded("Birdhouse"));
    EXPECT_FALSE(IsLoaded("Balloon"));
    EXPECT_FALSE(IsWorldPaused());

    // The same balloon is then opened with its own key, which shows that the failed attempt left
    // nothing behind that blocks it.
    StorystarterKey& balloonKey = Key(StorystarterName::Balloon);
    DropKeyOn(balloonKey, StorystarterName::Balloon);
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("Balloon"));
    EXPECT_TRUE(IsWorldPaused());
    EXPECT_TRUE(IsWorkshopFlagSet());
    EXPECT_FALSE(IsHome(balloonKey)) << "it lies over its story starter while the workshop is open";
}

TEST_F(StorystarterKeyTest, AfterAVisitATapAtHomeOpensNothingAndADragBackOpensWithoutTurning) {
    RegisterWorkshop(StorystarterName::Balloon);
    BootAndLoadWorld();
    StorystarterKey& key = Key(StorystarterName::Balloon);
    Storystarter& balloon = Starter(StorystarterName::Balloon);
    DropKeyOn(key, StorystarterName::Balloon);
    StepUntilScenesSettled();
    ASSERT_TRUE(IsLoaded("Balloon"));
    // Ends the sounds of opening, so that the check for a silent return is not disturbed by them.
    LetSoundsEnd();

    balloon.UnloadScene(false);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("Balloon"));
    EXPECT_TRUE(IsHome(key));
    EXPECT_EQ(Playing("key_Fail"), 0) << "home silently";
    EXPECT_TRUE(balloon.isKeyHovering()) << "the story starter still counts it";
    // The key has no key hole while the story starter still counts it as hovering. The tap that
    // follows therefore fails, although the hovering state alone would let the key open the
    // workshop.
    EXPECT_EQ(key.currentKeyHole.Get(), nullptr);

    TapKey(key);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("Balloon"));
    EXPECT_TRUE(IsHome(key));
    EXPECT_EQ(Playing("key_Fail"), 1);
    LetSoundsEnd();

    // No turning sound is expected because the hovering state never ended, yet the drag gives the
    // key what it needs to open at the drop.
    const engine::Vector2 finger = DragKeyOver(key, StorystarterName::Balloon);
    EXPECT_EQ(Playing("key_Turn"), 0) << "it is still counted as hovering";
    LetGo(finger);
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("Balloon"));
}

TEST_F(StorystarterKeyTest, AKeyWithoutATopColliderSaysSoOnEveryMoveAndGoesHomeWithoutOpening) {
    RegisterWorkshop(StorystarterName::Balloon);
    BootAndLoadWorld();
    StorystarterKey& key = Key(StorystarterName::Balloon);
    // Worked out while the key still has its top collider, which the next line takes away.
    const engine::Vector2 finger = FingerOver(key, StorystarterName::Balloon);
    key.keyTop = nullptr;
    engine::Log::Clear();
    DragOver(key, WorldManager::SceneNames::Picnic, finger);
    // The message comes with each move, and the drag consists of more than one, hence at least 2.
    EXPECT_GE(engine::Log::Count("Key object must have top collider"), 2);
    EXPECT_EQ(Playing("key_Turn"), 0);
    LetGo(finger);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("Balloon"));
    EXPECT_TRUE(IsHome(key));
    EXPECT_EQ(Playing("key_Fail"), 1);
}

TEST_F(StorystarterKeyTest, ADropOnAStoryStarterWhoseWorkshopIsMissingNamesItAndSendsTheKeyHome) {
    // No workshop is registered here, so the drop finds no scene to load.
    BootAndLoadWorld();
    StorystarterKey& key = Key(StorystarterName::SeedMachine);
    DropKeyOn(key, StorystarterName::SeedMachine);
    StepUntilScenesSettled();
    EXPECT_TRUE(engine::Log::Contains("Workshop scene not found: SeedMachine"));
    EXPECT_TRUE(IsHome(key)) << "no key stays lying where nothing opened";
    EXPECT_EQ(Playing("key_Fail"), 1);
    EXPECT_FALSE(IsWorldPaused());
    EXPECT_FALSE(IsWorkshopFlagSet());
    // The hovering state is cleared as well, unlike after a visit that did open the workshop.
    EXPECT_FALSE(Starter(StorystarterName::SeedMachine).isKeyHovering());
}

TEST_F(StorystarterKeyTest, WhileOneWorkshopIsOpenNoOtherOpensAndEachStoryStarterClosesOnlyItsOwn) {
    RegisterWorkshop(StorystarterName::Balloon);
    RegisterWorkshop(StorystarterName::SandSculpture);
    BootAndLoadWorld();
    Storystarter& balloon = Starter(StorystarterName::Balloon);
    Storystarter& sandSculpture = Starter(StorystarterName::SandSculpture);
    ASSERT_TRUE(balloon.LoadScene(nullptr));
    // No step lies between the two calls, so the refusal must already hold before the first
    // workshop's scene has settled.
    EXPECT_FALSE(sandSculpture.LoadScene(nullptr));
    // Closing a story starter whose workshop is not open must leave the balloon's workshop and the
    // pause alone.
    sandSculpture.UnloadScene(false);
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("Balloon"));
    EXPECT_FALSE(IsLoaded("SandSculpture"));
    EXPECT_TRUE(IsWorldPaused()) << "the open workshop keeps the world paused";
    balloon.UnloadScene(false);
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("Balloon"));
    EXPECT_FALSE(IsWorldPaused());
}

// One call of LoadScene on the balloon. keyOf matters only when withKey is true, and opens is the
// expected answer for the return value, the scene, the pause and the flag alike.
struct LoadCase {
    const char* name;
    bool withKey;
    StorystarterName keyOf;
    bool isHovering;
    bool opens;
};

// With a key, both conditions have to hold: it is the balloon's own and it is hovering. The last
// two rows each break one of them.
const LoadCase kLoadCases[] = {
    {"WithoutAKey", false, StorystarterName::Balloon, false, true},
    {"ItsHoveringKey", true, StorystarterName::Balloon, true, true},
    {"ItsKeyNotHovering", true, StorystarterName::Balloon, false, false},
    {"AnotherKindsHoveringKey", true, StorystarterName::SandSculpture, true, false},
};

class StorystarterLoadSceneTest : public StorystarterKeyTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(StorystarterLoadSceneTest, OpensItsWorkshopOverThePausedWorldOnlyForItsHoveringKeyOrWithoutOne) {
    const LoadCase& c = GetParam();
    RegisterWorkshop(StorystarterName::Balloon);
    BootAndLoadWorld();
    Storystarter& balloon = Starter(StorystarterName::Balloon);
    StorystarterKey* key = c.withKey ? &Key(c.keyOf) : nullptr;
    // Sets the hovering state without a drag. The row without a key has isHovering false, so no
    // null key is passed here.
    if (c.isHovering) balloon.KeyHovering(key);
    EXPECT_EQ(balloon.LoadScene(key), c.opens);
    StepUntilScenesSettled();
    EXPECT_EQ(IsLoaded("Balloon"), c.opens);
    EXPECT_EQ(IsWorldPaused(), c.opens);
    EXPECT_EQ(IsWorkshopFlagSet(), c.opens);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, StorystarterLoadSceneTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorystarterKeyTest, ClosingResumesTheWorldBeforeShowingTheBuildAndSendsTheKeyHomeLastOnce) {
    BalloonStart& balloon = OpenTheBalloonsWorkshopAndBuild();
    StorystarterKey& key = Key(StorystarterName::Balloon);

    std::vector<std::string> order;
    // Each entry records how far the closing has come: the number of decorations shown and whether
    // the key is home.
    const auto note = [&](const std::string& when) {
        order.push_back(when + ": " + std::to_string(balloon.decorations().parts().size()) + " decoration, key " +
                        (IsHome(key) ? "home" : "away"));
    };
    // Subscribed after the workshop has opened, so the pause that came with opening is not in the
    // list.
    WorldManager::gamePaused.Subscribe(this, [&](bool paused) { note(paused ? "paused" : "resumed"); });
    // The world resumes while the balloon still has 0 decorations and the key is away. When the
    // call returns, 1 decoration is shown and the key is home, without a step in between. The
    // second call adds no entry.
    balloon.UnloadScene(true);
    note("closed");
    balloon.UnloadScene(true);
    // The lambda refers to locals of this test, so it must not stay subscribed after they are
    // gone.
    WorldManager::gamePaused.Unsubscribe(this);
    EXPECT_THAT(order, ElementsAre("resumed: 0 decoration, key away", "closed: 1 decoration, key home"))
        << "a second close does nothing";
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("Balloon"));
    EXPECT_FALSE(IsWorkshopFlagSet());
}

TEST_F(StorystarterKeyTest, ClosingWithoutTheCraftStoreResumesTheWorldButShowsNothingAndLeavesTheKey) {
    BalloonStart& balloon = OpenTheBalloonsWorkshopAndBuild();
    StorystarterKey& key = Key(StorystarterName::Balloon);
    engine().Destroy(&Store().object());
    // The store has to be gone before the workshop closes, so a step comes first.
    Step();

    balloon.UnloadScene(true);
    StepUntilScenesSettled();
    EXPECT_TRUE(engine::Log::Contains("CraftsManager object is null"));
    EXPECT_FALSE(IsLoaded("Balloon"));
    EXPECT_FALSE(IsWorldPaused());
    // Showing the build needs the store's record and sending the key home comes after that, so
    // neither happens here. Resuming the world comes earlier and still does.
    EXPECT_TRUE(balloon.decorations().parts().empty());
    EXPECT_FALSE(IsHome(key)) << "it stays where it was dropped";
}

}  // namespace
