#pragma once
#include <initializer_list>
#include <string_view>

#include "platform/scene/FieldReader.h"

namespace engine {

// A set of physics layers as bits (bit n for layer n). In scene files: a list of layer names,
// or a whole number.
struct LayerMask {
    static constexpr int kEverything = -1;

    int value = kEverything;

    constexpr operator int() const { return value; }
    // Whether the mask lets the layer through; layers outside 0..31 pass only "everything".
    constexpr bool Contains(int layer) const {
        if (layer < 0 || layer >= 32) return value == kEverything;
        return (static_cast<unsigned>(value) >> layer) & 1u;
    }
    // The mask of the named layers; an unknown name adds nothing and logs a warning.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
};

template <>
struct FieldReader<LayerMask> {
    static void Read(LayerMask& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine
