#pragma once
#include <vector>

#include "platform/input/PointerEventData.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

namespace engine {

// The scene's touch settings and its window on what lies under a finger. One event system is
// current at a time: the earliest enabled one still enabled; another one enabled meanwhile logs a
// warning and waits its turn. Without a current event system fingers still show in the touch
// state, but a press goes nowhere.
class EventSystem : public Component {
public:
    // The physics layers whose colliders take touches.
    LayerMask eventMask;
    // How far, in screen pixels, a finger must move from where it went down before its drag
    // begins; a release before that is a click.
    float dragThreshold = 10;

    static EventSystem* current();

    // Every hit under the screen point, front-most first (see HitsUnder).
    std::vector<TouchHit> RaycastAll(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
