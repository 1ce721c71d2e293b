/*
 * Converts between screen pixels, viewport fractions and world units, and finds the camera to draw
 * with. The conversions take a single scale from the height of the view and centre it on the
 * object's position. Cameras enter a list shared by the whole process when enabled and leave it
 * when disabled; main() searches it for a camera of the current engine.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/app/Engine.h"

namespace engine {

namespace {
// The enabled cameras of every engine, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

int Camera::pixelWidth() const { return object().engine().screen().width; }
int Camera::pixelHeight() const { return object().engine().screen().height; }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // With a half height of 5 and 500 pixel rows, a pixel is 10 / 500 = 0.02 units, so a point 50
    // pixels right of the centre lies 1 unit right of the camera.
    const float unitsPerPixel = 2 * orthographicSize / pixelHeight();
    const Vector3 c = transform().position();
    return {c.x + (screen.x - pixelWidth() / 2.0f) * unitsPerPixel, c.y + (screen.y - pixelHeight() / 2.0f) * unitsPerPixel, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const float pixelsPerUnit = pixelHeight() / (2 * orthographicSize);
    const Vector3 c = transform().position();
    // The z returned is the world distance from the camera along z, not a pixel value.
    return {pixelWidth() / 2.0f + (world.x - c.x) * pixelsPerUnit, pixelHeight() / 2.0f + (world.y - c.y) * pixelsPerUnit,
            world.z - c.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 s = WorldToScreenPoint(world);
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vector2 Camera::ViewMin() const {
    const Vector3 c = transform().position();
    return {c.x - orthographicSize * aspect(), c.y - orthographicSize};
}

Vector2 Camera::ViewMax() const {
    const Vector3 c = transform().position();
    return {c.x + orthographicSize * aspect(), c.y + orthographicSize};
}

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (&camera->object().engine() != engine) continue;
        // A tagged camera ends the search at once, while an untagged one is only remembered in
        // case no tagged one follows.
        if (camera->object().tag() == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace engine
