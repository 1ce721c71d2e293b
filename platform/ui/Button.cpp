/*
 * Runs a button's scene actions in list order and then raises its event. An action that cannot run
 * is logged and passed over, so later actions and the event still follow and the click still
 * counts as accepted.
 */
#include "platform/ui/Button.h"

#include "platform/log/Log.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const ActionBinding& binding : onClick) {
        Object* target = binding.target.Get();
        if (!target) {
            Log::Warning("Button " + name() + ": the target of action " + binding.action + " is gone");
            continue;
        }
        if (!NamedActions::Invoke(*target, binding.action, binding.argument))
            Log::Warning("Button " + name() + ": no component of " + target->name() + " has the action " + binding.action);
    }
    clicked.Raise();
    return true;
}

}  // namespace engine
