/*
 * Decides whether a collider passes a query's trigger and layer settings, and lists those settings
 * as named fields.
 */
#include "platform/physics/ContactFilter2D.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/Object.h"

namespace engine {

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
    if (!useTriggers && collider.isTrigger()) return false;
    // With useLayerMask off the mask is ignored, whatever it holds.
    return !useLayerMask || layerMask.Contains(collider.object().layer());
}

const FieldList<ContactFilter2D>& StructFields<ContactFilter2D>::Get() {
    // Built once, on the first call, and shared by later ones.
    static const FieldList<ContactFilter2D> fields = FieldList<ContactFilter2D>()
                                                         .Add("useTriggers", &ContactFilter2D::useTriggers)
                                                         .Add("useLayerMask", &ContactFilter2D::useLayerMask)
                                                         .Add("layerMask", &ContactFilter2D::layerMask);
    return fields;
}

}  // namespace engine
