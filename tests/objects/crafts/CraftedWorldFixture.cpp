/*
 * Drives a booted world for the craft tests: builds part records, hands them to the craft store
 * and gives back the objects it places. SetUp boots and loads the world first, since the store
 * lookup throws without a store. The save helpers work through a separate SaveStore opened on the
 * game's save folder, so a test has to call Pause before it reads what the running world saved.
 */
#include "tests/objects/crafts/CraftedWorldFixture.h"

#include <algorithm>
#include <stdexcept>

#include "characters/Tuftkin.h"
#include "crafting/store/ToolCraftFile.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "platform/app/Engine.h"

namespace test {

void CraftedWorldFixture::SetUp() {
    RealWorldFixture::SetUp();
    BootAndLoadWorld();
}

CraftsManager& CraftedWorldFixture::Store() {
    // Looked up on each call, so no pointer is kept across a reboot of the world.
    CraftsManager* store = CraftsManager::Instance();
    if (!store) throw std::runtime_error("the boot scene made no craft store");
    return *store;
}

CraftInfoPtr CraftedWorldFixture::Record(std::vector<std::string> names, std::vector<engine::Vector2> positions) {
    auto record = std::make_shared<CraftInfo>();
    record->partsSprites = std::move(names);
    // With no positions given, the record keeps what CraftInfo starts with.
    if (!positions.empty()) record->partsGamePositions = std::move(positions);
    return record;
}

CraftInfoPtr CraftedWorldFixture::Instrument(WorldManager::InstrumentType type, std::vector<std::string> names,
                                             WorldManager::SoundOrder order) {
    auto record = std::make_shared<InstrumentInfo>();
    record->partsSprites = std::move(names);
    record->type = type;
    record->order = order;
    return record;
}

CraftedObject& CraftedWorldFixture::Make(ToolName kind, CraftInfoPtr record) {
    Store().AddTool(std::move(record), kind, false);
    // The new craft is taken to be the last in its kind's list.
    auto* made = dynamic_cast<CraftedObject*>(Store().allCraftedTools(kind).back().Get());
    if (!made) throw std::runtime_error("the store placed no object");
    return *made;
}

CraftedObject* CraftedWorldFixture::Placed(ToolName kind, std::size_t number) {
    const auto& placed = Store().allCraftedTools(kind);
    // The number is an index into the current list: with two placed, 1 is the second and 2 gives
    // null.
    return number < placed.size() ? dynamic_cast<CraftedObject*>(placed[number].Get()) : nullptr;
}

CraftSpawnPoint& CraftedWorldFixture::Point(const std::string& name) { return Get<CraftSpawnPoint>(name); }

Tuftkin& CraftedWorldFixture::Character(const std::string& name) { return Get<Tuftkin>("Tuftkin" + name); }

engine::Vector2 CraftedWorldFixture::At(const engine::Transform& object) {
    const engine::Vector3 at = object.position();
    return {at.x, at.y};
}

void CraftedWorldFixture::Pause() {
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    Step();
}

engine::SaveStore CraftedWorldFixture::OnDisk() const {
    return engine::SaveStore(saveFolder(), dataFolder() / "reader-preferences.json");
}

std::vector<std::string> CraftedWorldFixture::KeysOnDisk(const std::string& file) const {
    std::vector<std::string> keys = OnDisk().Keys(file, engine::SaveSettings::Device());
    // Sorted so that tests can compare whole lists whatever order the store returns.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void CraftedWorldFixture::WriteToolFile(ToolName kind, const std::vector<CraftInfoPtr>& records) {
    const ToolCraftFile file(kind);
    engine::SaveStore saves = OnDisk();
    // Write and Store must use the same store object, as the records are written under cache
    // settings first.
    file.Write(saves, records, engine::SaveSettings::Cache());
    saves.Store(file.name());
}

}  // namespace test
