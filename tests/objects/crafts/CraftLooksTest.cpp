/*
 * Builds crafted objects from records of sprite names and places, then checks what they end up
 * showing. Each test passes a tool kind and a record to Make and reads the result back as sprite
 * names, as part positions and sorting orders, or as log lines. A full record replaces the
 * template's pictures without a warning. A short one is handled by kind: the lamp ignores it
 * altogether, while the plant and the wee use the names they can. The log is state shared through
 * static calls, so checks on it cover everything made so far in a test, not just the last object.
 */
#include <gmock/gmock.h>

#include "characters/WeeTuftkin.h"
#include "objects/crafts/Instrument.h"
#include "objects/crafts/Mask.h"
#include "objects/crafts/Plant.h"
#include "objects/food/Food.h"
#include "objects/lamps/Lamp.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "tests/objects/crafts/CraftedWorldFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Type = WorldManager::InstrumentType;

// Adds one reader to the fixture, so that tests compare a whole object as a single ordered list of
// names.
class CraftLooksTest : public test::CraftedWorldFixture {
protected:
    // The names of the sprites on the object's pictures, depth first, pooled parts included.
    static std::vector<std::string> Shown(const CraftedObject& craft) {
        std::vector<std::string> names;
        // MagicStar pictures are skipped because no record names them. A picture without a sprite
        // still adds "none", so a missing sprite shows up as a mismatch at its own position
        // instead of shortening the list.
        for (const engine::SpriteRenderer* picture : craft.object().GetComponentsInChildren<engine::SpriteRenderer>(false))
            if (picture->object().name() != "MagicStar") names.push_back(picture->sprite ? picture->sprite->name : "none");
        return names;
    }
};

TEST_F(CraftLooksTest, EachPictureShowsItsNameByTheKindsTable) {
    struct Case {
        ToolName kind;
        CraftInfoPtr record;
        std::vector<std::string> shown;
    };
    // The expected list follows the object's pictures, not the record. Horns show the horn before
    // the body although the record names the body first, and a wee's four names fill five pictures
    // because the ball's name appears twice. Places belong to the free parts only: food has one
    // for each name after the first, a plant for each after the second.
    const std::vector<Case> cases{
        {ToolName::Instrument, Instrument(Type::horns, {"InstrumentBodyPear", "InstrumentHorn", "InstrumentSoundBell"}),
         {"InstrumentHorn", "InstrumentBodyPear", "InstrumentSoundBell"}},
        {ToolName::Instrument, Instrument(Type::strings, {"InstrumentBodyBox", "InstrumentStrings", "InstrumentSoundDrop"}),
         {"InstrumentBodyBox", "InstrumentStrings", "InstrumentSoundDrop"}},
        {ToolName::Instrument, Instrument(Type::rattles, {"InstrumentBodyRound", "InstrumentRattle", "InstrumentSoundStar"}),
         {"InstrumentBodyRound", "InstrumentRattle", "InstrumentSoundStar"}},
        {ToolName::Wee, Record({"WeeBall", "WeeEars", "WeeEyes", "WeeNose"}),
         {"WeeBall", "WeeBall", "WeeEars", "WeeEyes", "WeeNose"}},
        {ToolName::Food, Record({"FoodBaseBread", "FoodTopOlive", "FoodTopBerry"}, {{-0.3f, 0.1f}, {0.2f, 0}}),
         {"FoodBaseBread", "FoodTopOlive", "FoodTopBerry"}},
        {ToolName::Plant, Record({"PlantPotBlue", "PlantBodyVine", "FlowerTulip"}, {{0, 0.8f}}),
         {"PlantPotBlue", "PlantBodyVine", "FlowerTulip"}},
        {ToolName::Mask, Record({"MaskFaceCat", "MaskLeafFern", "MaskLeafHeart"}, {{-0.4f, 0.4f}, {0.4f, 0.4f}}),
         {"MaskFaceCat", "MaskLeafFern", "MaskLeafHeart"}},
        {ToolName::Lamp, Record({"LampFootPaws", "LampMiddleBeads", "LampTopTulip"}),
         {"LampFootPaws", "LampMiddleBeads", "LampTopTulip"}},
        {ToolName::Bowl, Record({"BowlBasketBox", "BowlHandleBar", "BowlWheelsRollers"}),
         {"BowlBasketBox", "BowlHandleBar", "BowlWheelsRollers"}},
    };
    for (const Case& example : cases) {
        // Three cases share the kind Instrument, so the first expected name is added to tell their
        // failures apart.
        SCOPED_TRACE(engine::EnumString(example.kind) + " " + example.shown.front());
        EXPECT_THAT(Shown(Make(example.kind, example.record)), ElementsAreArray(example.shown));
    }
    // Checked once after the loop, so a warning from any of the cases fails the test.
    EXPECT_FALSE(engine::Log::Contains("is short"));
}

