// Enabling, dragging, lifting, and the hands and baskets a prop goes into.
#include "core/objects/MovableObject.h"

#include "characters/Tuftkin.h"
#include "core/audio/AudioManager.h"
#include "core/objects/Basket.h"
#include "core/objects/BasketCarrier.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "objects/crafts/Bowl.h"
#include "objects/crafts/Instrument.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace {
using Interaction = WorldManager::ObjectInteractionTypes;

constexpr const char* kTurnOnSpriteRoutine = "TurnOnSprite";
constexpr const char* kTuftkinTag = "Tuftkin";
constexpr float kPickUpFadeSeconds = 0.5f;
constexpr engine::Color kHidden{1, 1, 1, 0};
constexpr engine::Color kShown{1, 1, 1, 1};

engine::ContactFilter2D SolidOn(int layerMask) {
    engine::ContactFilter2D only;
    only.SetLayerMask({layerMask});
    return only;
}
}  // namespace

engine::FieldList<MovableObject> MovableObject::Fields() {
    return engine::FieldList<MovableObject>::Extending(DraggableObject::Fields())
        .Add("isHoldableByTuftkins", &MovableObject::isHoldableByTuftkins)
        .Add("canGoInBasket", &MovableObject::canGoInBasket)
        .Add("pickUpSound", &MovableObject::pickUpSound)
        .Add("placeDownSound", &MovableObject::placeDownSound);
}

void MovableObject::SpecificObjectEnabled() {
    thisSprite = GetComponent<engine::SpriteRenderer>();
    // Remembered for BringToStartingLayer, because lifting the object moves it to "Default".
    if (thisSprite) sortingLayerName = thisSprite->sortingLayerName;
    objectType = WorldManager::StandingObjects::Movable;
    childHotSpot = GetComponentInChildren<TuftkinHotSpot>(true);
    isHotSpot = childHotSpot.Get() != nullptr;
    // Both ways out of a basket set this scale again, so a change made while the prop was carried
    // does not stay.
    resetScale = transform().localScale();
    scriptObjectInteraction = GetComponent<ObjectInteraction>();
    interaction = scriptObjectInteraction ? scriptObjectInteraction->type() : Interaction::none;
    holderLayerMask = engine::LayerMask::GetMask({"Holder"});
    tuftkinLayerMask = engine::LayerMask::GetMask({"Tuftkin"});
    filter = SolidOn(holderLayerMask);
    tuftkinFilter = SolidOn(tuftkinLayerMask);
}

void MovableObject::OnDisable() {
    DraggableObject::OnDisable();
    // Its routine stops with the object; the swing it started must not run on.
    StopRocking();
}

void MovableObject::SetHoldingPointToFirstStandingPoint() {
    if (!standingPoints.empty()) holdingPoint = standingPoints.front();
}

// Returns only the first overlap found, so with several holders under the prop the physics query's
// order decides. None is returned when there is no overlap or no collider.
engine::Collider2D* MovableObject::FirstHolderUnderObject() {
    if (!thisCollider) {
        engine::Log::Error("Movable object must have collider");
        return nullptr;
    }
    const int found = thisCollider->OverlapCollider(filter, raycastResults);
    return found > 0 ? raycastResults.front() : nullptr;
}

void MovableObject::StopHoveringOverCharacter() {
    if (collidingCharacter) collidingCharacter->HoveringOver(false, *this);
    collidingCharacter = nullptr;
}

// Decides where a release will offer the prop. One that fits both hands and baskets ends each move
// with at most one of collidingCharacter and parentBasket set: a character under it clears the
// basket, and anything else ends the hovering.
void MovableObject::WhileDragging() {
    raycastCollider = FirstHolderUnderObject();
    Tuftkin* character = raycastCollider && raycastCollider->object().tag() == kTuftkinTag
                             ? raycastCollider->GetComponentInParent<Tuftkin>()
                             : nullptr;
    if (character && isHoldableByTuftkins) {
        // Moving straight from one character to the next, the first hears the end first.
        if (collidingCharacter && collidingCharacter.Get() != character) StopHoveringOverCharacter();
        collidingCharacter = character;
        character->HoveringOver(true, *this);
        // A release tries the basket before the character, so one left from an earlier move would
        // take the prop away from the hands it now hovers over.
        if (canGoInBasket) parentBasket = nullptr;
        return;
    }
    if (canGoInBasket) parentBasket = raycastCollider ? raycastCollider->GetComponent<Basket>() : nullptr;
    if (isHoldableByTuftkins && collidingCharacter) StopHoveringOverCharacter();
}

