// A character's set-up, turning and mirroring, being picked up, and places that take it.
#include "characters/Tuftkin.h"

#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/ClipNames.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/PhysicsLayers.h"
#include "platform/scene/Transform.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Orientation = WorldManager::InteractionOrientations;
}  // namespace

engine::FieldList<Tuftkin> Tuftkin::Fields() {
    return engine::FieldList<Tuftkin>::Extending(DraggableObject::Fields())
        .Add("nameOfThisTuftkin", &Tuftkin::nameOfThisTuftkin)
        .Add("objectHolder", &Tuftkin::objectHolder)
        .Add("bodyCollider", &Tuftkin::bodyCollider)
        .Add("mouthCollider", &Tuftkin::mouthCollider);
}

std::string Tuftkin::NameText() const { return engine::EnumString(nameOfThisTuftkin); }

std::string Tuftkin::PoseName() const { return PoseClip(characterInteraction, interactionDirection); }

// Finds the companions on the same object and puts the character in its starting state: standing
// straight, facing front, with empty hands and on no place. The body collider, when set, becomes
// the one the drag system uses.
void Tuftkin::SpecificObjectEnabled() {
    if (bodyCollider) {
        thisCollider = bodyCollider.Get();
        holdingPoint = &bodyCollider->transform();
    }
    thisMeshRenderer = GetComponent<engine::SkeletonPlayer>();
    animationDriver = GetComponent<CharacterAnimation>();
    tuftkinSounds = GetComponent<CharacterSounds>();
    objectType = WorldManager::StandingObjects::Tufkin;
    hotSpotLayerIndex = engine::PhysicsLayers::NameToLayer("Hot Spot");
    standingAreasLayerIndex = engine::PhysicsLayers::NameToLayer("Stand area");
    currentObjectsInReach.clear();
    // The skeleton's layer wins over the plain renderer's; with neither, the stored layer stays as
    // it was.
    if (thisMeshRenderer) sortingLayerName = thisMeshRenderer->sortingLayerName;
    else if (thisRenderer) sortingLayerName = thisRenderer->sortingLayerName;
    isCharacterWalking = false;
    isOverWater = false;
    isHoveringOverHotSpot = false;
    isPlacedOnHotSpot = false;
    characterInteraction = Pose::stand;
    interactionDirection = Direction::front;
    interactionOrientation = Orientation::straight;
    isHoldingAnObject = false;
    currentObjectBeingHeld = nullptr;
}

// A preview passes false for isPermanent, so interactionOrientation keeps its value and a later
// call with that value undoes the preview.
void Tuftkin::ChangeOrientation(Orientation newOrientation, bool isPermanent) {
    if (isPermanent) interactionOrientation = newOrientation;
    // Only left mirrors; every other orientation gives scale 1.
    const float x = newOrientation == Orientation::left ? -1.0f : 1.0f;
    if (transform().localScale().x != x) transform().SetLocalScale({x, 1, 1});
}

void Tuftkin::ChangeDirection(Direction direction) {
    // Stored first, because PoseName reads it: a seated character turned to the back asks for
    // "sit_back".
    interactionDirection = direction;
    if (animationDriver) animationDriver->DirectionChange(PoseName());
}

void Tuftkin::TakeLayer(const std::string& layerName, bool store) {
    if (store) SetSortingLayerName(layerName);
    else ShowOnSortingLayer(layerName);
    // The skeleton and the held prop follow in both cases, or they would be drawn on another layer
    // than the character.
    if (thisMeshRenderer) thisMeshRenderer->sortingLayerName = layerName;
    if (currentObjectBeingHeld) currentObjectBeingHeld->ShowOnSortingLayer(layerName);
}

void Tuftkin::EnableCollider(bool enable) {
    StandingObject::EnableCollider(enable);
    // The collider that presses hit, on the character's own object, follows the body's.
    engine::Collider2D* pressed = GetComponent<engine::Collider2D>();
    // The base call has dealt with thisCollider, so this acts only when the object carries a
    // different collider of its own.
    if (pressed && pressed != thisCollider.Get() && pressed->enabled() != enable) pressed->SetEnabled(enable);
    if (currentObjectBeingHeld) currentObjectBeingHeld->EnableCollider(enable);
    // A character in bed or in the hand keeps its mouth closed: food must not find it there.
    const bool mouthOpen = enable && !IsBeingDragged() && !(isPlacedOnHotSpot && characterInteraction == Pose::lie);
    if (mouthCollider && mouthCollider->enabled() != mouthOpen) mouthCollider->SetEnabled(mouthOpen);
}

void Tuftkin::BringObjectInFront() {
    TakeLayer("Default", false);
    transform().SetParent(nullptr, true);
    LeaveDraggablesManager();
    // The pose it leaves goes quiet; a new drag finds out afresh whether it is over water.
    isOverWater = false;
    if (!tuftkinSounds) return;
    // The pose is still the one being left, since nothing above resets it, and so it tells which
    // sound to fade.
    if (characterInteraction == Pose::jump) tuftkinSounds->FadeOut("jumpPlank_" + NameText());
    else if (characterInteraction == Pose::swim) tuftkinSounds->StopSwimming();
    else if (characterInteraction == Pose::dabble) tuftkinSounds->FadeOut("dabbleCharacter");
}