TEST_F(CraftLooksTest, AFoodsToppingsArePooledPartsAtTheirPlacesAboveTheBase) {
    Food& food = Make<Food>(ToolName::Food, Record({"FoodBaseRound", "FoodTopTomato", "FoodTopCheese"},
                                                   {{-0.3f, 0.05f}, {0.25f, -0.1f}}));
    // An assertion that ends the test here, since the lines below index both parts.
    ASSERT_EQ(food.parts().size(), 2u);
    EXPECT_EQ(food.parts()[0]->transform().localPosition(), (engine::Vector3{-0.3f, 0.05f, 0}));
    EXPECT_EQ(food.parts()[1]->transform().localPosition(), (engine::Vector3{0.25f, -0.1f, 0}));
    EXPECT_EQ(food.parts()[1]->transform().parent(), &food.transform());
    EXPECT_EQ(food.parts()[0]->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_GT(food.parts()[0]->sortingOrder, food.thisSprite->sortingOrder);
    EXPECT_GT(food.parts()[1]->sortingOrder, food.parts()[0]->sortingOrder) << "drawn in the record's order";
}

// Two names for three pictures: even the foot and middle that were named are not applied, so
// LampFootSquare gives way to the template's LampFootRound.
TEST_F(CraftLooksTest, ALampShortOfNamesKeepsItsTemplateLookWithTwoErrors) {
    CraftedObject& lamp = Make(ToolName::Lamp, Record({"LampFootSquare", "LampMiddleBeads"}));
    EXPECT_TRUE(engine::Log::Contains("Error when fetching toolcraft sprites, allitems lenght : 3 tool Lamp"));
    EXPECT_TRUE(engine::Log::Contains("tool craft items lenght : 2"));
    EXPECT_THAT(Shown(lamp), ElementsAre("LampFootRound", "LampMiddleStraight", "LampTopCone"));
}

// A record shorter than its object: pictures without a name keep the template's, a part without
// a game position is not made, and one warning says so.
TEST_F(CraftLooksTest, AShortRecordKeepsTemplatePicturesAndLeavesOutPartsWithoutAPlace) {
    // Pot and body take the first two names and need no place. FlowerSun takes the only place, and
    // FlowerBell, which would need a second, is left out.
    Plant& plant = Make<Plant>(ToolName::Plant, Record({"PlantPotStriped", "PlantBodyBush", "FlowerSun", "FlowerBell"},
                                                       {{0.1f, 0.7f}}));
    EXPECT_THAT(Shown(plant), ElementsAre("PlantPotStriped", "PlantBodyBush", "FlowerSun"));
    CraftedObject& wee = Make(ToolName::Wee, Record({"WeeBall", "WeeEars"}));
    EXPECT_THAT(Shown(wee), ElementsAre("WeeBall", "WeeBall", "WeeEars", "WeeEyes", "WeeNose"));
    int warnings = 0;
    // Lines are counted because Contains could not tell one warning from two. The total spans both
    // the plant and the wee.
    for (const auto& line : engine::Log::Lines()) warnings += line.text.find("is short") != std::string::npos;
    EXPECT_EQ(warnings, 2) << "one for each short record";
}

TEST_F(CraftLooksTest, AnInstrumentTellsItsSoundOrder) {
    // The leading :: picks the class, as plain Instrument here means the helper that builds the
    // record.
    auto& instrument = Make<::Instrument>(
        ToolName::Instrument,
        Instrument(Type::strings, {"InstrumentBodyBox", "InstrumentStrings", "InstrumentSoundDrop"},
                   WorldManager::SoundOrder::third));
    // The index counts from zero, so third gives 2.
    EXPECT_EQ(instrument.GetSoundIndex(), 2);
    EXPECT_EQ(instrument.name(), "CraftedStrings") << "from the pool of its type";
}

}  // namespace
