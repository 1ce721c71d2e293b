// The hands of a character: which props it takes and how it shows them, eating, and letting go.
#include <algorithm>

#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/ClipNames.h"
#include "characters/HeldObjectKind.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/WorldManagerNames.h"
#include "platform/log/Log.h"
#include "platform/scene/Transform.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Interaction = WorldManager::ObjectInteractionTypes;
using Item = WorldManager::Items;

constexpr const char* kNoInteractionError = "Error with finding holded object interaction script";
constexpr const char* kEat = "eat";
constexpr const char* kEatingWatch = "WaitForEatingEnd";

// The held things whose work the character's own clips show, and that make no sound of their own.
bool IsQuietInHands(Item item) { return item == Item::watercan || item == Item::spade || item == Item::cup; }

// What a held prop adds to the name of an eating clip; false when the character cannot eat
// while holding it (a mask, a book, an instrument, most tools).
bool EatingSuffix(const ObjectInteraction& held, std::string& suffix) {
    switch (held.type()) {
        case Interaction::hold:
        case Interaction::eat:
            if (held.item() == Item::mask) return false;
            suffix = HeldObjectSuffix(held);
            return true;
        case Interaction::work:
        case Interaction::drink:
            if (!IsQuietInHands(held.item())) return false;
            suffix = HeldObjectSuffix(held);
            return true;
        default: return false;
    }
}
}  // namespace

// Compares by pointer, so two props of the same kind stay distinct. Null is never in reach, which
// HoldObject relies on.
bool Tuftkin::IsInReach(const ObjectInteraction* prop) const {
    return prop && std::ranges::any_of(currentObjectsInReach,
                                       [prop](const engine::Ref<ObjectInteraction>& entry) { return entry.Get() == prop; });
}

std::string Tuftkin::BedClip() const {
    // Without a hot spot the name is built from the unknown owner, so the caller still gets a clip
    // name.
    const TuftkinHotSpot* bed = currentHotSpotInReach.Get();
    return "lie_" + engine::EnumString(bed ? bed->owner() : WorldManager::ItemOwners::unknown);
}

bool Tuftkin::HoldObject(MovableObject& objectToHold, bool isFoodToMouth) {
    const ObjectInteraction* prop = objectToHold.scriptObjectInteraction.Get();
    // An ordinary prop needs empty hands and an entry made by PlaceObjectInHands. Food to the
    // mouth skips both tests, so a character can eat while holding something. A null prop fails
    // IsInReach, which is why the lying case below may dereference it.
    if (!isFoodToMouth && (isHoldingAnObject || !IsInReach(prop))) return false;
    if (characterInteraction == Pose::dance || characterInteraction == Pose::jump) return false;
    // Lying down, food at the mouth is neither eaten nor taken: it stays the caller's, untouched.
    if (characterInteraction == Pose::lie) return !isFoodToMouth && HoldLyingDown(objectToHold, *prop);
    // Whatever comes next, a new bite or a prop in the hands, the sound of an earlier bite must
    // not run on into it.
    if (tuftkinSounds) tuftkinSounds->Stop(kEat);
    // Only food to the mouth can get this far without a prop; ordinary objects were turned away by
    // IsInReach.
    if (!prop) {
        engine::Log::Error(kNoInteractionError);
        return false;
    }
    return HoldByType(objectToHold, *prop);
}

// Shared by each way of taking a prop. It checks nothing, so callers decide first whether the prop
// may be taken.
void Tuftkin::TakeIntoHands(MovableObject& objectToHold) {
    currentObjectBeingHeld = &objectToHold;
    objectToHold.SetSortingLayerName(sortingLayerName);
    engine::Transform& held = objectToHold.transform();
    // The parent is set before the local position and rotation, so that the zeros mean the
    // holder's own origin. Without an objectHolder the prop hangs on the character itself.
    held.SetParent(objectHolder ? objectHolder.Get() : &transform(), false);
    held.SetLocalPosition({0, 0, 0});
    held.SetLocalRotation(0);
    isHoldingAnObject = true;
}

