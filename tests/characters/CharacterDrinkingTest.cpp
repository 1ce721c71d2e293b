// A cup in a character's hands: a full one is drunk half a second after it is taken, with the
// drinking clip once and the holding clip after it, and is saved empty; lying down nobody drinks;
// picking the drinker up or taking the cup away ends the drink. The cup keeps its drink across runs.
#include <string>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "objects/drinks/Cup.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/SaveStore.h"
#include "tests/characters/CharacterFixture.h"
#include "tests/support/TinyWorld.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;

// The same colour that CupObject gives a full cup's liquid in the scene.
constexpr engine::Color kJuice{1, 0.6f, 0.2f, 1};

// A cup as the world's cups are: a sorting group, the cup's picture, its drink on "Drink".
std::string CupObject(const std::string& name, float x, bool full) {
    // The cup names its feet and its liquid by full path from the stage root, so it has to be
    // placed in the meadow's registry. For "Cup" the feet are "Stage/Meadow/Registry/Cup/Feet".
    const std::string path = "Stage/Meadow/Registry/" + name;
    // `full` is written twice, as the flag and as the liquid's alpha of 1 or 0, so the picture and
    // the state agree at load. The feet lie 0.28 below the middle, half the collider's height of
    // 0.56, which puts them at y -2.
    return R"({"name": ")" + name + R"(", "tag": "Drink", "position": [)" + test::Number(x) + R"(, -1.72],
         "components": [{"type": "SortingGroup", "sortingLayerName": "Playground", "sortingOrder": 6},
           {"type": "SpriteRenderer", "sprite": "Cup", "sortingLayerName": "Playground"},
           {"type": "BoxCollider2D", "size": [0.6, 0.56]},
           {"type": "Cup", "isHoldableByTuftkins": true, "standingPoints": [")" + path + R"(/Feet"],
            "liquid": ")" + path + R"(/Liquid", "isWithLiquid": )" + (full ? "true" : "false") + R"(},
           {"type": "ObjectInteraction", "objectInteraction": "drink", "itemName": "cup"}],
         "children": [{"name": "Feet", "position": [0, -0.28]},
           {"name": "Liquid", "layer": "Drink", "position": [-0.04, 0.135], "components": [
             {"type": "SpriteRenderer", "sprite": "CupLiquid", "sortingLayerName": "Playground", "sortingOrder": 1,
              "color": [1, 0.6, 0.2, )" + (full ? "1" : "0") + R"(]},
             {"type": "BoxCollider2D", "size": [0.36, 0.12]}]}]})";
}

class CharacterDrinkingTest : public test::CharacterFixture {
protected:
    // Kept apart from SetUp so that a test can reload the very same scene. The scene has the cup
    // full, so a cup that is empty after a reload got that from the save.
    test::CharacterWorld World() const {
        return {.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + "," + CupObject("Cup", -6, true)};
    }
    void SetUp() override {
        CharacterFixture::SetUp();
        LoadWorld(World());
    }
    Tuftkin& Lumsa() { return Character("Lumsa"); }
    Cup& TheCup() { return Get<Cup>("Cup"); }
    bool IsLooping() { return Get<engine::SkeletonPlayer>("TuftkinLumsa").loop(); }
    // Reads the device store with true as the fallback. A missing entry therefore counts as full,
    // and false can only come from a value that was written.
    bool SavedFull() {
        return engine().saves().Read("Cup_isWithLiquid", "Cup", true, engine::SaveSettings::Device());
    }
};

