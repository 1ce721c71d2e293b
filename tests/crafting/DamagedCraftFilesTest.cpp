/*
 * Plants one damaged save file, starts a new run and checks how much of the kind the craft store
 * still loads. WriteDamaged first writes good records through the fixture and then spoils one
 * value, except for the file that is no JSON at all. The parameterized test loads twice: the first
 * load must warn once and keep a copy aside, the second must give the same records without a
 * warning. A Food record written alongside shows that damage to one kind does not spread to
 * another.
 */
#include <gmock/gmock.h>

#include "platform/log/Log.h"
#include "tests/crafting/CraftStoreFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ToolName = WorldManager::ToolName;
using engine::SaveSettings;

// NotJson is the only damage that cannot be parsed; the others are valid JSON with a wrong value
// under one key.
enum class Damage { NotJson, CountOfTheWrongType, NegativeCount, CountBeyondTheRecords, WrongTypedArray, WrongTypedFlag,
                    InstrumentType7 };

struct DamageCase {
    const char* name;
    Damage damage;
    ToolName kind;
    // The first sprite name of each record loaded; "-" for an absent array.
    std::vector<std::string> loaded;
    // Compared only when `loaded` is not empty.
    bool firstIsSpawned;
    // The save store renames an unreadable file aside; the craft store keeps a copy of one that reads.
    bool fileStays;
};

// A damaged record keeps its place: with Plant1's array unreadable the list is still three long,
// with "-" in the middle. A count of 5 over two records gives two, and a flag that is no boolean
// reads as not spawned, although PutRecords had written true.
const DamageCase kCases[] = {
    {"NotJson", Damage::NotJson, ToolName::Plant, {}, false, false},
    {"CountOfTheWrongType", Damage::CountOfTheWrongType, ToolName::Plant, {}, false, true},
    {"NegativeCount", Damage::NegativeCount, ToolName::Plant, {}, false, true},
    {"CountBeyondTheRecords", Damage::CountBeyondTheRecords, ToolName::Plant, {"Plant0", "Plant1"}, true, true},
    {"WrongTypedArray", Damage::WrongTypedArray, ToolName::Plant, {"Plant0", "-", "Plant2"}, true, true},
    {"WrongTypedFlag", Damage::WrongTypedFlag, ToolName::Plant, {"Plant0", "Plant1"}, false, true},
    {"InstrumentType7", Damage::InstrumentType7, ToolName::Instrument, {"Instrument0"}, true, true},
};

// An absent list and an empty one both give no names. An array that is present must have at least
// one sprite, because front() is called on it.
std::vector<std::string> FirstSprites(const std::optional<std::vector<CraftInfoPtr>>& records) {
    std::vector<std::string> sprites;
    if (records)
        for (const CraftInfoPtr& record : *records) sprites.push_back(record->partsSprites ? record->partsSprites->front() : "-");
    return sprites;
}

class DamagedCraftFilesTest : public test::CraftStoreFixture, public ::testing::WithParamInterface<DamageCase> {
protected:
    // Only `damage` is read from the case. The writes go through the current engine, so a
    // KillAndReload has to follow before a world sees them from disk.
    void WriteDamaged(const DamageCase& c) {
        PutRecords(ToolName::Food, 1);
        switch (c.damage) {
            case Damage::NotJson: WriteRawSaveFile("PlantTool", "{\"craftsCount\": "); break;
            case Damage::CountOfTheWrongType:
                PutRecords(ToolName::Plant, 2);
                // Written after PutRecords, so it replaces the good count of 2 and leaves both
                // records as they were.
                Put("PlantTool", "craftsCount", "two");
                break;
            case Damage::NegativeCount:
                PutRecords(ToolName::Plant, 2);
                Put("PlantTool", "craftsCount", -3);
                break;
            case Damage::CountBeyondTheRecords:
                PutRecords(ToolName::Plant, 2);
                Put("PlantTool", "craftsCount", 5);
                break;
            case Damage::WrongTypedArray:
                PutRecords(ToolName::Plant, 3);
                Put("PlantTool", "Plant1partsSprites", 7);
                break;
            case Damage::WrongTypedFlag:
                PutRecords(ToolName::Plant, 2);
                Put("PlantTool", "Plant0isSpawned", "yes");
                break;
            case Damage::InstrumentType7:
                PutRecords(ToolName::Instrument, 1);
                Put("InstrumentTool", "Instrument0InstrumentType", 7);
                break;
        }
    }

