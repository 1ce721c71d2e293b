/*
 * Follows a craft record from the workshop's images through the craft store to the save file, and
 * back after a restart. The parameterized test draws its kinds from kCases: MakeRecord builds the
 * record, AddTool hands it to the store, the game is paused before the disk is read, and
 * KillAndReload starts a new run whose record must equal the first. The last test leaves the store
 * out and checks what the constructors put into a record. An array that was not given stays
 * absent, which differs from an empty one.
 */
#include <gmock/gmock.h>

#include "platform/ui/Image.h"
#include "tests/crafting/CraftStoreFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ToolName = WorldManager::ToolName;
using InstrumentType = WorldManager::InstrumentType;
using Positions = std::vector<engine::Vector2>;

// How the workshop made the record.
enum class Made { FromImages, FromFixedAndPlaced };

// `type` counts only for ToolName::Instrument; the other cases leave it value-initialized and it
// is not read for them.
struct RecordCase {
    const char* name;
    ToolName kind;
    Made made;
    InstrumentType type;
    const char* copy;  // the pooled copy that shows it
};

const RecordCase kCases[] = {
    {"Food", ToolName::Food, Made::FromFixedAndPlaced, {}, "CraftedFood"},
    {"Plant", ToolName::Plant, Made::FromFixedAndPlaced, {}, "CraftedPlant"},
    {"Mask", ToolName::Mask, Made::FromFixedAndPlaced, {}, "CraftedMask"},
    {"Lamp", ToolName::Lamp, Made::FromImages, {}, "CraftedLamp"},
    {"Bowl", ToolName::Bowl, Made::FromImages, {}, "CraftedBowl"},
    {"Wee", ToolName::Wee, Made::FromImages, {}, "CraftedWee"},
    {"Horns", ToolName::Instrument, Made::FromImages, InstrumentType::horns, "CraftedhornsInstrument"},
    {"Strings", ToolName::Instrument, Made::FromImages, InstrumentType::strings, "CraftedstringsInstrument"},
    {"Rattles", ToolName::Instrument, Made::FromImages, InstrumentType::rattles, "CraftedrattlesInstrument"},
};

// A workshop board of 400 x 200 with two part images: A centred at (10, 20), B anchored to the
// board's top left at (30, -40), whose local position is therefore (-170, 60).
constexpr const char* kWorkshop = R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"},
    {"type": "Canvas"}], "children": [{"name": "Board", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}],
    "children": [
      {"name": "PartA", "components": [{"type": "RectTransform", "anchoredPosition": [10, 20]},
         {"type": "Image", "sprite": "BookLumsa"}]},
      {"name": "PartB", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
         "anchoredPosition": [30, -40]}, {"type": "Image", "sprite": "BunkBed"}]}]}]}]})";

class CraftRecordsTest : public test::CraftStoreFixture, public ::testing::WithParamInterface<RecordCase> {
protected:
    // Looks at `made` before `kind`, so an instrument case has to use FromImages to get an
    // InstrumentInfo. With FromFixedAndPlaced the fixed sprite comes first, which gives three
    // sprites but only two positions of either sort, one per placed image.
    CraftInfoPtr MakeRecord(const RecordCase& c) {
        LoadSceneText("Workshop", kWorkshop);
        const std::vector<const engine::Image*> images{&Get<engine::Image>("PartA"), &Get<engine::Image>("PartB")};
        if (c.made == Made::FromFixedAndPlaced)
            return std::make_shared<CraftInfo>(std::vector<engine::SpritePtr>{engine().sprites().Get("HouseChair")},
                                               images, Positions{{0.5f, 0.25f}, {-0.5f, 1}});
        if (c.kind == ToolName::Instrument)
            return std::make_shared<InstrumentInfo>(images, c.type, WorldManager::SoundOrder::third);
        return std::make_shared<CraftInfo>(images);
    }
};

