#include "crafting/storystarters/machines/MachinePartSnapArea.h"

#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

namespace {
constexpr engine::Color kGhostOverColour{0, 0, 1, 1};
constexpr engine::Color kPlainColour{1, 1, 1, 1};
}  // namespace

engine::FieldList<MachinePartSnapArea> MachinePartSnapArea::Fields() {
    return engine::FieldList<MachinePartSnapArea>().Add("partImageObject", &MachinePartSnapArea::partImageObject);
}

void MachinePartSnapArea::Awake() {
    outline = GetComponent<engine::SpriteRenderer>();
    thisCollider = GetComponent<engine::Collider2D>();
}

void MachinePartSnapArea::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ghostsInside.Enter(other)) ShowGhostOver();
}

void MachinePartSnapArea::OnTriggerExit2D(engine::Collider2D& other) {
    if (ghostsInside.Exit(other)) ShowGhostOver();
}

void MachinePartSnapArea::ShowGhostOver() {
    isInsideArea = !ghostsInside.IsEmpty();
    if (outline) outline->color = isInsideArea ? kGhostOverColour : kPlainColour;
}

void MachinePartSnapArea::ToggleAreaActive(bool isActive) {
    if (thisCollider) thisCollider->SetEnabled(isActive);
    if (isActive) return;
    ghostsInside.Clear();
    ShowGhostOver();
}

void MachinePartSnapArea::PlaceMachinePart() {
    if (partImageObject) partImageObject->SetActive(true);
    if (outline) outline->SetEnabled(false);
}

void MachinePartSnapArea::ClearTheStage() {
    ToggleAreaActive(false);
    if (partImageObject) partImageObject->SetActive(false);
    if (outline) outline->SetEnabled(true);
}
