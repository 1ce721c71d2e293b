/*
 * Keeps a list of weakly followed ghost objects, filled and emptied by a slot's trigger events and
 * asked about by identity when a part is dropped.
 */
#include "crafting/storystarters/machines/GhostsInside.h"

#include <algorithm>

#include "crafting/tools/parts/DragGhost.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Object.h"

bool GhostsInside::Enter(const engine::Collider2D& other) {
    if (!DragGhost::IsGhost(other)) return false;
    // Each ghost is listed once, however often its entry is reported.
    if (!Contains(&other.object())) ghosts_.emplace_back(&other.object());
    return true;
}

bool GhostsInside::Exit(const engine::Collider2D& other) {
    if (!DragGhost::IsGhost(other)) return false;
    std::erase_if(ghosts_, [&](const engine::Ref<engine::Object>& ghost) { return ghost.Get() == &other.object(); });
    return true;
}

bool GhostsInside::Contains(const engine::Object* ghost) const {
    // A destroyed ghost's reference reads as null, so a null argument would otherwise match it.
    return ghost && std::any_of(ghosts_.begin(), ghosts_.end(),
                                [&](const engine::Ref<engine::Object>& inside) { return inside.Get() == ghost; });
}

bool GhostsInside::IsEmpty() const {
    // A ghost destroyed over the slot leaves an empty reference behind.
    return std::none_of(ghosts_.begin(), ghosts_.end(), [](const engine::Ref<engine::Object>& inside) { return inside.Get(); });
}