void MovableObject::OnObjectDrag(bool isDragging, DraggableObject* sender) {
    if (sender != this) return;
    if (!isDragging) {
        if (isHotSpot) ToggleChildHotSpots(true);
        return;
    }
    // A drag has begun, so the coming release is no tap and must not hand the prop back to the
    // character it was taken from.
    handsLeftAtPress = nullptr;
    if (isHotSpot) ToggleChildHotSpots(false);
    if (thisSprite && !isFloatingOnWater) engine::Tweens::Fade(*thisSprite, 1, kPickUpFadeSeconds);
    isObjectInWater = false;
    isObjectInHouse = false;
}

// Every seat of a bench moves with it, not only the first.
void MovableObject::ToggleChildHotSpots(bool active) {
    for (TuftkinHotSpot* seat : object().GetComponentsInChildren<TuftkinHotSpot>(true)) seat->ToggleAreaActive(active);
}

void MovableObject::PlaceAllChildHotSpotsOn(StandingArea* standingPlace) {
    for (TuftkinHotSpot* seat : object().GetComponentsInChildren<TuftkinHotSpot>(true))
        seat->SetStandingArea(standingPlace);
}

void MovableObject::BringObjectInFront() {
    isObjectInWater = false;
    isObjectInHouse = false;
    transform().SetParent(nullptr, true);
    ShowOnSortingLayer("Default");
    LeaveDraggablesManager();
    if (!pickUpSound.empty()) AudioManager::PlaySound(pickUpSound, &transform());
}

void MovableObject::BringToStartingLayer() { ShowOnSortingLayer(sortingLayerName); }

void MovableObject::HandlePointerUp(engine::PointerEventData& pointerEventData) {
    // A tap on a held prop: the hands the press emptied get it back before it is offered to them.
    if (!isBeingDragged && handsLeftAtPress && scriptObjectInteraction)
        handsLeftAtPress->PlaceObjectInHands(*scriptObjectInteraction);
    // Forgotten after a tap and a drag alike, so a later release cannot return the prop to an
    // earlier holder.
    handsLeftAtPress = nullptr;
    DraggableObject::HandlePointerUp(pointerEventData);
}

// Nothing on the prop changes until the basket has accepted it; with no basket, or after a
// refusal, false leaves it free for the next place.
bool MovableObject::PlacedOnCarrier() {
    if (!parentBasket || !parentBasket->PlaceInBasket(*this)) return false;
    isBeingCarried = true;
    PlaceSpeficObjectOnCarrier();
    CacheState();
    // In a bowl's movable basket the prop is drawn on the bowl's layer, otherwise on that of the
    // basket's sorting group. With neither, it keeps the layer it has.
    const auto* carrier = dynamic_cast<const BasketCarrier*>(parentBasket.Get());
    const Bowl* bowl = parentBasket->isMovable && carrier ? carrier->parentBowl() : nullptr;
    if (bowl && bowl->thisRenderer) {
        SetSortingLayerName(bowl->GetSortingLayerName());
    } else if (const auto* group = parentBasket->GetComponent<engine::SortingGroup>()) {
        SetSortingLayerName(group->sortingLayerName);
    }
    return true;
}

bool MovableObject::RemovedFromCarrier() {
    if (!parentBasket) return false;
    isBeingCarried = false;
    parentBasket->RemoveFromBasket(*this);
    transform().SetLocalScale(resetScale);
    CacheState();
    return true;
}

// Unlike RemovedFromCarrier, this also forgets the basket, so a later release does not offer the
// prop to it again.
void MovableObject::TakeOutFromCarrier() {
    isBeingCarried = false;
    parentBasket = nullptr;
    // Let go where it is, it falls rather than leaving with the bowl.
    transform().SetParent(nullptr, true);
    transform().SetLocalScale(resetScale);
    if (thisSortingGroup) thisSortingGroup->SetEnabled(true);
    // Tested last, once the prop is detached and at its own scale. If no ground is found, the flag
    // stays false and Update makes the prop fall, which it could not do while isBeingCarried was
    // set.
    isStandingOnGround = HasHitGround();
}

