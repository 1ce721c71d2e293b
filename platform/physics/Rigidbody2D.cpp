/*
 * Passes the switching on or off of a body to the colliders on and below its object through
 * BodyChanged.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/Object.h"

namespace engine {

void Rigidbody2D::OnEnable() { TellColliders(); }

void Rigidbody2D::OnDisable() { TellColliders(); }

void Rigidbody2D::TellColliders() {
    for (Collider2D* collider : object().GetComponentsInChildren<Collider2D>(true)) collider->BodyChanged();
}

}  // namespace engine
