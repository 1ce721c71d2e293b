/*
 * Turns the records of one tool kind into flat keys of a save file and back. Writing numbers the
 * records by their place in the list and ends with the count. Reading starts from the count,
 * checks it against the keys really there, and rebuilds the records one number at a time. Damage
 * inside a record does not stop a read: it is passed up as a false result and gathered into one
 * text, which makes the craft store write the file again. Reads go to the device file, while
 * writes go where the caller's settings say.
 */
#include "crafting/store/ToolCraftFile.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftRecordArrays.h"
#include "platform/storage/SaveStore.h"

namespace {

constexpr const char* kCount = "craftsCount";
constexpr const char* kSpawned = "isSpawned";
constexpr const char* kInstrumentType = "InstrumentType";
constexpr const char* kSoundOrder = "SoundOrder";

engine::SaveSettings Device() { return engine::SaveSettings::Device(); }

// Has to accept each key ending that Write uses. A record whose only keys had an ending unknown
// here would not count as present.
bool IsRecordSuffix(std::string_view suffix) {
    return suffix == kSpawned || suffix == kInstrumentType || suffix == kSoundOrder ||
           CraftRecordArrays::IsArraySuffix(suffix);
}

// The enumeration value saved under the key; the first value, and false, for another type or a
// number that names no value. A missing key is the first value too, without damage.
template <engine::NamedEnum E>
bool ReadEnum(const engine::SaveStore& saves, const std::string& file, const std::string& key, E& value) {
    // Set first, so the value is defined on every way out.
    value = E{};
    if (!saves.KeyExists(key, file, Device())) return true;
    const std::optional<int> number = saves.TryRead<int>(key, file, Device());
    // With three named values, 0 to 2 pass while -1 and 3 are refused, so the cast below always
    // gives a named value.
    if (!number || *number < 0 || *number >= static_cast<int>(engine::EnumCount<E>())) return false;
    value = static_cast<E>(*number);
    return true;
}

}  // namespace

// name_ is built from kindText_, and members are initialised in the order the class declares them,
// so kindText_ must stay declared before name_.
ToolCraftFile::ToolCraftFile(WorldManager::ToolName kind)
    : kind_(kind), kindText_(engine::EnumString(kind)), name_(kindText_ + "Tool") {}

std::string ToolCraftFile::Prefix(int number) const { return kindText_ + std::to_string(number); }

std::optional<ToolCraftFile::Loaded> ToolCraftFile::Read(const engine::SaveStore& saves) const {
    // No value means no crafts were stored, while a stored count of 0 gives an empty list.
    if (!saves.KeyExists(kCount, name_, Device())) return std::nullopt;
    Loaded loaded;
    const std::optional<int> count = saves.TryRead<int>(kCount, name_, Device());
    if (!count || *count < 0) {
        loaded.damage = "its \"craftsCount\" is not a whole number of 0 or more, so no craft of it loads";
        return loaded;
    }
    // A count of 5 with keys only for records 0 to 2 becomes 3, so a count that is far too high
    // does not fill the store with empty records.
    const int present = RecordsPresent(saves, *count);
    if (present < *count)
        loaded.damage = "its \"craftsCount\" " + std::to_string(*count) + " is cut to the " + std::to_string(present) +
                        " records present";
    std::vector<int> damagedRecords;
    for (int number = 0; number < present; ++number) {
        CraftInfoPtr record;
        // A damaged record is noted but still added below; leaving it out would shift the number
        // of every later one.
        if (!ReadRecord(saves, number, record)) damagedRecords.push_back(number);
        loaded.records.push_back(std::move(record));
    }
    if (damagedRecords.empty()) return loaded;
    std::string which;
    for (int number : damagedRecords) which += (which.empty() ? "" : ", ") + std::to_string(number);
    if (!loaded.damage.empty()) loaded.damage += "; ";
    loaded.damage += "a key of record " + which +
                     " has the wrong type or value and reads as absent (a flag as false, a kind as its first value)";
    return loaded;
}

// Looks for the highest number, not the number of records: keys for 0 and 2 give 3, and record 1
// is then read with its defaults.
int ToolCraftFile::RecordsPresent(const engine::SaveStore& saves, int count) const {
    int present = 0;
    for (const std::string& key : saves.Keys(name_, Device())) {
        if (!key.starts_with(kindText_)) continue;
        const char* digits = key.data() + kindText_.size();
        const char* end = key.data() + key.size();
        int number = 0;
        // In "Plant12isSpawned" this reads 12 and leaves rest at "isSpawned". A number too large
        // for an int comes back as an error and the key is skipped. A negative one passes the test
        // below but cannot raise the result, as -1 + 1 is 0.
        const auto [rest, error] = std::from_chars(digits, end, number);
        if (error != std::errc() || rest == digits || number >= count) continue;
        if (IsRecordSuffix(std::string_view(rest, static_cast<std::size_t>(end - rest))))
            present = std::max(present, number + 1);
    }
    return present;
}

// The record is filled in whatever the result, so the caller can keep it even when this returns
// false.
bool ToolCraftFile::ReadRecord(const engine::SaveStore& saves, int number, CraftInfoPtr& record) const {
    const std::string prefix = Prefix(number);
    bool sound = true;
    if (kind_ == WorldManager::ToolName::Instrument) {
        auto instrument = std::make_shared<InstrumentInfo>();
        sound = ReadEnum(saves, name_, prefix + kInstrumentType, instrument->type);
        // The read stands before the && so that it runs even when the type was damaged; the other
        // way round, the order would be skipped. The last line of this function does the same for
        // the arrays.
        sound = ReadEnum(saves, name_, prefix + kSoundOrder, instrument->order) && sound;
        record = std::move(instrument);
    } else {
        record = std::make_shared<CraftInfo>();
    }
    const std::string spawnedKey = prefix + kSpawned;
    const std::optional<bool> spawned = saves.TryRead<bool>(spawnedKey, name_, Device());
    record->isSpawned = spawned.value_or(false);
    // A missing flag is no damage; only a key that is there but does not read as a flag counts.
    if (!spawned && saves.KeyExists(spawnedKey, name_, Device())) sound = false;
    return CraftRecordArrays::Read(saves, name_, prefix, *record) && sound;
}

// The pointers in the list must not be null. Nothing old is removed here, so the caller clears the
// file first, as SaveCraft does.
void ToolCraftFile::Write(engine::SaveStore& saves, const std::vector<CraftInfoPtr>& records,
                          engine::SaveSettings settings) const {
    for (std::size_t number = 0; number < records.size(); ++number) {
        const CraftInfo& record = *records[number];
        const std::string prefix = Prefix(static_cast<int>(number));
        saves.Write(prefix + kSpawned, record.isSpawned, name_, settings);
        CraftRecordArrays::Write(saves, name_, prefix, record, settings);
        // Goes by the record's real type, whereas ReadRecord goes by the kind of the file.
        if (const auto* instrument = dynamic_cast<const InstrumentInfo*>(&record)) {
            saves.Write(prefix + kInstrumentType, static_cast<int>(instrument->type), name_, settings);
            saves.Write(prefix + kSoundOrder, static_cast<int>(instrument->order), name_, settings);
        }
    }
    // Written for an empty list too, so removing the last craft leaves a file with the count 0.
    saves.Write(kCount, static_cast<int>(records.size()), name_, settings);
}