// True when the prop's own sprite stays visible in the hands. For the other kinds TurnOnSprite
// hides it and RemovedFromHotSpot shows it again.
bool MovableObject::ShowsInHands() const {
    return interaction == Interaction::hold || dynamic_cast<const Instrument*>(this) != nullptr;
}

bool MovableObject::PlacedOnHotSpot() {
    if (isBeingCarried) return false;
    if (collidingCharacter && collidingCharacter->HoldObject(*this, false)) {
        // Set before the routine starts, because TurnOnSprite runs only as long as this is true.
        isBeingHolded = true;
        if (!ShowsInHands()) {
            StopRoutine(kTurnOnSpriteRoutine);
            StartRoutine(kTurnOnSpriteRoutine, TurnOnSprite());
        }
        currentHolder = collidingCharacter;
        // The prop takes over its holder's surroundings. The flags are only raised here, as
        // lifting the prop has already cleared both.
        if (currentHolder->IsObjectInWater()) isObjectInWater = true;
        if (currentHolder->IsObjectInHouse()) isObjectInHouse = true;
        CacheState();
        PlaceSpeficObject();
    }
    return isBeingHolded;
}

// The character's own animation shows the prop while it is in the hands; the fade of its pick-up
// would show it once more.
engine::Routine MovableObject::TurnOnSprite() {
    if (thisSprite) engine::Tweener::Current().KillTweensOf(thisSprite.Get(), engine::TweenStop::Stop);
    while (isBeingHolded) {
        // Checked every frame, so a colour set by other code while the prop is held lasts a frame
        // at most. Once RemovedFromHotSpot clears isBeingHolded, the loop ends without hiding the
        // sprite again.
        if (thisSprite && thisSprite->color != kHidden) thisSprite->color = kHidden;
        co_await engine::nextFrame();
    }
}

// The prop leaves the hands only if its holder also names it as the held object and agrees to let
// go. A prop that was not held gives true as well; false means it is still held or is in a basket.
bool MovableObject::RemovedFromHotSpot() {
    if (isBeingCarried) return false;
    Tuftkin* holder = currentHolder.Get();
    if (holder && holder->currentObjectBeingHeld.Get() == this && holder->RemoveObject()) {
        isBeingHolded = false;
        if (!ShowsInHands()) SetSpriteVisible(true);
        RemoveSpecificObject();
        // Kept for HandlePointerUp, which returns the prop to these hands if the press turns out
        // to be a tap.
        handsLeftAtPress = holder;
        currentHolder = nullptr;
        CacheState();
    }
    return !isBeingHolded;
}

void MovableObject::SetSpriteVisible(bool isVisible) {
    if (thisSprite) thisSprite->color = isVisible ? kShown : kHidden;
}

// Tests the prop's position as a single point, not its collider, so merely touching a character
// with an edge does not count. Fall skips the ground test while this is true, unless the prop came
// back from below.
bool MovableObject::IsInFrontOfTuftkin() {
    return engine::Physics2D::OverlapPoint(transform().position().XY(), tuftkinLayerMask) != nullptr;
}

void MovableObject::PlayPlaceDownSound(const char* fallbackEvent) {
    if (!placeDownSound.empty()) AudioManager::PlaySound(placeDownSound, &transform());
    else AudioManager::PlayRandomSound(fallbackEvent, &transform());
}

// The water and house flags are settled before CacheState, and likewise in PlaceObjectInside, so
// the state is cached with the new surroundings. Outside, the layer is the same for every area.
void MovableObject::PlaceObjectOutside(StandingArea* standingPlace, bool) {
    isObjectInWater = false;
    isObjectInHouse = false;
    SetSortingLayerName(std::string(engine::EnumName(WorldManager::LayerNames::Playground)));
    CacheState();
    if (isHotSpot) PlaceAllChildHotSpotsOn(standingPlace);
    PlayPlaceDownSound("release_Outside");
}

void MovableObject::PlaceObjectInside(StandingArea* standingPlace, bool) {
    isObjectInWater = false;
    isObjectInHouse = true;
    // Inside, the layer comes from the area itself; without an area the prop keeps its current
    // one.
    if (standingPlace) SetSortingLayerName(std::string(engine::EnumName(standingPlace->layerName())));
    CacheState();
    PlayPlaceDownSound("release_Inside");
}
