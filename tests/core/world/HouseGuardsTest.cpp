// A house and its fixtures when their scene lacks something, or holds something they do not
// expect: a log line and no crash, and nothing else changes. And a house lamp read back before
// its house starts, wherever it lies among the house's children.
#include <gtest/gtest.h>

#include <string>

#include "core/world/DayNightManager.h"
#include "core/world/House.h"
#include "core/world/HouseDoor.h"
#include "core/world/HouseFacade.h"
#include "core/world/WorldManager.h"
#include "objects/Curtain.h"
#include "objects/lamps/LampThingSwitch.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Light2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// The parts of Midla's tiny house, each a JSON object for its children list.
constexpr const char* kFacade = R"({"name": "HouseFront", "components": [{"type": "SpriteRenderer"}, {"type": "HouseFacade"}],
   "children": [{"name": "MidlaUpperDoor", "position": [0, -1], "components": [{"type": "SpriteRenderer"},
      {"type": "BoxCollider2D", "size": [1.2, 1.6], "isTrigger": true}, {"type": "HouseDoor"}]}]})";
constexpr const char* kRegistry = R"({"name": "Registry", "components": [{"type": "DraggablesManager", "area": "MidlaHouse"}]})";
constexpr const char* kFloor = R"({"name": "Floor", "layer": "Stand area", "position": [0, -1.6],
   "components": [{"type": "StandingArea"}, {"type": "BoxCollider2D", "size": [6, 0.3]}]})";
// The bulbs are given by full path from the root, so this lamp only fits inside TinyHouse, which
// supplies MidlaHouse/House. All three lights start disabled; one found enabled later was lit by
// the switch.
constexpr const char* kLamp = R"({"name": "MidlaWallLamp", "position": [2, 1], "components": [{"type": "SpriteRenderer"},
   {"type": "BoxCollider2D", "size": [0.8, 0.9]}, {"type": "LightSwitch", "tuftkin": "Midla",
    "lightBulbPlayground": "MidlaHouse/House/MidlaWallLamp/BulbPlayground",
    "lightBulbHouse": "MidlaHouse/House/MidlaWallLamp/BulbHouse", "lightBulbDrag": "MidlaHouse/House/MidlaWallLamp/BulbDrag"}],
   "children": [{"name": "BulbPlayground", "components": [{"type": "Light2D", "enabled": false}]},
                {"name": "BulbHouse", "components": [{"type": "Light2D", "enabled": false}]},
                {"name": "BulbDrag", "components": [{"type": "Light2D", "enabled": false}]}]})";

