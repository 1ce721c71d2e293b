// A lamp switch with three bulbs: what it reads back when it is made (a house's wall lamp or a
// free-standing one, Tovrin's or another's, saved or new), and the bulb it changes to.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/world/WorldManagerNames.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/log/Log.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Layer = WorldManager::LayerNames;

// What "Lamp" finds in its file when it is made.
struct Saved {
    // The defaults describe a lamp left on inside a house; a test names just the fields in which
    // it differs.
    bool isTurnedOn = true;
    bool isActive = false;
    const char* bulbName = "HouseMiddle";
};

class LightSwitchTest : public test::EngineFixture {
protected:
    // A new run with nothing of the lamp kept.
    void StartAfresh() {
        // The file is deleted through the engine that Restart has made, so the next lamp loaded
        // finds nothing saved.
        Restart();
        engine().saves().Delete("Lamp", engine::SaveSettings::Device());
    }
    // Fills the cache with the three entries under the keys the switch reads, then stores the
    // whole file to the device.
    void Save(const Saved& saved) {
        engine::SaveStore& saves = engine().saves();
        saves.Write("Lamp_isTurnedOn", saved.isTurnedOn, "Lamp", engine::SaveSettings::Cache());
        saves.Write("Lamp_isActive", saved.isActive, "Lamp", engine::SaveSettings::Cache());
        saves.Write("Lamp_BulbName", std::string(saved.bulbName), "Lamp", engine::SaveSettings::Cache());
        ASSERT_TRUE(saves.Store("Lamp"));
    }
    // A lamp in a room, with its three bulbs, all off as the scene has them.
    LightSwitch& LoadLamp(bool isHouseLamp, const std::string& owner) {
        // Builds the JSON of one child object whose Light2D starts disabled, so a bulb that shines
        // later was lit by the switch.
        const auto bulb = [](const std::string& name) {
            return R"({"name": ")" + name + R"(", "components": [{"type": "Light2D", "enabled": false}]})";
        };
        // The switch refers to its bulbs by path, such as "Room/Lamp/Outside", so renaming an
        // object here means changing its path too. The lamp starts with its off sprite.
        LoadSceneText("Lamps", R"({"objects": [{"name": "Room", "children": [{"name": "Lamp", "components": [
            {"type": "SpriteRenderer", "sprite": "WallLampOffLumsa"}, {"type": "BoxCollider2D", "size": [1, 1]},
            {"type": "LightSwitch", "isHouseLamp": )" + std::string(isHouseLamp ? "true" : "false") +
                                          R"(, "tuftkin": ")" + owner + R"(", "turnedOnSprite": "WallLampOnLumsa",
             "turnedOffSprite": "WallLampOffLumsa", "lightBulbPlayground": "Room/Lamp/Outside",
             "lightBulbHouse": "Room/Lamp/Inside", "lightBulbDrag": "Room/Lamp/Dragged"}],
          "children": [)" + bulb("Outside") + "," + bulb("Inside") + "," + bulb("Dragged") + "]}]}]}");
        return Get<LightSwitch>("Lamp");
    }
    engine::Light2D& Bulb(const std::string& name) { return Get<engine::Light2D>(name); }
    // The bulbs shining, by name.
    std::string Lit() {
        std::string lit;
        // The fixed order makes the result comparable as text: two lit bulbs would give "Outside
        // Inside", and none gives an empty string.
        for (const char* name : {"Outside", "Inside", "Dragged"}) {
            if (!Bulb(name).enabled()) continue;
            if (!lit.empty()) lit += ' ';
            lit += name;
        }
        return lit;
    }
};

struct RestoreCase {
    const char* what;
    bool isHouseLamp;
    const char* owner;
    // Without a value the lamp is new and nothing is written before it loads.
    std::optional<Saved> saved;
    // The expected isActive and isTurnedOn after loading, not the saved ones.
    bool active, on;
    const char* bulb;  // the bulb in use
    Layer layer;
    // The bulbs that shine, as Lit() writes them; a lamp that is off has a bulb in use but none
    // lit.
    const char* lit;
};

