/*
 * Checks how each kind of story starter shows what the craft store holds for it. Most tests follow
 * one path: boot the world, hand a record to the store or mark the kind as made, then call
 * SetSpecificStorystarter and look at parts, colliders and position. Others use
 * PauseAndRebootWorld instead, so that the saved state and the load do the showing. Decorations,
 * horns and seeds come from shared pools, which some tests empty on purpose. After a reboot, story
 * starters are fetched anew, because references from before belong to the old world.
 */
#include <gmock/gmock.h>

#include <optional>

#include "characters/Tuftkin.h"
#include "core/objects/Basket.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/save/ObjectPooler.h"
#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "crafting/storystarters/BalloonStart.h"
#include "crafting/storystarters/BathStarter.h"
#include "crafting/storystarters/BirdhouseStart.h"
#include "crafting/storystarters/JumpPillowStart.h"
#include "crafting/storystarters/MicrophoneStart.h"
#include "crafting/storystarters/SandSculptureStarter.h"
#include "crafting/storystarters/SeedMachineStarter.h"
#include "crafting/storystarters/SeedMachineWorld.h"
#include "objects/garden/HybridSeed.h"
#include "objects/storystarters/Birdhouse.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/crafting/StorystarterWorldFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using StorystarterName = WorldManager::StorystarterName;
using Locations = WorldManager::Locations;

// A missing part or sprite gives "(none)" and is not skipped, so a position in the result matches
// the position in the list of parts.
std::vector<std::string> SpriteNames(const std::vector<engine::Ref<engine::SpriteRenderer>>& parts) {
    std::vector<std::string> names;
    for (const auto& part : parts) names.push_back(part && part->sprite ? part->sprite->name : "(none)");
    return names;
}

class StorystarterKindsTest : public test::StorystarterWorldFixture {
protected:
    MovableObject& Prop(StorystarterName type) { return *Starter(type).scriptMovableObject; }
    // Whether a child can touch a prop is read from its collider, which is off until the story
    // starter is built.
    bool IsTouchable(StorystarterName type) { return Prop(type).thisCollider->enabled(); }
    // Home means three things at once: the prop hangs under the location's registry, sits exactly
    // at the story starter's starting position, and has that registry as its draggables manager. A
    // prop that merely looks right on screen but is still registered elsewhere fails.
    bool IsAtHome(StorystarterName type, Locations home) {
        const Storystarter& starter = Starter(type);
        const MovableObject& prop = *starter.scriptMovableObject;
        return prop.transform().parent() == &Registry(home).transform() &&
               prop.transform().localPosition() == starter.startingPosition &&
               prop.scriptDraggablesManager.Get() == &Registry(home);
    }
    // The copies of a pool that are out of it now.
    int InUse(const std::string& copyName) {
        int count = 0;
        // Copies lying in the pool are inactive. Each one with the right name adds 1 when it is
        // active and 0 when it is not.
        for (engine::SpriteRenderer* copy : engine().FindObjectsOfType<engine::SpriteRenderer>(true))
            count += copy->object().name() == copyName && copy->object().activeInHierarchy();
        return count;
    }
};

// The balloon and the sand sculpture: a base with decorations placed freely on it.
struct DecoratedCase {
    const char* name;
    StorystarterName type;
    // A pointer to the store's method for this kind, which lets the same tests run for both.
    void (CraftsManager::*handOver)(CraftInfoPtr);
    const char* base;
    const char* decoration;
    // The name of the copied object as InUse looks for it. The pool itself goes by another name:
    // "Decoration" for the balloon, "SandDeco" for the sand sculpture.
    const char* decorationCopy;
    Locations home;
};

const DecoratedCase kDecorated[] = {
    {"Balloon", StorystarterName::Balloon, &CraftsManager::ChangeBallon, "BalloonBaseBlue", "DecoStar",
     "BalloonDecoration", Locations::Picnic},
    {"SandSculpture", StorystarterName::SandSculpture, &CraftsManager::ChangeSandSculpture, "SandCastle", "SandShell",
     "SandDecoration", Locations::Lake},
};

