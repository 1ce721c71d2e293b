#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Specialise for an enumeration whose value names are used as text:
//   template <> struct EnumTraits<Fruit> { static constexpr std::array<std::string_view, 2> names{"Apple", "Pear"}; };
// Values are 0, 1, ... in the order of the names.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::names; };

inline constexpr std::string_view kEnumNameNotFound = "not found";

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    const auto& names = EnumTraits<E>::names;
    return index < names.size() ? names[index] : kEnumNameNotFound;
}

template <NamedEnum E>
std::string EnumString(E value) { return std::string(EnumName(value)); }

// The value with exactly this name; none for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumTraits<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() { return EnumTraits<E>::names.size(); }

// The value's position among the names, for arrays with one entry per value.
template <NamedEnum E>
constexpr std::size_t EnumIndex(E value) { return static_cast<std::size_t>(value); }

}  // namespace engine
