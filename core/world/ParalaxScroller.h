#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

// The scrolling strip of the world. Each part's own scene file places it in the strip, so taking
// a part in only remembers it.
class ParalaxScroller : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> sceneParts;

    void AddScenePart(engine::Transform& part) { sceneParts.emplace_back(&part); }
};