class DecoratedStorystarterTest : public StorystarterKindsTest, public ::testing::WithParamInterface<DecoratedCase> {
protected:
    DecoratedStorystarter& Decorated() { return StarterAs<DecoratedStorystarter>(GetParam().type); }
    // The parentheses around the member pointer expression are needed, because a call binds more
    // tightly than the .* operator.
    void HandOver(std::vector<std::string> sprites, std::vector<engine::Vector2> positions) {
        (Store().*GetParam().handOver)(Record(std::move(sprites), std::move(positions)));
    }
};

TEST_P(DecoratedStorystarterTest, ShowsTheBaseAndEachDecorationAtItsPlaceAtSevenTenthsAndGoesHomeTouchable) {
    const DecoratedCase& c = GetParam();
    BootAndLoadWorld();
    EXPECT_FALSE(IsTouchable(c.type)) << "untouchable until built";
    // Entry 0 of both arrays belongs to the base, so the decorations start at entry 1: the first
    // goes to (0.25, 0.5), the second to (-0.5, 0.75). The base's own (9, 9) is far off and would
    // show up at once if the positions were shifted by one.
    HandOver({c.base, c.decoration, c.decoration}, {{9, 9}, {0.25f, 0.5f}, {-0.5f, 0.75f}});
    Decorated().SetSpecificStorystarter(false, true);

    const auto* base = Decorated().decoParentObject->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(base->sprite->name, c.base);
    const auto& parts = Decorated().decorations().parts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_THAT(SpriteNames(Decorated().storystarterParts), ElementsAre(c.decoration, c.decoration));
    // Positions are local to the decoration parent, so the decorations move along with the balloon
    // or the sculpture.
    EXPECT_EQ(parts[0]->transform().parent(), Decorated().decoParentObject.Get());
    EXPECT_EQ(parts[0]->transform().localPosition(), (engine::Vector3{0.25f, 0.5f, 0}));
    EXPECT_EQ(parts[1]->transform().localPosition(), (engine::Vector3{-0.5f, 0.75f, 0}));
    EXPECT_EQ(parts[1]->transform().localScale(), (engine::Vector3{0.7f, 0.7f, 0.7f}));
    EXPECT_TRUE(parts[1]->enabled() && parts[1]->object().activeInHierarchy());
    EXPECT_TRUE(IsTouchable(c.type));
    EXPECT_TRUE(Decorated().isObjectCrafted);
    EXPECT_TRUE(IsAtHome(c.type, c.home));
}

TEST_P(DecoratedStorystarterTest, ShowingAgainGivesEveryEarlierDecorationBackToItsPoolFirst) {
    const DecoratedCase& c = GetParam();
    BootAndLoadWorld();
    // Four sprites, the first being the base, make 3 decorations in use.
    HandOver({c.base, c.decoration, c.decoration, c.decoration}, {{0, 0}, {0, 0}, {0.5f, 0}, {1, 0}});
    Decorated().SetSpecificStorystarter(false, true);
    ASSERT_EQ(InUse(c.decorationCopy), 3);
    HandOver({c.base, c.decoration}, {{0, 0}, {0.5f, 0.5f}});
    Decorated().SetSpecificStorystarter(false, true);
    Step();
    // If the earlier copies were not given back, the 3 old ones would still be active next to the
    // new one and the count would be 4.
    EXPECT_EQ(InUse(c.decorationCopy), 1) << "as many in use as the record has decorations";
    EXPECT_EQ(Decorated().decorations().parts().size(), 1u);
}

