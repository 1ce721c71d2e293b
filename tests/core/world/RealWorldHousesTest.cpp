// The houses of the real world: opened by their upper doors, closed by their ground doors, a
// character dropped on a closed door, the wall lamp, the curtain, day and night, and all of it
// kept for the next run.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DayNightManager.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/HouseDoor.h"
#include "core/world/HouseDoorDown.h"
#include "core/world/HouseFacade.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Part = WorldManager::SceneNames;
using PartName = WorldManager::SceneNames;
using Location = WorldManager::Locations;

// The parts that have a house; the tests that treat the houses alike loop over these.
constexpr Part kHouses[] = {Part::LumsaHouse, Part::TovrinHouse, Part::BraskoHouse,
                            Part::MidlaHouse, Part::NerithHouse, Part::DolvikHouse};

class RealWorldHousesTest : public test::RealWorldFixture {
protected:
    engine::Vector2 At(const engine::Component& component) { return component.transform().position().XY(); }
    // Door positions are read at each call, because a part moves to the other end of the strip
    // when the camera scrolls far enough.
    engine::Vector2 UpperDoor(PartName part) { return At(*HouseOf(part).scriptHouseFacade->upHouseDoor); }
    engine::Vector2 GroundDoor(PartName part) { return At(*HouseOf(part).scriptHouseFacade->groundHouseDoor); }
    LightSwitch& Lamp(PartName part) { return *HouseOf(part).houseLamp; }
    // Stores first, so that what is still in the cache reaches the device. A key that was never
    // written reads as false, just like a closed house; a test that must tell the two apart asks
    // KeyExists instead. For the owner "Lumsa" the key is "LumsaHouse_isHouseOpen".
    bool SavedOpen(const std::string& owner) {
        engine().saves().Store();
        return engine().saves().Read(owner + "House_isHouseOpen", false, engine::SaveSettings::Device());
    }
    int Playing(const std::string& eventName) {
        int count = 0;
        for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
            count += source->object().name() == eventName && source->isPlaying();
        return count;
    }
    // Checks that the button can be pressed, then calls the manager directly instead of sending a
    // finger to the screen. The button stays interactable during the lock, so it is the manager
    // that turns down a press made too early.
    void PressDayNight() {
        engine::Button& button = Get<engine::Button>("DayNightButton");
        ASSERT_TRUE(button.interactable);
        DayNightManager::Instance()->ToggleDayNightMode();
    }
    // Compares red, green and blue but not alpha, with room for the rounding a tween leaves
    // behind.
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }
};

TEST_F(RealWorldHousesTest, EachHouseStartsClosedOpensByItsUpperDoorOnReleaseAndClosesByItsGroundDoor) {
    LoadWorld();
    for (PartName part : kHouses) {
        SCOPED_TRACE(engine::EnumName(part));
        House& house = HouseOf(part);
        EXPECT_FALSE(house.isHouseDoorOpen) << "a new game starts with every house closed";
        // A closed house's areas take nothing, so an object cannot come to rest in a room nobody
        // sees.
        for (const engine::Ref<StandingArea>& area : house.standingAreas()) EXPECT_FALSE(area->isActivated());
        LookAt(part);
        // Press and release are sent apart, so that the half-open door between them can be seen.
        Finger(engine::FingerEvent::Kind::Down, UpperDoor(part));
        EXPECT_FALSE(house.isHouseDoorOpen) << "not on the press";
        EXPECT_TRUE(house.scriptHouseFacade->upHouseDoor->isDoorHalfOpen);
        Finger(engine::FingerEvent::Kind::Up, UpperDoor(part));
        EXPECT_TRUE(house.isHouseDoorOpen);
        for (const engine::Ref<StandingArea>& area : house.standingAreas()) EXPECT_TRUE(area->isActivated());
        EXPECT_TRUE(SavedOpen(house.OwnerName()));
        StepSeconds(0.6);
        // The first part stands for the whole facade: alpha 0 when the house is open, 1 when it is
        // closed.
        EXPECT_FLOAT_EQ(house.scriptHouseFacade->partsToFade.front()->color.a, 0) << "the facade has faded";

        Tap(GroundDoor(part));
        EXPECT_FALSE(house.isHouseDoorOpen);
        EXPECT_FALSE(SavedOpen(house.OwnerName()));
        StepSeconds(0.6);
        EXPECT_FLOAT_EQ(house.scriptHouseFacade->partsToFade.front()->color.a, 1);
    }
}

