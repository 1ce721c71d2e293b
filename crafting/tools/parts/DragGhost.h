#pragma once
#include <optional>

#include "platform/input/PointerEventData.h"
#include "platform/render/Sprite.h"

namespace engine {
class Canvas;
class Collider2D;
class Image;
class Object;
class RectTransform;
}  // namespace engine

// The object a workshop part is carried as while a finger drags it: "draggingPart" on the
// interface layer, drawn last under the part's canvas, with a kinematic body that reports its
// contacts with kinematic and static bodies (so slots notice it through their triggers), a circle
// collider and the part's picture at its native size, which never takes touches itself.
namespace DragGhost {

inline constexpr const char* kName = "draggingPart";

struct Look {
    engine::SpritePtr sprite;
    // In canvas units; none keeps the collider's own default.
    std::optional<float> colliderRadius;
    // The picture's pivot; none keeps the middle.
    std::optional<engine::Vector2> pivot;
};

engine::Object* Make(engine::Canvas& canvas, const Look& look);
// A further picture carried with the ghost (a bowl's front), at a local position in canvas units.
engine::Image* AddPicture(engine::Object& ghost, const engine::SpritePtr& sprite, engine::Vector2 localPosition);
bool IsGhost(const engine::Collider2D& collider);

// The finger's point on the plane of the rectangle, seen through the camera that saw the press;
// none when it cannot be put there.
std::optional<engine::Vector3> FingerOnPlane(const engine::RectTransform& plane, const engine::PointerEventData& finger);
// Moves the object to the finger's point on the plane, with the plane's rotation; where that point
// cannot be found the object stays.
void FollowFinger(engine::Object& carried, const engine::RectTransform& plane, const engine::PointerEventData& finger);

}  // namespace DragGhost
