#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

// Every kind of value a save file can hold. Files name each value's type, so this order is free to change.
using SaveValue = std::variant<bool, int, std::string, Vector3, Color, std::vector<std::string>, std::vector<int>,
                               std::vector<Vector2>, std::vector<Vector3>>;

template <class T, class Variant>
inline constexpr bool IsAlternativeOf = false;
template <class T, class... Alternatives>
inline constexpr bool IsAlternativeOf<T, std::variant<Alternatives...>> = (std::same_as<T, Alternatives> || ...);

// A type that is itself one of the SaveValue alternatives.
template <class T>
concept SaveValueType = IsAlternativeOf<T, SaveValue>;

// The alternative an argument is kept as: any text (literal, pointer, view) is kept as std::string.
template <class T>
using SavedAs = std::conditional_t<std::is_convertible_v<const std::remove_cvref_t<T>&, std::string_view>, std::string,
                                   std::remove_cvref_t<T>>;

// An argument that can be written or given as a default: an alternative, or text in any form.
template <class T>
concept Saveable = SaveValueType<SavedAs<T>>;

}  // namespace engine