TEST_F(RealWorldHousesTest, ACharacterDroppedOnLumsasClosedDoorOpensHerHouseAndStandsInside) {
    LoadWorld();
    Tuftkin& granma = Get<Tuftkin>("TuftkinGranma");
    LookAt(Part::Stage);
    // Taken while the stage is in view; the drag then carries her across the world to this point.
    const engine::Vector2 door = UpperDoor(Part::LumsaHouse);
    DragOver(granma, Part::LumsaHouse, door);
    // Checked before the release, since it is the hovering at that moment that lets the drop open
    // the door.
    EXPECT_TRUE(HouseOf(Part::LumsaHouse).scriptHouseFacade->upHouseDoor->IsObjectHovering(&granma));
    LetGo(door);
    StepSeconds(1);
    EXPECT_TRUE(HouseOf(Part::LumsaHouse).isHouseDoorOpen);
    // The areas inside are inactive until the house opens, so standing there shows that it opened
    // before she could fall past them.
    EXPECT_EQ(granma.scriptDraggablesManager.Get(), &Registry(Location::LumsaHouse)) << "inside, not fallen through";
    EXPECT_TRUE(granma.IsStandingOnGround());
    EXPECT_EQ(granma.GetSortingGroupLayerName(), "HouseMiddle");
}

TEST_F(RealWorldHousesTest, AClosedHousesLampIgnoresTapsAndOpenATapLightsTheDragBulb) {
    LoadWorld();
    LookAt(Part::LumsaHouse);
    LightSwitch& lamp = Lamp(Part::LumsaHouse);
    Tap(At(lamp));
    EXPECT_FALSE(lamp.isTurnedOn) << "the facade is up; the lamp behind it takes no tap";

    OpenHouse(Part::LumsaHouse);
    StepSeconds(0.6);
    Tap(At(lamp));
    EXPECT_TRUE(lamp.isTurnedOn);
    // The lamp has two bulbs and lights only the one it currently uses, so the other must stay
    // dark.
    EXPECT_EQ(lamp.currentLightBulb.Get(), lamp.lightBulbDrag.Get());
    EXPECT_TRUE(lamp.lightBulbDrag->enabled());
    EXPECT_FALSE(lamp.lightBulbHouse->enabled());
    EXPECT_EQ(Playing("lamp_Lumsa"), 1);
    // The pause is what brings the cached values to the device, where the next checks read them.
    engine().SetApplicationPaused(true);
    // The fallback is false, so a key that was never written fails here as surely as a wrong
    // value.
    EXPECT_TRUE(engine().saves().Read("LumsaWallLamp_isTurnedOn", "LumsaWallLamp", false, engine::SaveSettings::Device()));
    EXPECT_EQ(engine().saves().Read("LumsaWallLamp_BulbName", "LumsaWallLamp", std::string(), engine::SaveSettings::Device()),
              "Default");
    engine().SetApplicationPaused(false);
}

