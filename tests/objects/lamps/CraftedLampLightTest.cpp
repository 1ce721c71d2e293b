// The light of a crafted lamp in the game's own "World": the bulb that shines follows where the
// lamp is put, the state comes back in the next run under the lamp's number, follows the lamp when
// it is renumbered, and a copy the pool hands out again starts dark.
#include <gtest/gtest.h>

#include "objects/lamps/Lamp.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/render/Light2D.h"
#include "tests/objects/crafts/CraftedWorldFixture.h"

namespace {

using Scene = WorldManager::SceneNames;

class CraftedLampLightTest : public test::CraftedWorldFixture {
protected:
    // Makes a lamp from three parts; the first one made in a fresh world gets number 0 and so the
    // switch name "LampLight0".
    Lamp& MakeLamp() { return Make<Lamp>(ToolName::Lamp, Record({"LampFootRound", "LampMiddleStraight", "LampTopCone"})); }
    static LightSwitch& Light(Lamp& lamp) { return *lamp.lampSwitch; }
    // Which of the playground, house and drag bulbs shine.
    static std::vector<bool> Shining(const LightSwitch& light) {
        // The order playground, house, drag is the one the constants below are written in.
        return {light.lightBulbPlayground->enabled(), light.lightBulbHouse->enabled(), light.lightBulbDrag->enabled()};
    }
    template <class T>
    T Saved(const std::string& key, const T& fallback) {
        // Reads what has reached the device, so a test has to pause the game first to get its
        // latest state written.
        return OnDisk().Read(key, "CraftedLamp", fallback, engine::SaveSettings::Device());
    }
};

// One name for each expected state; comparing all three bulbs also catches an old bulb left
// shining beside the new one.
const std::vector<bool> kPlayground{true, false, false}, kHouse{false, true, false}, kDrag{false, false, true},
    kDark{false, false, false};

TEST_F(CraftedLampLightTest, LitOutsideAndCarriedIntoAHouseItShinesFromEachPlacesBulbAndSavesHouseFront) {
    Lamp& lamp = MakeLamp();
    Step();
    Light(lamp).ChangeLightState(true);
    EXPECT_EQ(Shining(Light(lamp)), kPlayground);

    OpenHouse(Scene::NerithHouse);
    LookAt(Scene::Campfire);
    const engine::Vector2 floor = At(Part(Scene::NerithHouse)) + engine::Vector2{1.5f, -1.6f};
    DragOver(lamp, Scene::NerithHouse, floor);
    // While the finger holds the lamp the drag bulb replaces the playground one; letting go over
    // the floor picks the house bulb.
    EXPECT_EQ(Shining(Light(lamp)), kDrag) << "lifted";
    LetGo(floor);
    ASSERT_TRUE(lamp.IsObjectInHouse());
    EXPECT_EQ(Shining(Light(lamp)), kHouse);
    Pause();
    EXPECT_EQ(Saved("LampLight0_BulbName", std::string()), "HouseFront");
    // The fallback is the opposite of the expected value, so a missing entry fails instead of
    // passing by default.
    EXPECT_TRUE(Saved("LampLight0_isTurnedOn", false));
}

TEST_F(CraftedLampLightTest, SavedLitOutsideItStartsWithItsPlaygroundBulbLitAndSwitchedAgainSavesPlayground) {
    Light(MakeLamp()).ChangeLightState(true);
    // The lamp references from before the reboot are no longer used; the new copy is looked up by
    // kind and number.
    PauseAndRebootWorld();

    Lamp* lamp = dynamic_cast<Lamp*>(Placed(ToolName::Lamp, 0));
    ASSERT_NE(lamp, nullptr);
    LightSwitch& light = Light(*lamp);
    EXPECT_EQ(light.switchName, "LampLight0");
    EXPECT_EQ(light.object().name(), lamp->name()) << "it saves into the file the lamps share";
    EXPECT_TRUE(light.isTurnedOn);
    EXPECT_EQ(Shining(light), kPlayground);
    // Switching off and on again in the new run shows that the restored bulb is still the one in
    // use.
    light.ChangeLightState(false);
    EXPECT_EQ(Shining(light), kDark);
    light.ChangeLightState(true);
    Pause();
    EXPECT_EQ(Saved("LampLight0_BulbName", std::string()), "Playground");
}

TEST_F(CraftedLampLightTest, WhenTheFirstLampGoesTheSecondKeepsItsLightUnderTheFirstNumberAtOnce) {
    Lamp& first = MakeLamp();
    Lamp& second = MakeLamp();
    Light(second).ChangeLightState(true);
    ASSERT_EQ(Light(second).switchName, "LampLight1");

    // Removing number 0 moves the second lamp from 1 to 0, and its switch must take the new name
    // before another frame runs.
    Store().RemoveTool(first.thisCraft(), ToolName::Lamp);
    EXPECT_EQ(Light(second).switchName, "LampLight0");
    Pause();
    // The entries under number 0 must now hold the second lamp's state; the first was never lit.
    EXPECT_TRUE(Saved("LampLight0_isTurnedOn", false));
    EXPECT_EQ(Saved("LampLight0_BulbName", std::string()), "Playground");
}

TEST_F(CraftedLampLightTest, ACopyThePoolHandsOutAgainStartsDark) {
    Lamp& lamp = MakeLamp();
    Light(lamp).ChangeLightState(true);
    Store().RemoveTool(lamp.thisCraft(), ToolName::Lamp);
    // Gives the removed copy two frames to get back to the pool before the next lamp is made.
    Step(2);

    Lamp& again = MakeLamp();
    // Without the same copy the checks below would pass on a new lamp and prove nothing about
    // resetting.
    ASSERT_EQ(&again, &lamp) << "the pool hands out the same copy";
    EXPECT_FALSE(Light(again).isTurnedOn);
    EXPECT_EQ(Shining(Light(again)), kDark);
    EXPECT_EQ(Light(again).currentLightBulb.Get(), Light(again).lightBulbPlayground.Get());
    Pause();
    // Here the fallback is true, so the dark state must really have been written over the earlier
    // lit one.
    EXPECT_FALSE(Saved("LampLight0_isTurnedOn", true));
}

}  // namespace
