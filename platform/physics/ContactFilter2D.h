#pragma once
#include "platform/physics/LayerMask.h"
#include "platform/scene/FieldList.h"

namespace engine {

class Collider2D;

// Which colliders a query reports. By default: every layer, no triggers.
struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    LayerMask layerMask;

    void SetLayerMask(LayerMask mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    // Everything, triggers included.
    static ContactFilter2D NoFilter() {
        ContactFilter2D all;
        all.useTriggers = true;
        return all;
    }

    bool Accepts(const Collider2D& collider) const;
};

template <>
struct StructFields<ContactFilter2D> {
    static const FieldList<ContactFilter2D>& Get();
};

}  // namespace engine