TEST_F(CharacterDrinkingTest, AFullCupGivenToASeatedCharacterIsDrunkOnceAndSavedEmpty) {
    DropCharacterAt("Lumsa", {-7, 1});
    ASSERT_EQ(Lumsa().characterInteraction, Pose::sit);
    // Sitting down on the chair plays pickUp_Lumsa too. The wait lets that one end, so the single
    // sound counted below belongs to the cup.
    StepSeconds(0.6);
    GiveProp("Lumsa", "Cup");
    EXPECT_EQ(Clip("Lumsa"), "sit_front_cup");
    EXPECT_EQ(Sounding("pickUp_Lumsa", "Lumsa"), 1);

    // The drink starts half a second after the cup is given. This reads at 0.4 seconds, just
    // before it, and the next step reads at 0.6, just after.
    StepSeconds(0.4);
    EXPECT_EQ(Clip("Lumsa"), "sit_front_cup") << "half a second before the first sip";
    StepSeconds(0.2);
    EXPECT_EQ(Clip("Lumsa"), "sit_front_drink");
    EXPECT_FALSE(IsLooping());
    EXPECT_EQ(Sounding("drink_Lumsa", "Lumsa"), 1);
    EXPECT_TRUE(TheCup().isDrinkedFrom);
    // The cup counts as empty from the first sip, while isDrinkedFrom still says that the drink is
    // going on.
    EXPECT_FALSE(TheCup().isWithLiquid);

    // The length is that of the clip showing now, so it must be asked for while the drinking clip
    // plays. That clip began before this point, so waiting its full length passes its end.
    StepSeconds(Lumsa().GetAnimationLenght());
    EXPECT_EQ(Clip("Lumsa"), "sit_front_cup");
    EXPECT_FALSE(IsLooping()) << "the holding clip once";
    EXPECT_FALSE(TheCup().isDrinkedFrom);
    EXPECT_EQ(TheCup().liquid->color.a, 0);

    // Pausing the application brings the state to the device store, which the two reads after it
    // look at. The second read falls back to false, so its true was also written.
    engine().SetApplicationPaused(true);
    EXPECT_FALSE(SavedFull());
    EXPECT_TRUE(engine().saves().Read("Cup_isBeingHolded", "Cup", false, engine::SaveSettings::Device()));
}

// The wait of one second is twice the delay before a first sip. Not drinking in bed is an ordinary
// outcome, so it must leave no error in the log.
TEST_F(CharacterDrinkingTest, ALyingCharacterHoldsTheFullCupWithoutDrinking) {
    DropCharacterAt("Lumsa", {-5, 1});
    GiveProp("Lumsa", "Cup");
    EXPECT_EQ(Clip("Lumsa"), "lie_midla_cup");
    StepSeconds(1);
    EXPECT_EQ(Clip("Lumsa"), "lie_midla_cup");
    EXPECT_TRUE(TheCup().isWithLiquid);
    EXPECT_EQ(Sounding("drink_Lumsa", "Lumsa"), 0);
    EXPECT_FALSE(engine::Log::Contains("Error when drinking from cup"));
}

TEST_F(CharacterDrinkingTest, PickingUpTheDrinkerEndsTheDrinkAtOnce) {
    GiveProp("Lumsa", "Cup");
    StepSeconds(0.6);
    ASSERT_EQ(Clip("Lumsa"), "stand_front_drink");

    const engine::Vector2 body = BodyOf("Lumsa");
    Press(body);
    // A move of 0.3 turns the press into a drag. The checks follow without any extra wait, since
    // the drink has to end with the pick-up itself.
    MoveTo({body.x + 0.3f, body.y});
    EXPECT_FALSE(TheCup().isDrinkedFrom);
    EXPECT_EQ(Clip("Lumsa"), "stand_front_cup");
    // Long enough for the end that was due at the close of the drinking clip to come round. If it
    // were still pending, it would change the clip a second time.
    StepSeconds(2);
    EXPECT_EQ(Clip("Lumsa"), "stand_front_cup") << "no second end of the drink";
    Release({body.x + 0.3f, body.y});
}

TEST_F(CharacterDrinkingTest, ACupTakenAwayBeforeTheFirstSipStaysFull) {
    GiveProp("Lumsa", "Cup");
    // Taken away at 0.2 seconds, before the half second is over.
    StepSeconds(0.2);
    const engine::Vector2 cup = TheCup().transform().position().XY();
    Press(cup);
    // The press is on the cup and not on the body, so this first move pulls the cup out of the
    // hands; the next one carries it clear of the character.
    MoveTo({cup.x + 0.5f, cup.y});
    MoveTo({-4, -1.6f});
    Release({-4, -1.6f});
    // With the 0.2 seconds before, this passes the moment of the first sip, so a drink still
    // waiting to start would show itself here.
    StepSeconds(1);

    EXPECT_FALSE(TheCup().IsBeingHolded());
    EXPECT_TRUE(TheCup().isWithLiquid);
    EXPECT_EQ(TheCup().thisSprite->color.a, 1) << "the cup shows itself again";
    EXPECT_TRUE(TheCup().liquid->enabled());
    EXPECT_EQ(Sounding("drink_Lumsa", "Lumsa"), 0);
    EXPECT_FALSE(engine::Log::Contains("Error when drinking from cup"));
}

