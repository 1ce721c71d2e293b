/*
 * Keeps the list of enabled event systems, whose front entry is the current one, and answers hit
 * queries with the component's touch mask. Enabling appends and disabling removes, so the next in
 * line becomes current with no separate handover.
 */
#include "platform/input/EventSystem.h"

#include "platform/input/TouchHits.h"
#include "platform/scene/Object.h"

namespace engine {
namespace {
// Enabled event systems in the order they were enabled; the first is current.
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& enabled = Enabled();
    // Destroyed systems read as none and are swept out before the front is chosen.
    std::erase_if(enabled, [](const Ref<EventSystem>& e) { return !e; });
    return enabled.empty() ? nullptr : enabled.front().Get();
}

std::vector<TouchHit> EventSystem::RaycastAll(Vector2 screen) const { return HitsUnder(object().engine(), screen, eventMask); }

void EventSystem::OnEnable() {
    if (EventSystem* first = current(); first && first != this)
        Log::Warning("Event system " + object().Path() + " waits: " + first->object().Path() + " is current");
    Enabled().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& e) { return e.Get() == this; });
}

}  // namespace engine
