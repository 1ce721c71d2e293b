#pragma once
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

// A 2D light. A global light lights every sprite of its target layers; a point light lights
// them fully within the inner radius, fading to nothing at the outer radius. Sprites are unlit
// (shown as they are) while no light exists at all.
class Light2D : public Component {
public:
    enum class LightType { Global, Point };

    LightType lightType = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float pointLightInnerRadius = 0;
    float pointLightOuterRadius = 1;
    // Sorting layer names this light lights; empty lights every layer.
    std::vector<std::string> targetSortingLayers;
};

template <>
struct EnumTraits<Light2D::LightType> {
    static constexpr std::array<std::string_view, 2> names{"Global", "Point"};
};

}  // namespace engine
