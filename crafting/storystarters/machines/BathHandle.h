#pragma once
#include "crafting/storystarters/machines/MachineDraggable.h"

class BathManager;

// The bath's tap handle on its own shelf, carried onto the handle slot once the bath is built.
// Dropped elsewhere it goes back with the fail sound.
class BathHandle : public MachineDraggable {
public:
    engine::Ref<BathManager> scriptBathManager;

protected:
    void Awake() override;

    bool CanBeLifted() const override;
    void Lifted() override;
    bool IsGhostInSlot(const engine::Object& ghost) const override;
    void Placed() override;
    void Missed() override;
    void Released() override;
};
