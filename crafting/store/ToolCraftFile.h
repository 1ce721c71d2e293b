#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "crafting/store/CraftInfo.h"
#include "platform/storage/SaveSettings.h"

namespace engine {
class SaveStore;
}

// The save file of one tool kind, named after the kind followed by "Tool" ("PlantTool"): the
// number of records under "craftsCount" and each record's keys under the kind and its craft number
// ("Plant0isSpawned", "Plant0partsSprites", ...; an instrument adds "Instrument0InstrumentType" and
// "Instrument0SoundOrder"). The store always writes it whole.
class ToolCraftFile {
public:
    // What a read found. A damaged file still gives every record it can, each at its own number;
    // `damage` then says what was wrong, for the one warning about the file.
    struct Loaded {
        std::vector<CraftInfoPtr> records;
        std::string damage;
    };

    explicit ToolCraftFile(WorldManager::ToolName kind);

    const std::string& name() const { return name_; }

    // From the device file; nothing when it has no "craftsCount" (the kind has no crafts). A count
    // that is not a whole number of 0 or more gives no records; one beyond the last record present
    // is cut to it. A record key of another type reads as absent (a flag as false), an unknown
    // instrument type or order as the first value.
    std::optional<Loaded> Read(const engine::SaveStore& saves) const;
    // Every record in list order, then the count.
    void Write(engine::SaveStore& saves, const std::vector<CraftInfoPtr>& records, engine::SaveSettings settings) const;

private:
    std::string Prefix(int number) const;
    // One past the highest craft number below `count` that has a key in the file.
    int RecordsPresent(const engine::SaveStore& saves, int count) const;
    // The record at that number; false when one of its keys was damaged.
    bool ReadRecord(const engine::SaveStore& saves, int number, CraftInfoPtr& record) const;

    WorldManager::ToolName kind_;
    std::string kindText_;
    std::string name_;
};