// In bed anything in reach is taken, shown with the bed's own clip.
bool Tuftkin::HoldLyingDown(MovableObject& objectToHold, const ObjectInteraction& prop) {
    TakeIntoHands(objectToHold);
    if (prop.type() == Interaction::hold) PlayPickUpSound();
    if (tuftkinSounds) tuftkinSounds->FadeOut("sleep_" + NameText());
    if (animationDriver) animationDriver->ShowAnimationWithObject(BedClip(), &objectToHold, true, 1);
    return true;
}

// True means the prop was taken or, for food, eaten. In the taking cases TakeIntoHands comes
// first, so the prop is already in place when its clip and sound start. A prop of type none is
// refused with nothing changed.
bool Tuftkin::HoldByType(MovableObject& objectToHold, const ObjectInteraction& prop) {
    const std::string withProp = PoseName() + HeldObjectSuffix(prop);
    switch (prop.type()) {
        case Interaction::hold:
            TakeIntoHands(objectToHold);
            if (prop.item() == Item::mask) {
                ShowMaskClip();
                if (tuftkinSounds) tuftkinSounds->HoldMask(true);
                return true;
            }
            if (animationDriver) animationDriver->ShowAnimation(withProp, true, 1);
            PlayPickUpSound();
            return true;
        case Interaction::read:
            TakeIntoHands(objectToHold);
            if (animationDriver) animationDriver->ShowAnimationWithObject(PoseName(), &objectToHold, true, 1);
            return true;
        case Interaction::play:
            TakeIntoHands(objectToHold);
            if (tuftkinSounds) tuftkinSounds->PlayInstrument(true);
            if (animationDriver) animationDriver->ShowAnimation(withProp, true, 1);
            return true;
        case Interaction::work:
            TakeIntoHands(objectToHold);
            PlayPickUpSound();
            if (tuftkinSounds) tuftkinSounds->WorkWithTool(true);
            if (animationDriver) animationDriver->ShowAnimation(withProp, true, 1);
            return true;
        case Interaction::drink:
            TakeIntoHands(objectToHold);
            if (animationDriver) animationDriver->ShowAnimation(withProp, true, 1);
            PlayPickUpSound();
            return true;
        case Interaction::eat: return Eat();
        case Interaction::none: break;
    }
    return false;
}

// Only standing at the front has several mask clips to choose from; the other poses have a single
// one, named after the pose.
void Tuftkin::ShowMaskClip() {
    if (!animationDriver) return;
    if (characterInteraction == Pose::stand && interactionDirection == Direction::front)
        animationDriver->ShowAnimation("stand_front_mask", true, kMaskVariants);
    else
        animationDriver->ShowAnimation(PoseName() + "_mask", true, 1);
}

// The food is not taken: it stays the caller's to put away.
bool Tuftkin::Eat() {
    // Eating works only while seated or standing, and not with the back turned. A refusal here or
    // below leaves clip, sound and routine untouched.
    if ((characterInteraction != Pose::sit && characterInteraction != Pose::stand) ||
        interactionDirection == Direction::back)
        return false;
    std::string suffix;
    // With empty hands the suffix stays empty and the clip is the pose name plus "_eat"; a held
    // prop puts its own suffix between the two.
    if (isHoldingAnObject) {
        const ObjectInteraction* held = InteractionOf(currentObjectBeingHeld.Get());
        if (!held || !EatingSuffix(*held, suffix)) return false;
    }
    const std::string eatingClip = PoseName() + suffix + "_eat";
    if (animationDriver) animationDriver->ShowAnimation(eatingClip, false, 1);
    // The watch of an earlier bite goes first. If left running under another clip name, it would
    // find its clip replaced and stop the sound of the new bite.
    StopRoutine(kEatingWatch);
    StartRoutine(kEatingWatch, WaitForEatingEnd(eatingClip));
    if (tuftkinSounds) tuftkinSounds->Play(kEat);
    return true;
}

// The name is taken by value because the routine outlives the local string in Eat. It waits a
// frame before the first comparison, then stops the sound once the driver reports a different clip
// or is gone.
engine::Routine Tuftkin::WaitForEatingEnd(std::string eatingAnimationName) {
    do {
        co_await engine::nextFrame();
    } while (animationDriver && animationDriver->GetAnimationName() == eatingAnimationName);
    if (tuftkinSounds) tuftkinSounds->Stop(kEat);
}