TEST_F(RealWorldHousesTest, TwoCurtainPressesWithinASecondMoveItOnceAndAtNightTheWindowStaysNight) {
    LoadWorld();
    OpenHouse(Part::LumsaHouse);
    LookAt(Part::LumsaHouse);
    House& house = HouseOf(Part::LumsaHouse);
    // Read once for the three presses, as neither the switch nor the camera moves in between.
    const engine::Vector2 pull = At(Get<engine::SpriteRenderer>("LumsaCurtainSwitch"));
    Tap(pull);
    StepSeconds(0.3);
    // Falls within the second the curtain takes. Had it counted, the curtain would be on its way
    // up again and isCurtainDown would be false.
    Tap(pull);
    StepSeconds(1);
    EXPECT_TRUE(house.isCurtainDown);
    EXPECT_FLOAT_EQ(house.curtainSprite->transform().localPosition().y, house.curtainDownPositionY);
    EXPECT_TRUE(Near(house.windowLight->color, house.dayColorCurtainDown));

    PressDayNight();
    // Just past the six seconds for which a change of day and night holds the lock.
    StepSeconds(6.1);
    EXPECT_TRUE(Near(house.windowLight->color, house.nightColorHouse));
    Tap(pull);
    StepSeconds(1.1);
    EXPECT_FALSE(house.isCurtainDown) << "the curtain moves at night";
    // Raising the curtain changes the window's colour only by day; at night the night colour has
    // precedence.
    EXPECT_TRUE(Near(house.windowLight->color, house.nightColorHouse)) << "but the window stays night";
}

TEST_F(RealWorldHousesTest, TheButtonTurnsNightOnceInSixSecondsAndNightToDayLeavesALoweredCurtainsColour) {
    LoadWorld();
    DayNightManager& dayNight = *DayNightManager::Instance();
    House& lumsa = HouseOf(Part::LumsaHouse);
    OpenHouse(Part::LumsaHouse);
    // Lowered before nightfall, so that the return to day has a lowered curtain's colour to
    // restore.
    lumsa.CurtainButtonPressed();
    StepSeconds(1.1);
    // The button shows what the next press brings, not what is now: the night picture by day and
    // the day picture at night.
    EXPECT_EQ(Get<engine::Image>("DayNightButton").sprite, dayNight.nightSprite) << "by day a press brings the night";

    PressDayNight();
    StepSeconds(3);
    // Three seconds in, half way through the lock. Had this press counted, isNight would be false
    // again.
    PressDayNight();
    EXPECT_TRUE(dayNight.isNight) << "the second press came within the lock";
    EXPECT_EQ(Get<engine::Image>("DayNightButton").sprite, dayNight.daySprite);
    // 5.1 s after the first press the lights have reached their night colours, though the lock
    // still has almost a second to run.
    StepSeconds(2.1);
    EXPECT_TRUE(Near(dayNight.sunLightBackAndForeground->color, dayNight.nightColorBackAndForeground));
    EXPECT_TRUE(Near(dayNight.sunLightPlaground->color, dayNight.nightColorPlayground));
    EXPECT_EQ(Playing("nightLoop"), 1);
    // Brings the time to 6.1 s, so the next press is accepted.
    StepSeconds(1);
    PressDayNight();
    StepSeconds(5.1);
    EXPECT_FALSE(dayNight.isNight);
    EXPECT_TRUE(Near(dayNight.sunLightPlaground->color, {1, 1, 1, 1}));
    // Back by day, each window takes the colour its own curtain calls for: Lumsa's is lowered,
    // Tovrin's is not and turns white.
    EXPECT_TRUE(Near(lumsa.windowLight->color, lumsa.dayColorCurtainDown));
    EXPECT_TRUE(Near(HouseOf(Part::TovrinHouse).windowLight->color, {1, 1, 1, 1}));
}

