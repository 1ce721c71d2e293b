#pragma once
#include <cstring>
#include <type_traits>
#include <variant>

#include "platform/storage/SaveValue.h"

namespace engine::test {

// Equality that tells -0.0f from 0.0f: floats (alone, in structs or in lists) must keep every bit.
template <class T>
bool SameBits(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    } else if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(typename T::value_type)) == 0);
    } else {
        return a == b;
    }
}

inline bool SameBits(const SaveValue& a, const SaveValue& b) {
    return a.index() == b.index() &&
           std::visit([&](const auto& value) { return SameBits(value, std::get<std::decay_t<decltype(value)>>(b)); }, a);
}

}  // namespace engine::test