TEST_P(DecoratedStorystarterTest, AnEmptyPoolSkipsTheDecorationsItCannotGiveAndSaysSo) {
    const DecoratedCase& c = GetParam();
    BootAndLoadWorld();
    // An active copy counts as taken, so activating each one the pool gives makes it offer
    // another, until it has none left and returns null. Without the activation the loop would not
    // end.
    const std::string pool = c.type == StorystarterName::Balloon ? "Decoration" : "SandDeco";
    while (engine::Object* copy = ObjectPooler::Instance()->GetPooledObject(pool)) copy->SetActive(true);
    // Keeps messages from the boot and the emptying out of the check below.
    engine::Log::Clear();
    HandOver({c.base, c.decoration, c.decoration}, {{0, 0}, {0, 0}, {0.5f, 0}});
    Decorated().SetSpecificStorystarter(false, true);
    EXPECT_TRUE(engine::Log::Contains("not available in pool " + pool));
    // Nothing is added for a decoration the pool cannot give, so the list stays empty and holds no
    // null entries.
    EXPECT_TRUE(Decorated().decorations().parts().empty());
    EXPECT_EQ(Decorated().decoParentObject->GetComponent<engine::SpriteRenderer>()->sprite->name, c.base);
    EXPECT_TRUE(IsTouchable(c.type)) << "the rest of the showing still runs";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecoratedStorystarterTest, ::testing::ValuesIn(kDecorated),
                         [](const auto& info) { return std::string(info.param.name); });

// An array left as nullopt is missing from the record altogether, which is different from an empty
// one. decorations is the number expected to be shown.
struct ShortRecordCase {
    const char* name;
    std::optional<std::vector<std::string>> sprites;
    std::optional<std::vector<engine::Vector2>> positions;
    std::size_t decorations;
};

// The number shown is the length of the shorter array less one for the base. Four sprites with two
// positions give 2 - 1 = 1 decoration; when either array is missing there are none.
const ShortRecordCase kShortRecords[] = {
    {"FewerPositions", std::vector<std::string>{"BalloonBaseRed", "DecoStar", "DecoHeart", "DecoDot"},
     std::vector<engine::Vector2>{{0, 0}, {0.1f, 0.1f}}, 1},
    {"NoPositions", std::vector<std::string>{"BalloonBaseRed", "DecoStar", "DecoHeart"}, std::nullopt, 0},
    {"NoSprites", std::nullopt, std::vector<engine::Vector2>{{0, 0}, {0.1f, 0.1f}}, 0},
};

class ShortBalloonRecordTest : public StorystarterKindsTest, public ::testing::WithParamInterface<ShortRecordCase> {};

TEST_P(ShortBalloonRecordTest, ShowsAsManyDecorationsAsBothArraysHold) {
    const ShortRecordCase& c = GetParam();
    BootAndLoadWorld();
    // Put together by hand, so that either array can stay unset.
    auto record = std::make_shared<CraftInfo>();
    record->partsSprites = c.sprites;
    record->partsGamePositions = c.positions;
    Store().ChangeBallon(record);
    auto& balloon = StarterAs<BalloonStart>(StorystarterName::Balloon);
    balloon.SetSpecificStorystarter(false, true);
    EXPECT_EQ(balloon.decorations().parts().size(), c.decorations);
    EXPECT_TRUE(IsTouchable(StorystarterName::Balloon));

    // Repeats the check through the save file: a missing array has to come back in a way that
    // gives the same number of decorations.
    PauseAndRebootWorld();
    EXPECT_EQ(StarterAs<BalloonStart>(StorystarterName::Balloon).decorations().parts().size(), c.decorations)
        << "the same record read back from its file";
    EXPECT_TRUE(IsTouchable(StorystarterName::Balloon));
}

