#pragma once
#include <array>
#include <string_view>

#include "platform/core/EnumNames.h"

// The stage's music box: which tune it plays, if any. The stage's dance floor follows it.
class MusicBox {
public:
    // Saved and passed on by number: values never change, new ones go at the end.
    enum class State { Off = 0, Tune1 = 1, Tune2 = 2, Tune3 = 3 };
};

template <>
struct engine::EnumTraits<MusicBox::State> {
    static constexpr std::array<std::string_view, 4> names{"Off", "Tune1", "Tune2", "Tune3"};
};