// The saved "HouseMiddle" gives a free lamp the inside bulb and the HouseMiddle layer, while a
// house lamp stays on Background whatever was saved. Tovrin's free lamp is active even when saved
// as inactive or not saved at all; his house lamp gets no such exception.
TEST_F(LightSwitchTest, ItComesBackAsSavedWhenMadeAndTovrinsFreeLampAlwaysTakesTaps) {
    const Saved on{};
    const Saved onAndActive{.isActive = true};
    const RestoreCase cases[] = {
        {"a house lamp, saved", true, "Lumsa", on, false, true, "Inside", Layer::Background, "Inside"},
        {"a house lamp, saved active", true, "Lumsa", onAndActive, true, true, "Inside", Layer::Background, "Inside"},
        {"a house lamp, new", true, "Lumsa", std::nullopt, false, false, "Inside", Layer::Background, ""},
        {"Tovrin's house lamp, saved", true, "Tovrin", on, false, true, "Inside", Layer::Background, "Inside"},
        {"Tovrin's house lamp, new", true, "Tovrin", std::nullopt, false, false, "Inside", Layer::Background, ""},
        {"a free lamp, saved in a house", false, "Lumsa", on, false, true, "Inside", Layer::HouseMiddle, "Inside"},
        {"a free lamp, saved outside", false, "Lumsa", Saved{.bulbName = "Playground"}, false, true, "Outside",
         Layer::Playground, "Outside"},
        {"a free lamp, new", false, "Lumsa", std::nullopt, false, false, "Outside", Layer::Playground, ""},
        {"Tovrin's free lamp, saved", false, "Tovrin", on, true, true, "Inside", Layer::HouseMiddle, "Inside"},
        {"Tovrin's free lamp, new", false, "Tovrin", std::nullopt, true, false, "Outside", Layer::Playground, ""},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own run, or the state saved for the row before would be read back.
        StartAfresh();
        // Must come before LoadLamp, because the switch reads its saved state while it is being
        // made.
        if (c.saved) Save(*c.saved);
        LightSwitch& lamp = LoadLamp(c.isHouseLamp, c.owner);
        EXPECT_EQ(lamp.isActive, c.active);
        EXPECT_EQ(lamp.isTurnedOn, c.on);
        EXPECT_EQ(lamp.currentLightBulb.Get(), &Bulb(c.bulb));
        EXPECT_EQ(lamp.currentLayerName, c.layer);
        EXPECT_EQ(Lit(), c.lit);
        // Only a house lamp changes its own sprite; a free lamp that is on still shows the off
        // sprite and just lights its bulb.
        const bool showsOn = c.isHouseLamp && c.on;
        EXPECT_EQ(Get<engine::SpriteRenderer>("Lamp").sprite, showsOn ? lamp.turnedOnSprite : lamp.turnedOffSprite);
    }
}

TEST_F(LightSwitchTest, ASavedBulbNameOfNoLayerKeepsTheHouseBulbWithAWarning) {
    // The other fields keep their defaults, so the lamp is saved as on and its fallback bulb must
    // shine.
    Save({.bulbName = "Attic"});
    LightSwitch& lamp = LoadLamp(false, "Lumsa");
    EXPECT_EQ(engine::Log::Count("Unknown bulb name Attic"), 1);
    EXPECT_EQ(lamp.currentLightBulb.Get(), &Bulb("Inside"));
    // The unknown name leaves the layer at Background, the same as for a house lamp.
    EXPECT_EQ(lamp.currentLayerName, Layer::Background);
    EXPECT_EQ(Lit(), "Inside");
}

struct BulbCase {
    const char* what;
    bool on;
    // The layer passed to ChangeLightBulb; several layers can lead to one bulb, as HouseMiddle and
    // HouseBack both use "Inside".
    Layer layer;
    const char* bulb;
    const char* lit;
};

TEST_F(LightSwitchTest, AChangeOfBulbLightsTheNewOneOnlyWhileTheLampIsOn) {
    const BulbCase cases[] = {
        {"off, the same bulb", false, Layer::Playground, "Outside", ""},
        {"off, another bulb", false, Layer::Default, "Dragged", ""},
        {"on, the same bulb", true, Layer::Playground, "Outside", "Outside"},
        {"on, another bulb", true, Layer::Default, "Dragged", "Dragged"},
        {"on, any house layer", true, Layer::HouseBack, "Inside", "Inside"},
    };
    for (const BulbCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartAfresh();
        LightSwitch& lamp = LoadLamp(false, "Lumsa");
        // A new free lamp starts off with the outside bulb, so rows that need it on switch it
        // here, before the change of bulb.
        if (c.on) lamp.ChangeLightState(true);
        lamp.ChangeLightBulb(c.layer);
        EXPECT_EQ(lamp.currentLightBulb.Get(), &Bulb(c.bulb));
        EXPECT_EQ(Lit(), c.lit);
        // Pausing the application gets the state onto the device, where the two reads below look
        // for it.
        engine().SetApplicationPaused(true);
        // The layer's name is saved, not the bulb's: after HouseBack the file holds "HouseBack"
        // although the bulb in use is "Inside".
        EXPECT_EQ(engine().saves().Read("Lamp_BulbName", "Lamp", std::string(), engine::SaveSettings::Device()),
                  engine::EnumString(c.layer))
            << "kept with the change";
        // The fallback is the opposite of the expected value, so a missing entry cannot pass.
        EXPECT_EQ(engine().saves().Read("Lamp_isTurnedOn", "Lamp", !c.on, engine::SaveSettings::Device()), c.on);
    }
}

}  // namespace