INSTANTIATE_TEST_SUITE_P(Records, ShortBalloonRecordTest, ::testing::ValuesIn(kShortRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a child may have left the balloon before it is built anew.
struct BalloonPlaceCase {
    const char* name;
    // True puts the balloon in Granma's hands, false in the carry basket.
    bool isHeld;
};

class RebuiltBalloonTest : public StorystarterKindsTest, public ::testing::WithParamInterface<BalloonPlaceCase> {};

TEST_P(RebuiltBalloonTest, ABalloonBuiltAnewLeavesWhereItWasAndGoesHomeWithItsNewDecorations) {
    BootAndLoadWorld();
    auto& balloon = StarterAs<BalloonStart>(StorystarterName::Balloon);
    MovableObject& prop = Prop(StorystarterName::Balloon);
    // The first build, with one DecoStar. None of it may remain once the balloon has been built
    // anew.
    Store().ChangeBallon(Record({"BalloonBaseRed", "DecoStar"}, {{0, 0}, {0.2f, 0.2f}}));
    balloon.SetSpecificStorystarter(true, false);
    Tuftkin& granma = Get<Tuftkin>("TuftkinGranma");
    auto& basket = Get<Basket>("CarryBasket");
    if (GetParam().isHeld) {
        // Holding is set up directly instead of by a drag: the balloon is put in her hands, she is
        // named as the character it touches, and then it is placed.
        granma.PlaceObjectInHands(*prop.scriptObjectInteraction);
        prop.collidingCharacter = &granma;
        ASSERT_TRUE(prop.PlacedOnHotSpot());
    } else {
        // The basket is named as the parent first, since placing on a carrier depends on it.
        prop.parentBasket = &basket;
        ASSERT_TRUE(prop.PlacedOnCarrier());
    }
    Step(2);

    // The new record arrives while the balloon is still held or carried, so showing it has to end
    // that state before the balloon can go home.
    Store().ChangeBallon(Record({"BalloonBaseYellow", "DecoHeart", "DecoDot"}, {{0, 0}, {0, 0.5f}, {0.3f, 0}}));
    balloon.SetSpecificStorystarter(false, true);
    // Both ways of being away are checked in both cases. The character and the basket have to let
    // go as well, not just the prop, or they would go on pointing at a balloon that stands
    // elsewhere.
    EXPECT_FALSE(prop.IsBeingHolded());
    EXPECT_EQ(granma.currentObjectBeingHeld.Get(), nullptr);
    EXPECT_FALSE(prop.IsBeingCarried());
    for (BasketPlace* place : basket.object().GetComponentsInChildren<BasketPlace>())
        EXPECT_TRUE(place->isEmpty()) << "the basket keeps nothing that has left it";
    EXPECT_TRUE(IsAtHome(StorystarterName::Balloon, Locations::Picnic));
    // Two new decorations and no DecoStar, so the old part was replaced and not added to.
    EXPECT_THAT(SpriteNames(balloon.storystarterParts), ElementsAre("DecoHeart", "DecoDot"));
    // Further steps would bring out a leftover link that pulls the balloon back to its holder or
    // the basket.
    Step(2);
    EXPECT_TRUE(IsAtHome(StorystarterName::Balloon, Locations::Picnic)) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(Places, RebuiltBalloonTest,
                         ::testing::Values(BalloonPlaceCase{"InGranmasHands", true},
                                           BalloonPlaceCase{"InTheCarryBasket", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorystarterKindsTest, TheMicrophoneShowsItsHornsTakesSingersAndANewOneSendsTheSingerAway) {
    BootAndLoadWorld();
    auto& microphone = StarterAs<MicrophoneStart>(StorystarterName::Microphone);
    // The place where a character sings is separate from the microphone's own collider, and it has
    // to be switched on with it.
    auto& singPlace = Get<TuftkinHotSpot>("SingPlace");
    EXPECT_FALSE(singPlace.thisCollider->enabled()) << "nobody sings at a microphone not built";
    // A microphone record has no base entry: the first sprite is already a horn, so two sprites
    // give two horns.
    Store().ChangeMicrophone(Record({"HornSmall", "HornBell"}, {{-0.2f, 0.4f}, {0.2f, 0.5f}}));
    microphone.SetSpecificStorystarter(false, true);
    const auto& horns = microphone.horns().parts();
    ASSERT_EQ(horns.size(), 2u);
    EXPECT_THAT(SpriteNames(microphone.storystarterParts), ElementsAre("HornSmall", "HornBell"));
    EXPECT_EQ(horns[0]->transform().parent(), microphone.hornParentObject.Get());
    EXPECT_EQ(horns[0]->transform().localPosition(), (engine::Vector3{-0.2f, 0.4f, 0}));
    // Horns keep their full size, unlike the decorations of the balloon and the sand sculpture at
    // 0.7.
    EXPECT_EQ(horns[1]->transform().localScale(), (engine::Vector3{1, 1, 0}));
    EXPECT_TRUE(singPlace.thisCollider->enabled());
    EXPECT_TRUE(IsTouchable(StorystarterName::Microphone));

    Tuftkin& granma = Get<Tuftkin>("TuftkinGranma");
    LookAt(WorldManager::SceneNames::Stage);
    // The drag ends at the hot spot's own position, and the finger is let go at the same point.
    const engine::Vector3 place = singPlace.transform().position();
    DragOver(granma, WorldManager::SceneNames::Stage, {place.x, place.y});
    LetGo({place.x, place.y});
    // Has to hold for the rest to mean anything: without a singer there would be nobody to send
    // away.
    ASSERT_EQ(singPlace.occupiedBy.Get(), &granma) << "she sings at the new microphone";
    // One horn instead of two. The count of 1 below shows that the earlier horns were taken off.
    Store().ChangeMicrophone(Record({"HornCurly"}, {{0, 0.5f}}));
    microphone.SetSpecificStorystarter(false, true);
    EXPECT_FALSE(singPlace.isBeingOccupied) << "the singer leaves the microphone before it goes home";
    EXPECT_EQ(microphone.horns().parts().size(), 1u);
    EXPECT_TRUE(IsAtHome(StorystarterName::Microphone, Locations::Stage));
}

TEST_F(StorystarterKindsTest, AHornPoolRunningOutShowsTheHornsItGaveNamesThePoolAndStillBuildsTheMicrophone) {
    BootAndLoadWorld();
    // Remembers the last copy handed out. All copies are made active to empty the pool, then this
    // one is made inactive again, which leaves exactly one horn free.
    engine::Object* lastFree = nullptr;
    while (engine::Object* copy = ObjectPooler::Instance()->GetPooledObject("Horn")) {
        copy->SetActive(true);
        lastFree = copy;
    }
    // Fails the test here if the pool gave no horn at all, before the pointer is used.
    ASSERT_NE(lastFree, nullptr);
    lastFree->SetActive(false);
    engine::Log::Clear();
    Store().ChangeMicrophone(Record({"HornSmall", "HornBell", "HornCurly"}, {{-0.2f, 0.4f}, {0, 0.5f}, {0.2f, 0.4f}}));
    auto& microphone = StarterAs<MicrophoneStart>(StorystarterName::Microphone);
    microphone.SetSpecificStorystarter(false, true);
    // Three horns are asked for and one is free, so 3 - 1 = 2 are left out.
    EXPECT_EQ(engine::Log::Count("not available in pool Horn"), 2) << "one line for each horn left out";
    EXPECT_THAT(SpriteNames(microphone.storystarterParts), ElementsAre("HornSmall"));
    // The one free horn goes to the first entry of the record and takes that entry's position.
    EXPECT_EQ(microphone.horns().parts().front()->transform().localPosition(), (engine::Vector3{-0.2f, 0.4f, 0}));
    EXPECT_TRUE(IsTouchable(StorystarterName::Microphone));
    EXPECT_TRUE(Get<TuftkinHotSpot>("SingPlace").thisCollider->enabled());
}

TEST_F(StorystarterKindsTest, TheBirdhouseGivesItsPartsTheRecordsSpritesAndShowsItsBirdOnce) {
    BootAndLoadWorld();
    auto& birdhouse = StarterAs<BirdhouseStart>(StorystarterName::Birdhouse);
    // A cast to a reference throws when the prop is of another type, so there is no null to check
    // for.
    auto& prop = dynamic_cast<Birdhouse&>(Prop(StorystarterName::Birdhouse));
    // The birdhouse has four parts of its own that stay in place and just change sprites. That is
    // why its record needs no positions and no pool is involved.
    ASSERT_EQ(birdhouse.storystarterParts.size(), 4u);
    // Kept to compare with later, as two of the four parts are expected to stay as they are.
    const std::vector<std::string> before = SpriteNames(birdhouse.storystarterParts);
    EXPECT_FALSE(prop.scriptBird->activeSelf()) << "hidden until built";
    // Two sprites for four parts: entries 0 and 1 are replaced, entries 2 and 3 keep the names
    // noted in before.
    Store().ChangeBirdhouse(Record({"BirdhouseHouseBlue", "BirdhouseLampGreen"}, {}));
    birdhouse.SetSpecificStorystarter(false, true);
    EXPECT_THAT(SpriteNames(birdhouse.storystarterParts),
                ElementsAre("BirdhouseHouseBlue", "BirdhouseLampGreen", before[2], before[3]))
        << "a part the record has no sprite for keeps its own";
    EXPECT_TRUE(prop.scriptBird->activeSelf());
    EXPECT_TRUE(prop.isBirdEnabled());
    EXPECT_TRUE(IsTouchable(StorystarterName::Birdhouse));
    EXPECT_TRUE(IsAtHome(StorystarterName::Birdhouse, Locations::Garden));
}

TEST_F(StorystarterKindsTest, TheJumpPillowMakesItsAreaAJumpingPlace) {
    BootAndLoadWorld();
    auto& pillow = StarterAs<JumpPillowStart>(StorystarterName::JumpPillow);
    // Called before the pillow is made, to show that it is the store's state, and not the call,
    // that turns the area into a jumping place.
    pillow.SetSpecificStorystarter(false, false);
    EXPECT_EQ(pillow.jumpArea->interaction(), WorldManager::CharacterInteractionTypes::stand) << "not built yet";
    // The pillow has no record with sprites; being made is all the store is told.
    Store().MakeJumpPillow();
    pillow.SetSpecificStorystarter(false, false);
    EXPECT_EQ(pillow.jumpArea->interaction(), WorldManager::CharacterInteractionTypes::jump);
    EXPECT_EQ(pillow.jumpArea->tuftkinDirection(), WorldManager::InteractionDirections::threeqrt);
    for (const auto& sprite : pillow.allSprites) EXPECT_TRUE(sprite->enabled());
}

TEST_F(StorystarterKindsTest, TheBathFirstBuiltTestsWhatStoodOnItsGroundOnceAndEachAssemblyShowsItAgain) {
    BootAndLoadWorld();
    auto& bath = StarterAs<BathStarter>(StorystarterName::Bath);
    // The outline of the water, which the ground area is expected to take over once the bath is
    // built.
    const std::vector<engine::Vector2> water = bath.bathWater->GetPath(0);
    test::TestMovable& crate = MakeProp({0, 0});
    // The crate is put on the ground area before the bath exists, so that something stands there
    // when the area changes its shape.
    crate.transform().SetPosition(bath.bathGroundArea->transform().position());
    Step();
    Store().MakeBath();
    engine::Log::Clear();
    bath.SetSpecificStorystarter(false, false);
    // The message names the crate, which shows that its standing was tested again when the ground
    // changed.
    EXPECT_EQ(engine::Log::Count("raycast object Crate"), 1) << "what stood on the old ground tests its standing";
    EXPECT_EQ(bath.bathGroundArea->GetPath(0), water);
    EXPECT_EQ(bath.bathGroundArea->GetComponent<StandingArea>()->type(), StandingAreasManager::StandAreaType::BathArea);
    EXPECT_TRUE(bath.bathFront->activeSelf());
    EXPECT_TRUE(bath.bathBack->activeSelf());
    EXPECT_TRUE(bath.isBathMadeFirstTime());
    // The log is not cleared before this second call, so the total of 1 means that it added no
    // further test.
    bath.SetSpecificStorystarter(false, false);
    EXPECT_EQ(engine::Log::Count("raycast object"), 1) << "once per saved world";

    engine::Log::Clear();
    // After the reboot the flag for the first time is read back from the save. The bath is shown
    // again with the water's outline, but what stands on it is not tested once more.
    PauseAndRebootWorld();
    auto& again = StarterAs<BathStarter>(StorystarterName::Bath);
    EXPECT_TRUE(again.isBathMadeFirstTime()) << "kept in the world file";
    EXPECT_EQ(again.bathGroundArea->GetPath(0), water) << "the craft store's load shows it built";
    EXPECT_TRUE(again.bathFront->activeSelf());
    EXPECT_FALSE(engine::Log::Contains("raycast object"));
}

class SeedMachineTest : public StorystarterKindsTest {
protected:
    // Looked up on each call, so it is still right after a reboot, when the machine is a new
    // object.
    SeedMachineWorld& Machine() {
        return *StarterAs<SeedMachineStarter>(StorystarterName::SeedMachine).scriptSeedMachineWorld;
    }
    // Down and up at the same point make a tap. The point lies one unit above the machine's
    // position.
    void TapMachine() {
        const engine::Vector3 at = Machine().transform().position();
        Finger(engine::FingerEvent::Kind::Down, {at.x, at.y + 1});
        LetGo({at.x, at.y + 1});
    }
};

TEST_F(SeedMachineTest, ABuiltMachineWithoutASeedShowsItselfOnceTheStoreHasLoaded) {
    BootAndLoadWorld();
    EXPECT_FALSE(Machine().isSeedMachineActive());
    // SetSpecificStorystarter is not called in this test, so the machine can be showing only
    // because the load brought it up.
    Store().MakeSeedMachine();
    PauseAndRebootWorld();
    EXPECT_TRUE(Machine().isSeedMachineActive());
    EXPECT_TRUE(Machine().GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(Machine().wormHead->enabled());
    // A machine without a seed is a normal state, and the holder stays empty.
    EXPECT_EQ(Machine().currentSeed(), nullptr);
}

TEST_F(SeedMachineTest, AWaitingSeedShowsInTheHolderAndASecondPlacingChangesThatSeed) {
    BootAndLoadWorld();
    Store().MakeSeedMachine();
    Store().MakeSeed(Seed::Type::RedYellow);
    // Both the machine and the seed were handed to the store before this call, which then shows
    // the two together.
    Starter(StorystarterName::SeedMachine).SetSpecificStorystarter(false, false);
    HybridSeed* seed = Machine().currentSeed();
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->transform().parent(), Machine().seedHolder.Get());
    // In both checks of this test the sprite's name is the seed type followed by "SeedWorld".
    EXPECT_EQ(seed->GetComponent<engine::SpriteRenderer>()->sprite->name, "RedYellowSeedWorld");
    EXPECT_TRUE(seed->isSeedInMachine);
    Machine().PlaceSeed(Seed::Type::GreenOrange);
    // The same object is expected, since a second copy in the holder would leave the first in use
    // with nothing pointing to it.
    EXPECT_EQ(Machine().currentSeed(), seed) << "no second seed";
    EXPECT_EQ(seed->seedType, Seed::Type::GreenOrange);
    EXPECT_EQ(seed->GetComponent<engine::SpriteRenderer>()->sprite->name, "GreenOrangeSeedWorld");
    // Carrot is a valid seed type but has no picture here. The result is null with a message, so a
    // caller has to be ready for null.
    EXPECT_EQ(Machine().FindSeedSprite(Seed::Type::Carrot), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Seed image not found!"));
}

TEST_F(SeedMachineTest, AWaitingSeedThatTheEmptyPoolCannotGiveIsNamedAndTheMachineStillShows) {
    BootAndLoadWorld();
    while (engine::Object* copy = ObjectPooler::Instance()->GetPooledObject("seed")) copy->SetActive(true);
    Store().MakeSeedMachine();
    // The pool has been emptied above, so this seed is known to the store but has no object to
    // show it.
    Store().MakeSeed(Seed::Type::RedGreen);
    engine::Log::Clear();
    Starter(StorystarterName::SeedMachine).SetSpecificStorystarter(false, false);
    EXPECT_TRUE(engine::Log::Contains("Failed to get new instance of Hybrid Seed"));
    EXPECT_EQ(Machine().currentSeed(), nullptr);
    // The failure stays with the seed: the machine itself is shown as usual.
    EXPECT_TRUE(Machine().isSeedMachineActive());
}

TEST_F(SeedMachineTest, TheWaitingSeedStaysInTheMachineThroughTheLoadAndIsListedOnceTaken) {
    BootAndLoadWorld();
    Store().MakeSeedMachine();
    Store().MakeSeed(Seed::Type::YellowGreen);
    PauseAndRebootWorld();
    HybridSeed* seed = Machine().currentSeed();
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->transform().parent(), Machine().seedHolder.Get());
    // While the seed lies in the machine it is the machine's, and the store does not list it among
    // the loose hybrid seeds.
    EXPECT_TRUE(Store().hybridSeeds().empty());
    LookAt(WorldManager::SceneNames::Garden);
    const engine::Vector3 at = seed->transform().position();
    // Pulled 2 units to the left and 1 down, then let go there, which takes the seed out of the
    // holder.
    DragOver(*seed, WorldManager::SceneNames::Garden, {at.x - 2, at.y - 1});
    LetGo({at.x - 2, at.y - 1});
    EXPECT_EQ(Machine().currentSeed(), nullptr);
    EXPECT_FALSE(seed->isSeedInMachine);
    // Taking the seed has to update three places together: the machine lets go of it, the store no
    // longer reports one waiting, and the list of hybrid seeds gains it exactly once.
    EXPECT_FALSE(Store().isSeedCrafted());
    ASSERT_EQ(Store().hybridSeeds().size(), 1u);
    EXPECT_EQ(Store().hybridSeeds().front().Get(), seed);
}

TEST_F(SeedMachineTest, ATapSendsTheWormOutOnceUntilItsClipHasEnded) {
    BootAndLoadWorld();
    Store().MakeSeedMachine();
    PauseAndRebootWorld();
    LookAt(WorldManager::SceneNames::Garden);
    auto* animator = Machine().GetComponent<engine::Animator>();
    TapMachine();
    EXPECT_TRUE(animator->GetBool("isWormOut"));
    EXPECT_TRUE(Machine().isAnimationPlaying());
    EXPECT_EQ(Playing("seedMachine_wormOut"), 1);
    // The first clip is still playing, so a tap that was accepted would bring the number of sounds
    // to 2.
    TapMachine();
    EXPECT_EQ(Playing("seedMachine_wormOut"), 1) << "a tap while the worm is out does nothing";
    // Long enough for the clip to end, after which the worm is back in and the next tap works
    // again.
    StepSeconds(1.5);
    EXPECT_FALSE(animator->GetBool("isWormOut"));
    EXPECT_FALSE(Machine().isAnimationPlaying());
    TapMachine();
    EXPECT_TRUE(animator->GetBool("isWormOut"));
}

TEST_F(StorystarterKindsTest, BuiltPropsAreTouchableFromTheLoadOnAndUnbuiltOnesNever) {
    BootAndLoadWorld();
    for (StorystarterName type : {StorystarterName::Balloon, StorystarterName::Birdhouse,
                                  StorystarterName::SandSculpture, StorystarterName::Microphone})
        EXPECT_FALSE(IsTouchable(type)) << engine::EnumString(type);
    // The records go to the store without a call of SetSpecificStorystarter, so what is touchable
    // after the reboot comes from the load. This one has a base and no decorations, which is
    // enough to count as built.
    Store().ChangeBallon(Record({"BalloonBaseRed"}, {{0, 0}}));
    Store().ChangeBirdhouse(Record({"BirdhouseHouseWood"}, {}));
    PauseAndRebootWorld();
    EXPECT_TRUE(IsTouchable(StorystarterName::Balloon));
    EXPECT_TRUE(IsTouchable(StorystarterName::Birdhouse));
    EXPECT_TRUE(dynamic_cast<Birdhouse&>(Prop(StorystarterName::Birdhouse)).scriptBird->activeSelf());
    // The two kinds without a record stay untouchable, so the load does not switch on props that
    // were never built.
    EXPECT_FALSE(IsTouchable(StorystarterName::SandSculpture));
    EXPECT_FALSE(IsTouchable(StorystarterName::Microphone));
}

}  // namespace