// Midla's part holding her house of these children, and more root objects after it.
std::string TinyHouse(const std::string& children, const std::string& roots = "") {
    // The comma before the extra roots is added only when there are some, since a trailing comma
    // would break the JSON.
    return R"({"objects": [{"name": "MidlaHouse", "components": [{"type": "SceneCommander", "sceneName": "MidlaHouse"}],
       "children": [{"name": "House", "components": [{"type": "House", "tuftkin": "Midla"}], "children": [)" +
           children + "]}]}" + (roots.empty() ? "" : "," + roots) + "]}";
}

// Keeps the given order, which becomes the order of the house's children; the lamp test relies on
// that to put the lamp first or last.
std::string Join(std::initializer_list<const char*> parts) {
    std::string joined;
    for (const char* part : parts) {
        if (!joined.empty()) joined += ',';
        joined += part;
    }
    return joined;
}

class HouseGuardsTest : public test::EngineFixture {
protected:
    // The one frame after loading lets the scene's objects start, so a test can check their state
    // and log lines at once.
    void Load(const std::string& scene) {
        LoadSceneText("MidlaHouse", scene);
        Step();
    }
    House& TheHouse() { return Get<House>("House"); }
    // Writes to the in-memory copy first and then stores it, so the value is on the device before
    // a scene loads. It returns void because ASSERT_TRUE needs that, and a failure there leaves
    // only this helper, not the calling test.
    void SaveInWorldFile(const std::string& key, bool value) {
        engine().saves().Write(key, value, engine::SaveSettings::Cache());
        ASSERT_TRUE(engine().saves().Store());
    }
};

// The facade is the one part left out; the other parts are those of the complete house, so the log
// line can only come from its absence.
TEST_F(HouseGuardsTest, AHouseWithoutAFacadeSaysSoAndStillStartsClosed) {
    Load(TinyHouse(Join({kRegistry, kFloor, kLamp})));
    EXPECT_EQ(engine::Log::Count("No house facade below the house of Midla"), 1);
    EXPECT_FALSE(TheHouse().isHouseDoorOpen);
    EXPECT_FALSE(Get<LightSwitch>("MidlaWallLamp").isActive) << "its lamp takes no taps";
}

TEST_F(HouseGuardsTest, ACurtainSwitchOutsideAHouseSaysSoAndATapDoesNothing) {
    Load(R"({"objects": [{"name": "Pull", "components": [{"type": "BoxCollider2D"}, {"type": "Curtain"}]}]})");
    EXPECT_EQ(engine::Log::Count("House for the curtain not found"), 1);
    Curtain& pull = Get<Curtain>("Pull");
    // The handler is called directly, so the outcome does not depend on where a touch would land.
    // With no house found, the call must get through without using one.
    pull.OnTouchDownHandler();
    EXPECT_EQ(pull.scriptHouse.Get(), nullptr);
}

// Covers both ways the lookup can fall short: nothing above the switch at all, and an animator
// above it but no lamp. The same single message is expected for both.
TEST_F(HouseGuardsTest, ALampSwitchWithoutItsLampOrAnimatorSaysSoAndStaysOff) {
    struct Case {
        const char* what;
        const char* scene;
    };
    const Case cases[] = {
        {"alone", R"({"objects": [{"name": "Switch", "components": [{"type": "BoxCollider2D"}, {"type": "LampThingSwitch"}]}]})"},
        {"under an animator without a lamp", R"({"objects": [{"name": "Shade", "components": [{"type": "SpriteRenderer"},
            {"type": "Animator", "controller": "BedsideLampShade"}], "children": [{"name": "Switch",
            "components": [{"type": "BoxCollider2D"}, {"type": "LampThingSwitch"}]}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Each case expects exactly one line, so lines logged during the case before must not be
        // counted.
        engine::Log::Clear();
        Load(c.scene);
        EXPECT_EQ(engine::Log::Count("Lamp switch Switch needs a lamp and an animator above it; taps do nothing"), 1);
        LampThingSwitch& lampSwitch = Get<LampThingSwitch>("Switch");
        lampSwitch.OnTouchDownHandler();
        EXPECT_FALSE(lampSwitch.isTurnedOn);
    }
}

// The door is 1.2 by 1.6 around (0, -1), and both intruders are centred on that point and smaller,
// so they lie wholly inside it. Overlap alone must not count as hovering; only a dragged object
// may open the door.
TEST_F(HouseGuardsTest, WhatTouchesTheUpperDoorWithoutBeingDraggedOpensNothing) {
    // A stone, and a standing point under no draggable, both over the door from the start.
    Load(TinyHouse(Join({kFacade, kRegistry, kFloor, kLamp}),
                   R"({"name": "Stone", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
                      {"name": "Post", "position": [0, -1], "children": [{"name": "standingPoint",
                        "components": [{"type": "BoxCollider2D", "size": [0.2, 0.2]}]}]})"));
    Step(3);
    HouseDoor& door = Get<HouseDoor>("MidlaUpperDoor");
    // These two must hold first: without real contact the checks below would pass even if the door
    // reacted to everything that touches it.
    ASSERT_TRUE(Get<engine::BoxCollider2D>("Stone").IsTouching(*door.thisCollider));
    ASSERT_TRUE(Get<engine::BoxCollider2D>("standingPoint").IsTouching(*door.thisCollider));
    EXPECT_FALSE(door.isDoorHalfOpen);
    EXPECT_TRUE(door.hoveringOverDoor.empty());
    // Raised by hand with no object, as a drag ending elsewhere; an empty hovering list must leave
    // the house closed.
    WorldManager::draggingObjectEvent.Raise(false, nullptr);
    EXPECT_FALSE(TheHouse().isHouseDoorOpen) << "a drag's end with nothing over the door";
}

// Crosses the lamp's place among the children with the saved state of the house. The lamp was
// saved as turned on in every case, so only the bulb and whether it takes taps may differ:
// BulbHouse and inactive when closed, BulbDrag and active when open.
TEST_F(HouseGuardsTest, AHouseLampIsReadBackBeforeItsHouseStartsWhereverItLies) {
    struct Case {
        const char* what;
        std::string children;
        bool savedOpen;
        const char* lit;
    };
    const Case cases[] = {
        {"first, the house closed", Join({kLamp, kFacade, kRegistry, kFloor}), false, "BulbHouse"},
        {"last, the house closed", Join({kFacade, kRegistry, kFloor, kLamp}), false, "BulbHouse"},
        {"first, the house open", Join({kLamp, kFacade, kRegistry, kFloor}), true, "BulbDrag"},
        {"last, the house open", Join({kFacade, kRegistry, kFloor, kLamp}), true, "BulbDrag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Each case ends with a pause that stores, so the world file of the case before has to go
        // before the new state is written.
        engine().saves().Delete(engine::SaveSettings::Device());
        SaveInWorldFile("MidlaHouse_isHouseOpen", c.savedOpen);
        // The lamp's state goes to a file of its own, named after the lamp, while the house's
        // state above goes to the default world file.
        engine().saves().Write("MidlaWallLamp_isTurnedOn", true, "MidlaWallLamp", engine::SaveSettings::Cache());
        ASSERT_TRUE(engine().saves().Store("MidlaWallLamp"));
        Load(TinyHouse(c.children));

        LightSwitch& lamp = Get<LightSwitch>("MidlaWallLamp");
        EXPECT_TRUE(lamp.isTurnedOn);
        EXPECT_EQ(lamp.isActive, c.savedOpen);
        EXPECT_TRUE(Get<engine::Light2D>(c.lit).enabled());
        // The lit light and the switch's own idea of its current bulb are checked separately, as
        // one could be right while the other is stale.
        EXPECT_EQ(lamp.currentLightBulb.Get(), &Get<engine::Light2D>(c.lit));
        // Pausing writes the state back, so the device can be checked for what the lamp stored
        // after being read early.
        engine().SetApplicationPaused(true);
        const engine::SaveSettings device = engine::SaveSettings::Device();
        EXPECT_TRUE(engine().saves().Read("MidlaWallLamp_isTurnedOn", "MidlaWallLamp", false, device)) << "kept as it was";
        // Keys are the object's name plus a suffix, so a lamp storing before it knew its name
        // would leave "_isTurnedOn" in place of "MidlaWallLamp_isTurnedOn".
        EXPECT_FALSE(engine().saves().KeyExists("_isTurnedOn", "MidlaWallLamp", device)) << "never under an empty name";
        EXPECT_FALSE(engine().saves().KeyExists("_isActive", "MidlaWallLamp", device));
        engine().SetApplicationPaused(false);
    }
}

TEST_F(HouseGuardsTest, TheDayNightButtonDoesNothingBeforeTheWorldHasLoaded) {
    Load(TinyHouse(Join({kFacade, kRegistry, kFloor}),
                   R"({"name": "WorldManager", "components": [{"type": "DayNightManager"}]})"));
    // The object called WorldManager holds only a DayNightManager here, so the test itself raises
    // the event that says the data has loaded.
    DayNightManager& dayNight = *DayNightManager::Instance();
    dayNight.ToggleDayNightMode();
    EXPECT_FALSE(dayNight.isNight);
    // A refused toggle must not leave this set, or the change would look as if it were still
    // running when the next tap comes.
    EXPECT_FALSE(dayNight.isChanging) << "no lock";
    WorldManager::allDataLoaded.Raise();
    dayNight.ToggleDayNightMode();
    EXPECT_TRUE(dayNight.isNight) << "once it has";
}

}  // namespace