void Tuftkin::BringToStartingLayer() { TakeLayer(sortingLayerName, false); }

// Returns false and changes nothing when no place is in reach or the place does not release the
// character.
bool Tuftkin::RemovedFromHotSpot() {
    TuftkinHotSpot* hotSpot = currentHotSpotInReach.Get();
    if (!hotSpot || !hotSpot->RemoveTuftkin(*this)) return false;
    if (hotSpot->type() == Pose::lie && tuftkinSounds) tuftkinSounds->FadeOut("sleep_" + NameText());
    characterInteraction = Pose::stand;
    interactionDirection = Direction::front;
    isPlacedOnHotSpot = false;
    // ShowSeatClip shuts the mouth for lying down; it opens again here so that food can find it.
    if (mouthCollider && !mouthCollider->enabled()) mouthCollider->SetEnabled(true);
    // Freed while it rests (a microphone gives up its seat), its saved state must say so too.
    CacheState();
    return true;
}

// The place must accept the character before any state changes. Pose and direction are then copied
// from the place, and the seat clip comes last because it builds its name from them.
bool Tuftkin::PlacedOnHotSpot() {
    TuftkinHotSpot* hotSpot = currentHotSpotInReach.Get();
    if (!hotSpot || !hotSpot->PlaceTuftkin(*this)) return false;
    isPlacedOnHotSpot = true;
    isStandingOnGround = true;
    characterInteraction = hotSpot->type();
    interactionDirection = hotSpot->direction();
    if (hotSpot->isChangingOrientation) ChangeOrientation(hotSpot->orientation(), true);
    StandingArea* area = hotSpot->GetStandingArea();
    // The place's layer picks the kind of area: Playground means outside, any other layer inside.
    if (hotSpot->layerName() == WorldManager::LayerNames::Playground) PlaceObjectOutside(area, true);
    else PlaceObjectInside(area, true);
    ShowSeatClip(*hotSpot);
    return true;
}

void Tuftkin::PlayPickUpSound() {
    // Silent while a load puts the character back on its place, as nobody has picked it up then.
    if (tuftkinSounds && !isReseatingAfterLoad) tuftkinSounds->PlayRandom("pickUp_" + NameText());
}

// Lying down is handled first and returns, because its clip is named after the bed and not after
// pose and direction. The other poses go through ChangeDirection unless they are shown in a way of
// their own.
void Tuftkin::ShowSeatClip(TuftkinHotSpot& hotSpot) {
    MovableObject* held = isHoldingAnObject ? currentObjectBeingHeld.Get() : nullptr;
    const Pose pose = hotSpot.type();
    if (pose == Pose::bath) PlayPickUpSound();
    if (pose == Pose::lie) {
        if (mouthCollider && mouthCollider->enabled()) mouthCollider->SetEnabled(false);
        const std::string bed = BedClip();
        if (animationDriver && held) animationDriver->ShowAnimationWithObject(bed, held, true, 1);
        else if (animationDriver) animationDriver->ShowAnimation(bed, true, 1);
        // The sleeping sound also starts after a load, but only with empty hands. The blanket
        // belongs to the moment of lying down, so a load leaves it out.
        if (tuftkinSounds && !held) tuftkinSounds->Play("sleep_" + NameText());
        if (tuftkinSounds && !isReseatingAfterLoad) tuftkinSounds->Play("coverWithBlanket");
        return;
    }
    // Wafting and telescope places show their own clips below, and a bath place gets no clip here,
    // so the plain pose clip is skipped for all three.
    if (pose != Pose::waft && pose != Pose::bath && !hotSpot.isTelescope) ChangeDirection(hotSpot.direction());
    if (pose == Pose::sit && hasLoadedGameData) PlayPickUpSound();
    if (pose == Pose::sing && tuftkinSounds) tuftkinSounds->SingOnMicrophone(true);
    if (!animationDriver) return;
    if (pose == Pose::waft && held) animationDriver->ShowAnimationWithObject(PoseName(), held, true, 1);
    else if (pose == Pose::waft) animationDriver->ShowAnimation(PoseName(), true, 1);
    // Standing at a telescope that faces front gives "stand_front_telescope".
    if (hotSpot.isTelescope) animationDriver->ShowAnimation(PoseClip(pose, hotSpot.direction()) + "_telescope", true, 1);
}

// Sounds once each time the character's top passes the upper screen edge. The flag is set again
// for the next time only when IsAboveGround turns false, so hovering around the edge does not
// repeat the sound.
void Tuftkin::LateUpdate() {
    if (!IsAboveGround()) {
        hasPlayedAboveGroundSound = false;
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (hasPlayedAboveGroundSound || !camera || !bodyCollider) return;
    // Half the collider's height above its position: a body at y 4 with height 3 has its top at
    // 5.5.
    const engine::Vector3 top = bodyCollider->transform().position() + engine::Vector3{0, bodyCollider->size().y / 2, 0};
    // The viewport runs from 0 at the bottom to 1 at the top, so 0.98 is still on screen and 1.02
    // is above it.
    if (camera->WorldToViewportPoint(top).y <= 1) return;
    hasPlayedAboveGroundSound = true;
    if (tuftkinSounds) tuftkinSounds->Play("releseAbove_" + NameText());
}
