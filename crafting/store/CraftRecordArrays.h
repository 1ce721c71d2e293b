#pragma once
#include <string>
#include <string_view>

#include "crafting/store/CraftInfo.h"
#include "platform/storage/SaveSettings.h"

namespace engine {
class SaveStore;
}

// The three arrays of a record under one key prefix: prefix + "partsSprites", "partsGamePositions"
// and "partsUIPositions". Tool files prefix them with the kind and the craft number, story-starter
// files with the story starter's name.
namespace CraftRecordArrays {

// An absent array writes no key.
void Write(engine::SaveStore& saves, const std::string& file, const std::string& prefix, const CraftInfo& record,
           engine::SaveSettings settings);

// Reads the device file's arrays into the record; a missing key reads as absent. False when a key
// holds another type, which reads as absent too.
bool Read(const engine::SaveStore& saves, const std::string& file, const std::string& prefix, CraftInfo& record);

// Whether the key is one of the three array suffixes.
bool IsArraySuffix(std::string_view suffix);

}  // namespace CraftRecordArrays
