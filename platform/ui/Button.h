#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/event/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/NamedActions.h"

namespace engine {

// One click action set in the scene: a named action of a component on the target object, with an
// optional whole-number or text argument. In a scene: {"target": "Menu", "action": "SetLanguage",
// "argument": "German"}.
struct ActionBinding {
    Ref<Object> target;
    std::string action;
    ActionArgument argument;
};

// A clickable element. An inert button (not interactable) ignores clicks and shows its inert
// look: the image on its object is tinted by disabledColor instead of normalColor.
class Button : public Component {
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<ActionBinding> onClick;
    // Raised on every accepted click, after the scene bindings ran.
    Event<> clicked;

    // A click, as the touch system delivers it: runs the bindings in order and raises `clicked`
    // when the button is interactable, active and enabled; false when it ignored the click.
    bool Click();
    Color stateTint() const { return interactable ? normalColor : disabledColor; }
};

}  // namespace engine
