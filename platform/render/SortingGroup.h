#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace engine {

// Sorts its object's renderers and its children's as one unit at its layer and order;
// inside the group they sort among themselves.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