TEST_P(CraftRecordsTest, ACraftIsSavedUnderItsKindAndNumberAndComesBackWithAbsentArraysAbsent) {
    const RecordCase& c = GetParam();
    LoadWorld();
    const CraftInfoPtr record = MakeRecord(c);
    Store().AddTool(record, c.kind, false);

    ASSERT_NE(CraftObject(c.kind, 0), nullptr);
    EXPECT_EQ(CraftObject(c.kind, 0)->name(), c.copy) << "taken from the kind's pool";
    EXPECT_EQ(CraftObject(c.kind, 0)->craftID, 0);
    EXPECT_TRUE(record->isSpawned) << "its spawner placed it";
    // The disk checks below open the save folder with a reader of their own, so they see only what
    // has been stored by now, not what the store holds in memory.
    WorldManager::Instance()->SetGamePaused(true);

    const std::string kind = engine::EnumString(c.kind);
    // A lamp leaves four keys: craftsCount, Lamp0isSpawned, Lamp0partsSprites and
    // Lamp0partsUIPositions. Food adds Food0partsGamePositions, and an instrument adds its type
    // and sound order. Because the match is exact, it also proves that an absent array writes no
    // key.
    std::vector<std::string> keys{"craftsCount", kind + "0isSpawned", kind + "0partsSprites", kind + "0partsUIPositions"};
    if (c.made == Made::FromFixedAndPlaced) keys.push_back(kind + "0partsGamePositions");
    if (c.kind == ToolName::Instrument) keys.insert(keys.end(), {"Instrument0InstrumentType", "Instrument0SoundOrder"});
    std::sort(keys.begin(), keys.end());
    EXPECT_THAT(KeysOnDisk(kind + "Tool"), ElementsAreArray(keys));
    EXPECT_EQ(OnDisk().Read("craftsCount", kind + "Tool", 0, engine::SaveSettings::Device()), 1);

    KillAndReload();
    const auto loaded = Store().GetTool(c.kind);
    ASSERT_TRUE(loaded && loaded->size() == 1);
    const CraftInfo& back = *loaded->front();
    EXPECT_TRUE(back.isSpawned);
    EXPECT_EQ(back.partsSprites, record->partsSprites);
    EXPECT_EQ(back.partsUIPositions, record->partsUIPositions);
    EXPECT_EQ(back.partsGamePositions.has_value(), c.made == Made::FromFixedAndPlaced) << "absent stays absent";
    // Two absent optionals compare equal, so this holds for the kinds made from images as well.
    EXPECT_EQ(back.partsGamePositions, record->partsGamePositions);
    if (c.kind == ToolName::Instrument) {
        // The loaded object has to be an InstrumentInfo itself; a plain CraftInfo has no type or
        // order to compare.
        const auto* instrument = dynamic_cast<const InstrumentInfo*>(&back);
        ASSERT_NE(instrument, nullptr);
        EXPECT_EQ(instrument->type, c.type);
        EXPECT_EQ(instrument->order, WorldManager::SoundOrder::third);
    }
    ASSERT_NE(CraftObject(c.kind, 0), nullptr);
    EXPECT_EQ(CraftObject(c.kind, 0)->name(), c.copy) << "the load takes it from the same pool";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CraftRecordsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A TEST_F has no parameter, so GetParam() is out of reach and the cases are written by hand.
TEST_F(CraftRecordsTest, TheWorkshopConstructorsTakeSpriteNamesLocalAndAnchoredPositions) {
    LoadWorld();
    const RecordCase images{"", ToolName::Lamp, Made::FromImages, {}, ""};
    const CraftInfoPtr fromImages = MakeRecord(images);
    EXPECT_THAT(*fromImages->partsSprites, ElementsAre("BookLumsa", "BunkBed"));
    // PartB hangs from the board's top left corner, which lies at (-200, 100) from the centre:
    // -200 + 30 = -170 and 100 - 40 = 60.
    EXPECT_THAT(*fromImages->partsUIPositions, ElementsAre(engine::Vector2{10, 20}, engine::Vector2{-170, 60}));
    EXPECT_FALSE(fromImages->partsGamePositions);
    EXPECT_FALSE(fromImages->isSpawned);

    const RecordCase placed{"", ToolName::Food, Made::FromFixedAndPlaced, {}, ""};
    const CraftInfoPtr fromPlaced = MakeRecord(placed);
    EXPECT_THAT(*fromPlaced->partsSprites, ElementsAre("HouseChair", "BookLumsa", "BunkBed"));
    // The same PartB gives its anchored position here. PartA is anchored at the centre, so both
    // ways give (10, 20).
    EXPECT_THAT(*fromPlaced->partsUIPositions, ElementsAre(engine::Vector2{10, 20}, engine::Vector2{30, -40}));
    EXPECT_THAT(*fromPlaced->partsGamePositions, ElementsAre(engine::Vector2{0.5f, 0.25f}, engine::Vector2{-0.5f, 1}));

    const CraftInfo fromSprites({engine().sprites().Get("BunkBed")}, Positions{});
    EXPECT_THAT(*fromSprites.partsSprites, ElementsAre("BunkBed"));
    // An empty list of positions still counts as given.
    EXPECT_TRUE(fromSprites.partsGamePositions && fromSprites.partsGamePositions->empty()) << "empty, not absent";
    EXPECT_FALSE(fromSprites.partsUIPositions);
    EXPECT_FALSE(CraftInfo().partsSprites);
}

}  // namespace