TEST_F(CharacterDrinkingTest, WhileHeldOnlyTheCharactersClipShowsTheCup) {
    GiveProp("Lumsa", "Cup");
    // At 0.4 seconds the cup is still full, so its liquid is hidden because the cup is held, not
    // because it was drunk. Holding switches the liquid's renderer off, while an empty cup has a
    // liquid with alpha 0.
    StepSeconds(0.4);
    EXPECT_EQ(TheCup().thisSprite->color.a, 0);
    EXPECT_FALSE(TheCup().liquid->enabled());
}

TEST_F(CharacterDrinkingTest, AFullCupKeepsItsDrinkAcrossRunsAndAnEmptyOneShowsNone) {
    TheCup().liquid->color = kJuice;
    // Puts the cup's state among the saved values before the scene is loaded again.
    TheCup().CacheState();
    Step(2);
    Reload(World());
    EXPECT_TRUE(TheCup().isWithLiquid);
    EXPECT_EQ(TheCup().liquid->color, kJuice);

    GiveProp("Lumsa", "Cup");
    // Covers the half second of waiting and the drinking clip, so the cup is empty before the
    // second reload.
    StepSeconds(2.5);
    ASSERT_FALSE(TheCup().isWithLiquid);
    Reload(World());
    EXPECT_FALSE(TheCup().isWithLiquid) << "the scene pours it full, the save says empty";
    EXPECT_EQ(TheCup().liquid->color.a, 0);
}

TEST_F(CharacterDrinkingTest, ASaveWithoutTheFlagKeepsTheScenesDrink) {
    // Only the colour is stored, with no entry for the flag. Blue differs from the scene's colour,
    // so finding it after the reload shows that the saved one was taken.
    SaveOnDevice("Cup", "Cup_liquidColor", engine::Color{0, 0, 1, 1});
    Reload(World());
    EXPECT_TRUE(TheCup().isWithLiquid);
    EXPECT_EQ(TheCup().liquid->color, (engine::Color{0, 0, 1, 1})) << "full, so its saved colour";
}

// A character whose skeleton lacks the drinking clip: it keeps the holding clip.
class CharacterWithoutADrinkClipTest : public test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // Registered before the world loads, because the scene refers to the skeleton by name. The
        // two lengths differ, 1 and 0.8, so the time at which the drink ends tells which clip was
        // measured.
        engine::AnimationAssets::Current().RegisterSkeletonText("ThirstyTuftkin", R"({"clips": [
            {"name": "stand_front", "duration": 1, "pose": "TuftkinLumsa_stand_front"},
            {"name": "stand_front_cup", "duration": 0.8, "pose": "TuftkinLumsa_stand_front", "item": "HeldCup"}]})");
        std::string thirsty = test::CharacterObject("Lumsa", -8, -1.2f);
        const std::string skeleton = R"("skeleton": "TuftkinLumsa")";
        // Swaps the skeleton in the scene text and leaves the object's name alone, so the helpers
        // still find Lumsa. The text searched for must match what CharacterObject writes; if it
        // were not found, replace would throw.
        thirsty.replace(thirsty.find(skeleton), skeleton.size(), R"("skeleton": "ThirstyTuftkin")");
        LoadWorld({.meadow = thirsty + "," + CupObject("Cup", -6, true)});
    }
};

// A missing clip does not stop the drink: the cup still empties and marks itself as drunk from,
// while the character goes on showing the holding clip.
TEST_F(CharacterWithoutADrinkClipTest, WarnsOnceAndTheCupEndsTheDrinkAfterTheClipShown) {
    Cup& cup = Get<Cup>("Cup");
    GiveProp("Lumsa", "Cup");
    StepSeconds(0.6);
    EXPECT_EQ(Clip("Lumsa"), "stand_front_cup");
    EXPECT_FALSE(cup.isWithLiquid);
    EXPECT_TRUE(cup.isDrinkedFrom);
    // The sip began at about 0.5 seconds and the clip shown lasts 0.8, so the end is due at about
    // 1.3. The two waits together reach 1.4.
    StepSeconds(0.8);
    EXPECT_FALSE(cup.isDrinkedFrom) << "ended after the length of the clip shown";
    EXPECT_EQ(engine::Log::Count("has no clip \"stand_front_drink\""), 1);
    engine::Log::Clear();
}

}  // namespace
