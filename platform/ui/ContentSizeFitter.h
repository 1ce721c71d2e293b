#pragma once
#include "platform/core/EnumNames.h"
#include "platform/scene/Component.h"

namespace engine {

// Sizes its rectangle to the preferred size of what is on its object (a layout group, a text, an
// image), on the axes set to PreferredSize. Applied by the interface layout before each drawing.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

template <>
struct EnumTraits<ContentSizeFitter::FitMode> {
    static constexpr std::array<std::string_view, 2> names{"Unconstrained", "PreferredSize"};
};

}  // namespace engine
