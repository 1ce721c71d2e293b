/*
 * Builds the picture that is carried under the finger during a drag and moves it over a canvas
 * plane. Make creates the main picture with a body and a circle collider, so that physics can
 * report what it touches, and AddPicture hangs further pictures on it that have neither. IsGhost
 * recognises the main object from its collider, and FollowFinger places a carried object where the
 * finger meets the plane.
 */
#include "crafting/tools/parts/DragGhost.h"

#include "platform/app/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/PhysicsLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPointOnRectangle.h"

namespace DragGhost {
namespace {
engine::Object* MakePictureObject(engine::Transform& parent, const engine::SpritePtr& sprite,
                                  std::optional<engine::Vector2> pivot) {
    engine::Object* made = parent.object().engine().CreateObject(kName, &parent);
    made->SetLayer(engine::PhysicsLayers::NameToLayer("UI"));
    // The last sibling is drawn over the others, which keeps the ghost on top of the canvas's
    // earlier children.
    made->transform().SetAsLastSibling();
    auto* rect = made->AddComponent<engine::RectTransform>();
    if (pivot) rect->pivot = *pivot;
    auto* image = made->AddComponent<engine::Image>();
    image->sprite = sprite;
    // The ghost lies under the finger, so as a raycast target it would catch the pointer instead
    // of the slot or base below it.
    image->raycastTarget = false;
    // The size comes from the sprite, so the sprite must be set first.
    image->SetNativeSize();
    return made;
}
}  // namespace

engine::Object* Make(engine::Canvas& canvas, const Look& look) {
    engine::Object* ghost = MakePictureObject(canvas.transform(), look.sprite, look.pivot);
    auto* body = ghost->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    // The ghost is moved through its transform, not by forces; full contacts let a kinematic body
    // also register contacts with other kinematic and static bodies.
    body->useFullKinematicContacts = true;
    auto* circle = ghost->AddComponent<engine::CircleCollider2D>();
    // Without a given radius the collider keeps its default one.
    if (look.colliderRadius) circle->SetRadius(*look.colliderRadius);
    return ghost;
}

engine::Image* AddPicture(engine::Object& ghost, const engine::SpritePtr& sprite, engine::Vector2 localPosition) {
    engine::Object* picture = MakePictureObject(ghost.transform(), sprite, std::nullopt);
    picture->transform().SetLocalPosition({localPosition.x, localPosition.y, 0});
    return picture->GetComponent<engine::Image>();
}

bool IsGhost(const engine::Collider2D& collider) {
    // The name alone is not enough, since pictures from AddPicture carry it too; the collider must
    // also belong to a body.
    return collider.object().name() == kName && collider.attachedRigidbody() != nullptr;
}

std::optional<engine::Vector3> FingerOnPlane(const engine::RectTransform& plane, const engine::PointerEventData& finger) {
    return engine::ScreenPointToWorldPointInRectangle(plane, finger.position, finger.pressEventCamera.Get());
}

void FollowFinger(engine::Object& carried, const engine::RectTransform& plane, const engine::PointerEventData& finger) {
    const std::optional<engine::Vector3> at = FingerOnPlane(plane, finger);
    // When the finger gives no point on the plane, the object stays at its last position and
    // rotation.
    if (!at) return;
    carried.transform().SetPosition(*at);
    // Taking over the plane's rotation keeps the picture flat on a canvas that is turned in the
    // world.
    carried.transform().SetRotation(plane.transform().rotation());
}

}  // namespace DragGhost