    std::filesystem::path FileOf(ToolName kind) const { return saveFolder() / (engine::EnumString(kind) + "Tool.json"); }
};

TEST_P(DamagedCraftFilesTest, TheKindLoadsWhatItCanACopyIsKeptAsideAndTheNextLoadReadsItQuietly) {
    const DamageCase& c = GetParam();
    WriteDamaged(c);
    KillAndReload();

    EXPECT_THAT(FirstSprites(Store().GetTool(c.kind)), ElementsAreArray(c.loaded));
    // front() may not be called on an empty list, which is what the first three cases give.
    if (!c.loaded.empty()) {
        EXPECT_EQ(Store().GetTool(c.kind)->front()->isSpawned, c.firstIsSpawned);
    }
    EXPECT_THAT(FirstSprites(Store().GetTool(ToolName::Food)), ElementsAre("Food0")) << "the other kinds load";
    const std::string file = engine::EnumString(c.kind) + "Tool";
    EXPECT_TRUE(std::filesystem::exists(FileOf(c.kind).string() + ".damaged")) << "kept aside";
    EXPECT_EQ(std::filesystem::exists(FileOf(c.kind)), c.fileStays);
    EXPECT_EQ(engine::Log::Count("'" + file + "'"), 1) << "one warning names the file";
    if (c.damage == Damage::WrongTypedArray) {
        // The space after the number keeps a record 10 from matching.
        EXPECT_EQ(engine::Log::Count("record 1 "), 1) << "and the record";
    }
    if (c.fileStays) {
        // The count on disk now matches the records loaded: -3 becomes 0 and 5 becomes 2. The
        // default of -1 tells a missing key from a count of 0. No pause comes before this read, so
        // the load itself must have stored the file.
        EXPECT_EQ(OnDisk().Read("craftsCount", file, -1, SaveSettings::Device()), static_cast<int>(c.loaded.size()))
            << "stored anew at once";
    }

    // Cleared so that the counts below belong to the second load alone.
    engine::Log::Clear();
    KillAndReload();
    EXPECT_THAT(FirstSprites(Store().GetTool(c.kind)), ElementsAreArray(c.loaded));
    EXPECT_EQ(engine::Log::Count("'" + file + "'"), 0) << "nothing more to warn of";
    // A second copy set aside would show that the first load had left the damage in place.
    EXPECT_FALSE(std::filesystem::exists(FileOf(c.kind).string() + ".damaged.1"));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedCraftFilesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// PutRecords had stored the type strings, so horns can only come from the fallback for 7. The
// pooled object must follow that fallback, while the sound order is kept as it was stored.
TEST_F(DamagedCraftFilesTest, AnUnknownInstrumentTypeIsHornsAndTakesItsObjectFromTheHornsPool) {
    WriteDamaged({"", Damage::InstrumentType7, ToolName::Instrument, {}, false, true});
    KillAndReload();
    const auto* instrument = dynamic_cast<const InstrumentInfo*>(Store().GetTool(ToolName::Instrument)->front().get());
    ASSERT_NE(instrument, nullptr);
    EXPECT_EQ(instrument->type, WorldManager::InstrumentType::horns);
    EXPECT_EQ(instrument->order, WorldManager::SoundOrder::second) << "its sound order was sound";
    ASSERT_NE(CraftObject(ToolName::Instrument, 0), nullptr);
    EXPECT_EQ(CraftObject(ToolName::Instrument, 0)->name(), "CraftedhornsInstrument");
}

}  // namespace
