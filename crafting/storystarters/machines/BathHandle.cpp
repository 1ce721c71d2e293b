#include "crafting/storystarters/machines/BathHandle.h"

#include "core/audio/AudioManager.h"
#include "crafting/storystarters/machines/BathManager.h"
#include "crafting/tools/parts/InSameScene.h"
#include "platform/scene/Object.h"

namespace {
constexpr const char* kPlaceSound = "toolBath_placePiece";
constexpr const char* kFailSound = "partPlaced_fail";
}  // namespace

void BathHandle::Awake() {
    MachineDraggable::Awake();
    scriptBathManager = InSameScene<BathManager>(object());
}

bool BathHandle::CanBeLifted() const {
    const BathManager* manager = scriptBathManager.Get();
    return manager && manager->isStorystarterActive && !manager->hasLeft();
}

void BathHandle::Lifted() { scriptBathManager->PickHandle(); }

bool BathHandle::IsGhostInSlot(const engine::Object& ghost) const {
    const BathManager* manager = scriptBathManager.Get();
    return manager && manager->IsHandleInsideArea(ghost);
}

void BathHandle::Placed() {
    if (BathManager* manager = scriptBathManager.Get()) manager->HandlePlaced();
    AudioManager::PlayRandomSound(kPlaceSound, &transform());
}

void BathHandle::Missed() { AudioManager::PlaySound(kFailSound, &transform()); }

void BathHandle::Released() {
    if (BathManager* manager = scriptBathManager.Get()) manager->ReleaseHandle();
}
