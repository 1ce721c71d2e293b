#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PreferredSize.h"

namespace engine {

// Places its active children's rectangles side by side, left to right in sibling order, with
// spacing between them and padding inside its own rectangle, each keeping its size and centred
// vertically. Its preferred size holds them all.
class HorizontalLayoutGroup : public Component, public PreferredSize {
public:
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    void Arrange();
    std::optional<Vector2> preferredSize() const override;
};

}  // namespace engine
