#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

// Which drag ghosts overlap a slot now. Several fingers may carry ghosts at once, so a slot asks
// for the ghost of the part being dropped rather than for any ghost at all. A collider that is
// switched off reports no leaving, so the slot forgets them all then.
class GhostsInside {
public:
    // Only drag ghosts are kept; false for anything else.
    bool Enter(const engine::Collider2D& other);
    bool Exit(const engine::Collider2D& other);
    bool Contains(const engine::Object* ghost) const;
    bool IsEmpty() const;
    void Clear() { ghosts_.clear(); }

private:
    std::vector<engine::Ref<engine::Object>> ghosts_;
};