// Undoes TakeIntoHands and the sounds begun by HoldByType. Returns false, with the prop still
// held, when there is nothing to let go or the prop has no interaction script.
bool Tuftkin::RemoveObject() {
    MovableObject* held = currentObjectBeingHeld.Get();
    if (!isHoldingAnObject || !held) return false;
    const ObjectInteraction* prop = held->scriptObjectInteraction.Get();
    if (!prop) {
        engine::Log::Error(kNoInteractionError);
        return false;
    }
    ShowBarePose();
    StopSoundOf(*prop);
    isHoldingAnObject = false;
    // The prop loses its entry, so it must be offered again through HoveringOver before it can be
    // taken again. The parent is cleared only when an entry is found; otherwise it stays as it is.
    const auto entry = std::ranges::find(currentObjectsInReach, prop, &engine::Ref<ObjectInteraction>::Get);
    if (entry != currentObjectsInReach.end()) {
        held->transform().SetParent(nullptr, true);
        currentObjectsInReach.erase(entry);
    }
    currentObjectBeingHeld = nullptr;
    return true;
}

// Shows the current pose as if the hands were empty: lying uses the bed's clip, jumping and
// dancing choose among kPoseVariants clips, and the rest have one.
void Tuftkin::ShowBarePose() {
    if (!animationDriver) return;
    if (characterInteraction == Pose::lie) animationDriver->ShowAnimation(BedClip(), true, 1);
    else if (characterInteraction == Pose::jump || characterInteraction == Pose::dance)
        animationDriver->ShowAnimation(PoseName(), true, kPoseVariants);
    else
        animationDriver->ShowAnimation(PoseName(), true, 1);
}

// The counterpart of the sounds started while holding, chosen by the same prop type. Quiet tools
// and the cup have no tool sound to stop, so they are passed over.
void Tuftkin::StopSoundOf(const ObjectInteraction& prop) {
    if (!tuftkinSounds) return;
    switch (prop.type()) {
        case Interaction::hold:
            if (prop.item() == Item::mask) tuftkinSounds->HoldMask(false);
            break;
        case Interaction::read: tuftkinSounds->ReadABook(tuftkinSounds->BookEventName(prop), false); break;
        case Interaction::play: tuftkinSounds->PlayInstrument(false); break;
        case Interaction::work:
        case Interaction::drink:
            if (!IsQuietInHands(prop.item())) tuftkinSounds->StopTool();
            break;
        default: break;
    }
}

void Tuftkin::HoveringOver(bool isHovering, MovableObject& hoveringObject) {
    if (isCharacterWalking || IsBeingDragged()) return;
    const std::string& tag = hoveringObject.object().tag();
    // Full hands turn away an InteractiveObject but not food, drink or wood, so a character
    // holding something can still be offered a bite. The test applies to the end of a hover as
    // well, so a held InteractiveObject keeps the entry that RemoveObject looks for.
    if (tag == "InteractiveObject" && isHoldingAnObject) return;
    // Counts only while the object itself is being dragged and is not carried along by something
    // else.
    if (!hoveringObject.IsBeingDragged() || hoveringObject.IsBeingCarried()) return;
    if (tag != "InteractiveObject" && tag != "Food" && tag != "Drink" && tag != "Wood") return;
    ObjectInteraction* prop = hoveringObject.scriptObjectInteraction.Get();
    if (!prop) return;
    // Hovering only puts the prop on the reach list; the hands stay empty until HoldObject is
    // called.
    if (isHovering) {
        PlaceObjectInHands(*prop);
        return;
    }
    const auto entry = std::ranges::find(currentObjectsInReach, prop, &engine::Ref<ObjectInteraction>::Get);
    if (entry != currentObjectsInReach.end()) currentObjectsInReach.erase(entry);
}

void Tuftkin::PlaceObjectInHands(ObjectInteraction& holdingObject) {
    // One entry per prop, however often it is offered.
    if (!IsInReach(&holdingObject)) currentObjectsInReach.emplace_back(&holdingObject);
}
