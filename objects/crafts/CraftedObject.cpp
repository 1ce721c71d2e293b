/*
 * Carries a crafted object through its life: set-up from a record, saving under its number,
 * leaving its spawn point, and leaving the world for reuse from a pool. TakeCraft ends the set-up
 * and links a new craft to its point; the first drag or RemoveFromTheWorld undoes that link. Awake
 * records the template's look, which LookAsTemplate later puts back on a reused copy.
 */
#include "objects/crafts/CraftedObject.h"

#include "characters/Tuftkin.h"
#include "core/objects/Basket.h"
#include "core/world/DraggablesManager.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweener.h"

CraftedObject::CraftedObject() {
    joinsSavedLocationWithNotice = true;
    switchesColliderOnInHandsAtLoad = false;
}

engine::FieldList<CraftedObject> CraftedObject::Fields() {
    return engine::FieldList<CraftedObject>::Extending(MovableObject::Fields())
        .Add("magicStarAnimator", &CraftedObject::magicStarAnimator);
}

void CraftedObject::Awake() {
    MovableObject::Awake();
    // Only renderers present now are recorded; parts hung on later, such as leaves, are not
    // recoloured by LookAsTemplate.
    for (engine::SpriteRenderer* renderer : object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        templateColours.emplace_back(renderer, renderer->color);
    templateScale = transform().localScale();
    templateRotation = transform().localRotation();
    templateLayer = sortingLayerName;
}

void CraftedObject::SetCraftID(int newID, bool isLoadingTime) {
    // The number goes in before anything is cached, because SaveKeyPrefix reads it: name "Mask"
    // with number 4 gives the prefix "Mask4".
    craftID = newID;
    CraftNumberChanged(isLoadingTime);
    if (!isLoadingTime) CacheState();
}

void CraftedObject::CacheCurrentState() {
    // The old keys go before the base class writes; deleting afterwards could take the fresh ones
    // too.
    object().engine().saves().Delete(InstanceFileName(), cacheFile);
    MovableObject::CacheCurrentState();
}

void CraftedObject::OnObjectDrag(bool isDragging, DraggableObject* sender) {
    MovableObject::OnObjectDrag(isDragging, sender);
    // Drags of other objects and the end of a drag are ignored. Once the point has let go,
    // parentSpawnPoint is null and later drags stop here.
    if (sender != this || !isDragging || !parentSpawnPoint) return;
    if (parentSpawnPoint->RemoveCraftFromPoint(*this)) parentSpawnPoint = nullptr;
    else engine::Log::Error("Did not managed to remove craft " + name());
}

void CraftedObject::RemoveFromTheWorld() {
    // Own parts go first, while the object is still in its place: a bowl hands its registry to the
    // carrier when tipping out.
    LeaveWithOwnParts();
    ToggleStar(false);
    LeaveSpawnPoint();
    LeaveWhereItIs();
}

void CraftedObject::LeaveSpawnPoint() {
    if (parentSpawnPoint && parentSpawnPoint->RemoveCraftFromPoint(*this)) parentSpawnPoint = nullptr;
}

void CraftedObject::LeaveWhereItIs() {
    Tuftkin* holder = currentHolder.Get();
    if (isBeingHolded && holder) {
        // RemoveObject names no object, so it is called only if the holder's current object is
        // this one; otherwise something else could be taken from its hands.
        if (holder->currentObjectBeingHeld.Get() == this) holder->RemoveObject();
        isBeingHolded = false;
        currentHolder = nullptr;
    } else if (isBeingCarried && parentBasket) {
        parentBasket->RemoveFromBasket(*this);
        isBeingCarried = false;
    }
    LeaveDraggablesManager();
}

void CraftedObject::TakeCraft(CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint) {
    // The record is kept before the early return, so a loaded craft gets it as well.
    thisCraft_ = std::move(newCraft);
    // At load the point under the craft has already made itself known.
    if (!spawnPoint) return;
    parentSpawnPoint = spawnPoint;
    ToolCraftSpawner* spawner = spawnPoint->scriptToolCraftSpawner();
    DraggablesManager* registry = spawner ? spawner->scriptDraggablesManager.Get() : nullptr;
    if (registry) registry->BringObjectIn(*this);
    ToggleStar(true);
    // Cached last, once the object has its point and has joined the registry.
    CacheState();
}

void CraftedObject::LookAsTemplate() {
    engine::Tweener& tweens = engine::Tweener::Current();
    for (auto& [renderer, colour] : templateColours) {
        if (!renderer) continue;
        // Tweens are stopped before the colour is put back, since a running one would overwrite it
        // at its next step.
        tweens.KillTweensOf(renderer.Get(), engine::TweenStop::Stop);
        renderer->color = colour;
    }
    tweens.KillTweensOf(&transform(), engine::TweenStop::Stop);
    transform().SetLocalScale(templateScale);
    transform().SetLocalRotation(templateRotation);
    if (!templateLayer.empty()) SetSortingLayerName(templateLayer);
    hasReachedBottom = false;
    isFallingInWater = false;
    currentWaterFall = 0;
    ToggleStar(false);
}

bool CraftedObject::HasAPlaceInTheWorld() const {
    if (isBeingHolded || isBeingCarried) return true;
    const engine::Transform* parent = transform().parent();
    // Only the direct parent counts: an object nested deeper under a registry is not resting
    // there.
    return parent && parent->object().GetComponent<DraggablesManager>();
}

void CraftedObject::ToggleStar(bool isOn) {
    if (magicStarAnimator) magicStarAnimator->SetActive(isOn);
}
