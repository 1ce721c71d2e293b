/*
 * Saves and loads the three optional arrays of a craft record, one key per array under a prefix
 * the caller chooses. Writing, reading and the suffix test share the same three constants, so a
 * key cannot be spelled one way when saved and another when read. Writing goes wherever the
 * caller's settings point, while reading takes the device settings in every case.
 */
#include "crafting/store/CraftRecordArrays.h"

#include <array>

#include "platform/storage/SaveStore.h"

namespace {

constexpr const char* kSprites = "partsSprites";
constexpr const char* kGamePositions = "partsGamePositions";
constexpr const char* kUIPositions = "partsUIPositions";

template <class T>
void WriteArray(engine::SaveStore& saves, const std::string& file, const std::string& key,
                const std::optional<T>& array, engine::SaveSettings settings) {
    // Nothing is deleted here: a key written earlier for an array that is now absent stays in the
    // file until something else removes it.
    if (array) saves.Write(key, *array, file, settings);
}

// False when the key is there with another type.
template <class T>
bool ReadArray(const engine::SaveStore& saves, const std::string& file, const std::string& key,
               std::optional<T>& array) {
    const engine::SaveSettings device = engine::SaveSettings::Device();
    array = saves.TryRead<T>(key, file, device);
    // No value is fine as long as the key is missing too; no value although the key exists means
    // another type is stored there.
    return array || !saves.KeyExists(key, file, device);
}

}  // namespace

namespace CraftRecordArrays {

void Write(engine::SaveStore& saves, const std::string& file, const std::string& prefix, const CraftInfo& record,
           engine::SaveSettings settings) {
    WriteArray(saves, file, prefix + kSprites, record.partsSprites, settings);
    WriteArray(saves, file, prefix + kGamePositions, record.partsGamePositions, settings);
    WriteArray(saves, file, prefix + kUIPositions, record.partsUIPositions, settings);
}

bool Read(const engine::SaveStore& saves, const std::string& file, const std::string& prefix, CraftInfo& record) {
    // All three reads run before their results are combined. Chaining the calls with && would stop
    // at the first failure and leave the later arrays of the record unread.
    const bool sprites = ReadArray(saves, file, prefix + kSprites, record.partsSprites);
    const bool game = ReadArray(saves, file, prefix + kGamePositions, record.partsGamePositions);
    const bool interface = ReadArray(saves, file, prefix + kUIPositions, record.partsUIPositions);
    return sprites && game && interface;
}

bool IsArraySuffix(std::string_view suffix) {
    return suffix == kSprites || suffix == kGamePositions || suffix == kUIPositions;
}

}  // namespace CraftRecordArrays
