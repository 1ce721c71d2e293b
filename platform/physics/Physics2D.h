#pragma once
#include <span>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class Camera;
class Collider2D;

// One collider under a screen point: the world point and the depth from the camera along its view.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;
};

// Queries of the current engine's physics world. They see the colliders that are enabled on
// active objects, where the last physics step (or their enabling, or their own last query) put
// them. Results come in a fixed order: the order in which the colliders were created.
// Trigger colliders count in point queries; overlap queries follow their contact filter.
class Physics2D {
public:
    static constexpr int AllLayers = LayerMask::kEverything;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    // Fills `results` with the colliders that overlap `collider` (itself left out) and that the
    // filter lets through, up to the buffer's size; returns how many it wrote. The asking
    // collider's shape is brought up to date with its transform first; its own layer and trigger
    // flag do not matter, nor does the layer matrix.
    static int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter, std::span<Collider2D*> results);
    // Every collider under a screen point seen through the camera, nearest to the camera first
    // (by the depth of their objects), then in creation order.
    static std::vector<RaycastHit2D> RaycastScreenPointAll(const Camera& camera, Vector2 screenPoint,
                                                           int layerMask = AllLayers);
    // Whether two enabled colliders on layers that meet overlap or touch now.
    static bool IsTouching(Collider2D& a, Collider2D& b);
    // Whether the collider touches any collider on the mask's layers that its layer meets.
    static bool IsTouchingLayers(Collider2D& collider, int layerMask = AllLayers);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
