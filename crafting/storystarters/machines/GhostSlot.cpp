/*
 * Turns trigger events into a list of the ghosts over the slot and colours the outline from that
 * list after each change.
 */
#include "crafting/storystarters/machines/GhostSlot.h"

#include "platform/physics/Collider2D.h"

namespace {
constexpr engine::Color kGhostOverColour{0, 0, 1, 1};
constexpr engine::Color kPlainColour{1, 1, 1, 1};
}  // namespace

void GhostSlot::Awake() { thisCollider = GetComponent<engine::Collider2D>(); }

void GhostSlot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ghostsInside.Enter(other)) ShowGhostOver();
}

void GhostSlot::OnTriggerExit2D(engine::Collider2D& other) {
    if (ghostsInside.Exit(other)) ShowGhostOver();
}

void GhostSlot::ShowGhostOver() {
    // Taken from the whole list: when one of two ghosts leaves, the outline stays blue.
    isInsideArea = !ghostsInside.IsEmpty();
    ColourOutline(isInsideArea ? kGhostOverColour : kPlainColour);
}

void GhostSlot::ToggleAreaActive(bool isActive) {
    if (thisCollider) thisCollider->SetEnabled(isActive);
    // Switching on keeps the list; only switching off empties it and restores the plain colour.
    if (isActive) return;
    ghostsInside.Clear();
    ShowGhostOver();
}
