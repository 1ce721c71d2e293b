#pragma once
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

// An orthographic camera looking down -z at its object's x and y. Screen points are pixels of
// the game's screen with the origin at the bottom left; viewport points run from 0 to 1.
class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.45f, 0.7f, 0.9f, 1};

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / pixelHeight(); }
    // The world point under a screen point, at z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The world rectangle the camera shows.
    Vector2 ViewMin() const;
    Vector2 ViewMax() const;

    // The enabled camera of an active object tagged "MainCamera", else the first enabled one; none
    // when there is no camera. Earliest enabled first; cheap enough to ask every frame per object.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
