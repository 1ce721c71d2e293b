#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Save file names as the game spells them, and the file stems that hold them in the save folder.
//
// Letters, digits, space and _ - ( ) , stay as they are; every other byte becomes %XX (upper-case hex).
// So no stem contains a separator, a dot or a control character: any name maps to exactly one plain
// file inside the save folder, and two names never share one.

// Longest stem, leaving room in a 255-byte file name for ".json.damaged.<number>".
inline constexpr std::size_t maxEncodedFileNameLength = 200;

// nullopt when the name is empty or its stem would be longer than maxEncodedFileNameLength.
std::optional<std::string> EncodeFileName(std::string_view name);

// The name a stem holds; nullopt for a stem EncodeFileName does not make (such a file is not ours).
std::optional<std::string> DecodeFileName(std::string_view stem);

}  // namespace engine