TEST_F(RealWorldHousesTest, SavedAtNightWithAnOpenHouseTheWorldStartsSoWithoutTweensOrWrites) {
    LoadWorld();
    OpenHouse(Part::LumsaHouse);
    House& house = HouseOf(Part::LumsaHouse);
    house.CurtainButtonPressed();
    StepSeconds(1.1);
    // The handler is called directly, so the lamp is switched without the house having to be in
    // view.
    Lamp(Part::LumsaHouse).OnTouchDownHandler();
    DayNightManager::Instance()->ToggleDayNightMode();
    // The change to night is let run to its end, so the save holds a settled state.
    StepSeconds(6.1);
    Tuftkin& midla = Get<Tuftkin>("TuftkinMidla");
    const engine::Vector3 midlaAt = midla.transform().position();

    PauseAndReloadWorld();
    // A single frame: too short for a facade's fade or a change of light to finish, so the values
    // below must have been set outright.
    Step();
    DayNightManager& dayNight = *DayNightManager::Instance();
    House& again = HouseOf(Part::LumsaHouse);
    EXPECT_TRUE(dayNight.isNight);
    EXPECT_TRUE(Near(dayNight.sunLightPlaground->color, dayNight.nightColorPlayground)) << "at once";
    EXPECT_EQ(Get<engine::Image>("DayNightButton").sprite, dayNight.daySprite);
    EXPECT_EQ(Playing("nightLoop"), 1);
    // Both loops are checked, since a start by day followed by a switch to night could leave the
    // day sound running.
    EXPECT_EQ(Playing("dayLoop"), 0);
    EXPECT_TRUE(again.isHouseDoorOpen);
    EXPECT_FLOAT_EQ(again.scriptHouseFacade->partsToFade.front()->color.a, 0) << "open without a fade";
    EXPECT_TRUE(again.isCurtainDown);
    EXPECT_FLOAT_EQ(again.curtainSprite->transform().localPosition().y, again.curtainDownPositionY);
    EXPECT_TRUE(Near(again.windowLight->color, again.nightColorHouse));
    LightSwitch& lamp = Lamp(Part::LumsaHouse);
    EXPECT_TRUE(lamp.isTurnedOn);
    EXPECT_TRUE(lamp.isActive);
    EXPECT_TRUE(lamp.lightBulbDrag->enabled()) << "the open house's bulb shines";

    // Midla's house stayed closed: she is where she was and takes no touch till it opens.
    Tuftkin& midlaAgain = Get<Tuftkin>("TuftkinMidla");
    EXPECT_EQ(midlaAgain.transform().position(), midlaAt);
    // A character has two colliders, one for the body and one that takes the press; both must be
    // off behind a closed facade, or she could be touched through it.
    EXPECT_FALSE(midlaAgain.bodyCollider->enabled());
    EXPECT_FALSE(midlaAgain.GetComponent<engine::Collider2D>()->enabled());
    OpenHouse(Part::MidlaHouse);
    EXPECT_TRUE(midlaAgain.bodyCollider->enabled());
    EXPECT_TRUE(midlaAgain.GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(RealWorldHousesTest, OpeningAndClosingAgainChangeNothingMore) {
    LoadWorld();
    House& house = HouseOf(Part::LumsaHouse);
    house.scriptHouseFacade->DoorClosed();
    engine().saves().Store();
    // Asks for the key itself, because a value read back as false would look the same whether it
    // was written or not.
    EXPECT_FALSE(engine().saves().KeyExists("LumsaHouse_isHouseOpen", engine::SaveSettings::Device()))
        << "closing a closed house writes nothing";
    OpenHouse(Part::LumsaHouse);
    StepSeconds(0.2);
    // Comes while the first fade is still running, the moment at which a repeated opening could
    // disturb it.
    house.scriptHouseFacade->DoorOpened();
    EXPECT_EQ(Playing("doorButton_Lumsa"), 1) << "one door sound";
    StepSeconds(0.2);
    // At least 0.4 s into the first fade. One begun again from full by the second call would be
    // only 0.2 s old and still show more of the facade.
    EXPECT_LT(house.scriptHouseFacade->partsToFade.front()->color.a, 0.5f) << "no new fade back";
}

TEST_F(RealWorldHousesTest, ClosingAndOpeningSwitchWhatItsObjectsCarryAndHoldButLeaveAnOccupiedBenchUntouchable) {
    LoadWorld();
    OpenHouse(Part::LumsaHouse);
    LookAt(Part::Stage);
    // Into Lumsa's house: the carry basket with the ball in it, and the bench with Granma on it;
    // Lumsa takes Brasko's book in her hands.
    MovableObject& ball = Get<MovableObject>("StageBall");
    DragTo(ball, Part::Stage, At(Get<BasketPlace>("Place1")));
    // The tests of what is carried mean nothing unless the ball really is in the basket, so this
    // stops the test at once.
    ASSERT_TRUE(ball.IsBeingCarried());
    ASSERT_TRUE(Get<TuftkinHotSpot>("LeftSeat").PlaceTuftkin(Get<Tuftkin>("TuftkinGranma")));
    for (const char* prop : {"CarryBasket", "Bench"}) {
        // Out of the old registry before into the new one, since an object belongs to one registry
        // at a time. The ball and Granma are not moved themselves: they go along with the basket
        // and the bench.
        Registry(Location::StagePlayground).BringObjectOut(Get<MovableObject>(prop));
        Registry(Location::LumsaHouse).BringObjectIn(Get<MovableObject>(prop));
    }
    MovableObject& book = Get<MovableObject>("BraskoBook");
    // The book leaves Brasko's registry but is not brought into Lumsa's, so the house can reach it
    // only through the hands that hold it.
    Registry(Location::BraskoHouse).BringObjectOut(book);
    Tuftkin& lumsa = Get<Tuftkin>("TuftkinLumsa");
    lumsa.PlaceObjectInHands(*book.scriptObjectInteraction);
    ASSERT_TRUE(lumsa.HoldObject(book, false));
    Step();

    struct Case {
        const char* object;
        // False only for the bench: with Granma sitting on it, it must stay untouchable even when
        // the house opens.
        bool touchableWhenOpened;
    };
    const Case cases[] = {
        {"CarryBasket", true}, {"StageBall", true}, {"TuftkinLumsa", true}, {"BraskoBook", true}, {"Bench", false},
    };
    // Looks the object up by name and reads its own collider, so the same check serves props and
    // characters.
    const auto touchable = [this](const char* object) { return Get<StandingObject>(object).thisCollider->enabled(); };
    HouseOf(Part::LumsaHouse).scriptHouseFacade->DoorClosed();
    for (const Case& c : cases) EXPECT_FALSE(touchable(c.object)) << c.object << ", the house closed";
    OpenHouse(Part::LumsaHouse);
    for (const Case& c : cases) EXPECT_EQ(touchable(c.object), c.touchableWhenOpened) << c.object << ", the house open again";
    EXPECT_TRUE(lumsa.GetComponent<engine::Collider2D>()->enabled()) << "her press collider too";
}

TEST_F(RealWorldHousesTest, ASavedLoweredCurtainOfAHouseWithoutOneMeansNothing) {
    // Written and stored before the world loads, so the house finds it as if an earlier run had
    // left it.
    engine().saves().Write("BraskoHouse_isCurtainDown", true, engine::SaveSettings::Cache());
    ASSERT_TRUE(engine().saves().Store());
    LoadWorld();
    Step();
    House& brasko = HouseOf(Part::BraskoHouse);
    // The case rests on this house having no curtain; if it were given one, the test should stop
    // here and not pass for another reason.
    ASSERT_FALSE(brasko.curtainSprite) << "Brasko's window has a cord, not a curtain";
    EXPECT_FALSE(brasko.isCurtainDown);
    EXPECT_TRUE(Near(brasko.windowLight->color, {1, 1, 1, 1}));
    OpenHouse(Part::BraskoHouse);
    // A press must be as harmless as the saved value: no curtain, so neither the flag nor the
    // window's colour may change.
    brasko.CurtainButtonPressed();
    StepSeconds(1.1);
    EXPECT_FALSE(brasko.isCurtainDown);
    EXPECT_TRUE(Near(brasko.windowLight->color, {1, 1, 1, 1}));
}

TEST_F(RealWorldHousesTest, EveryStandingObjectOfTheWorldHasANameOfItsOwnSinceItNamesItsSaveFile) {
    LoadWorld();
    // The crafted copies waiting in their pools share their kind's file on purpose, and are not in the world.
    std::map<std::string, int> named;
    for (const StandingObject* standing : engine().FindObjectsOfType<StandingObject>()) ++named[standing->name()];
    // Guards the loop below, which would pass without checking anything if the world held no
    // objects.
    EXPECT_GT(named.size(), 40u) << "props, characters, switches and doors";
    // Two objects of one name would share a file, and each would overwrite what the other had
    // saved.
    for (const auto& [name, count] : named) EXPECT_EQ(count, 1) << name;
}

}  // namespace
