#pragma once
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "crafting/store/CraftInfo.h"
#include "crafting/store/CraftsManager.h"
#include "objects/crafts/CraftedObject.h"
#include "platform/math/Vector.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/RealWorldFixture.h"

class CraftSpawnPoint;
class Tuftkin;

namespace test {

// The game's own boot scene and "World", with crafts handed to the store as the workshops hand
// them over (no workshop scenes yet).
class CraftedWorldFixture : public RealWorldFixture {
protected:
    using ToolName = WorldManager::ToolName;

    void SetUp() override;

    CraftsManager& Store();
    static CraftInfoPtr Record(std::vector<std::string> names, std::vector<engine::Vector2> positions = {});
    static CraftInfoPtr Instrument(WorldManager::InstrumentType type, std::vector<std::string> names,
                                   WorldManager::SoundOrder order = WorldManager::SoundOrder::first);
    // Hands the record to the store as a finished craft and returns the object it placed.
    CraftedObject& Make(ToolName kind, CraftInfoPtr record);
    template <class Kind>
    Kind& Make(ToolName kind, CraftInfoPtr record) {
        return dynamic_cast<Kind&>(Make(kind, std::move(record)));
    }
    CraftedObject* Placed(ToolName kind, std::size_t number);

    CraftSpawnPoint& Point(const std::string& name);
    Tuftkin& Character(const std::string& name);
    // The world point of an object.
    static engine::Vector2 At(const engine::Transform& object);

    // As the application going to the background: everything stores.
    void Pause();
    engine::SaveStore OnDisk() const;
    std::vector<std::string> KeysOnDisk(const std::string& file) const;
    // The earlier run's files: each tool file holds one record per entry, an instrument's of its type.
    void WriteToolFile(ToolName kind, const std::vector<CraftInfoPtr>& records);
};

}  // namespace test
