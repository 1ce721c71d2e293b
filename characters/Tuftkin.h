#pragma once
#include <string>
#include <vector>

#include "core/objects/DraggableObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/routine/Routine.h"
#include "platform/scene/FieldList.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class SkeletonPlayer;
}  // namespace engine

class CharacterAnimation;
class CharacterSounds;
class MovableObject;
class ObjectInteraction;
class TuftkinHotSpot;

// A character of the world, found by its object's name. It is dragged like any draggable object,
// never carried or held. While dragged it previews the pose of what lies under its finger (a
// place, a standing area, water); dropped, it takes that pose: seated or lying on a place,
// standing, seated or jumping on an area, swimming in the lake, or inside a house. At a side edge
// of the screen it walks while the camera scrolls. It has one pair of hands: a prop dragged onto
// it is offered to it, and it takes the prop when the prop hovered over it first (or was saved in
// its hands), and eats food brought to its mouth. Props around it ask it to drink, work, dance,
// bathe or leave the microphone. Its clip names and sounds come from its two companions on the
// same object.
class Tuftkin : public DraggableObject {
public:
    using Pose = WorldManager::CharacterInteractionTypes;
    using Direction = WorldManager::InteractionDirections;
    using Orientation = WorldManager::InteractionOrientations;

    WorldManager::TuftkinsNames nameOfThisTuftkin = WorldManager::TuftkinsNames::Lumsa;
    Pose characterInteraction = Pose::stand;
    Direction interactionDirection = Direction::front;
    // The stored mirroring; previews mirror for a moment without storing.
    Orientation interactionOrientation = Orientation::straight;

    // The skeleton's player draws the character; its layer follows the sorting group's.
    engine::Ref<engine::SkeletonPlayer> thisMeshRenderer;
    engine::Ref<CharacterAnimation> animationDriver;
    engine::Ref<CharacterSounds> tuftkinSounds;

    bool isHoldingAnObject = false;
    engine::Ref<MovableObject> currentObjectBeingHeld;
    // The props that hover over the character now, or were saved in its hands: only these may be taken.
    std::vector<engine::Ref<ObjectInteraction>> currentObjectsInReach;

    // The place under the finger at the last and the previous drag event; after a drop, the
    // place the character was put on.
    engine::Ref<TuftkinHotSpot> currentHotSpotInReach;
    engine::Ref<TuftkinHotSpot> previoustHotSpotInReach;
    engine::Ref<StandingArea> hoveringStandingArea;
    bool isCharacterWalking = false;

    // Set in the scene: the hand anchor held props hang from, the body (the drag system's
    // collider, its transform the holding point) and the mouth food looks for.
    engine::Ref<engine::Transform> objectHolder;
    engine::Ref<engine::BoxCollider2D> bodyCollider;
    engine::Ref<engine::CircleCollider2D> mouthCollider;

    bool hasPlayedAboveGroundSound = false;
    bool isOverWater = false;
    bool isHoveringOverHotSpot = false;
    bool isPlacedOnHotSpot = false;
    int hotSpotLayerIndex = -1;
    int standingAreasLayerIndex = -1;
    // The world point under this character's finger at its last drag event.
    engine::Vector2 touchWorldPosition;
    engine::Ref<engine::Collider2D> animationChangeCollider;
    // A tool works the soil: the drag previews wait.
    bool isWorkingOnSoil = false;

    static engine::FieldList<Tuftkin> Fields();

    WorldManager::TuftkinsNames Name() const { return nameOfThisTuftkin; }
    // The value name, as clip and sound names use it ("Lumsa").
    std::string NameText() const;

    // Mirrors the character (scale -1 on x for left); only a permanent change is stored.
    void ChangeOrientation(Orientation newOrientation, bool isPermanent);
    // Turns the character and shows its pose that way, with what it holds.
    void ChangeDirection(Direction direction);
    // The camera's edge scrolling: walking (or swimming) toward the scroll, and stopping.
    void ScreenEdgeWalk(bool isWalking, bool isGoingRight);
    // A house door: entering turns the character's back, leaving its front.
    void Enter(bool isEntering);

    // True when the character took the prop into its hands, or ate the food brought to its mouth
    // (which stays the caller's). It shows the prop in the clip of what it is for.
    bool HoldObject(MovableObject& objectToHold, bool isFoodToMouth);
    // Lets go of the held prop, shows the bare pose and stops the prop's sound; false with empty hands.
    bool RemoveObject();
    // A dragged prop over the character (true) and once when it leaves (false).
    void HoveringOver(bool isHovering, MovableObject& hoveringObject);
    // For a prop saved in these hands: it may be taken when it asks to be held again.
    void PlaceObjectInHands(ObjectInteraction& holdingObject);

    // The held cup: the drinking clip once and a drinking sound; false unless seated or standing.
    bool DrinkFromCup();
    // After drinking: the pose with the held cup, once.
    void StopDrinking();
    // The length in seconds of the clip now on track 0.
    float GetAnimationLenght() const;
    // A held tool's own clip; while it works (`isWorking`) the drag previews wait.
    void ChangeToolAnimation(const std::string& animationName, bool isWorking, bool isLooping);
    // The stage's music: the character dances while a tune plays, and stands when it stops.
    void Dance(bool isMusicPlaying);
    // In the bath, with or without the shower running.
    void Bath(bool isShowering);
    // A new microphone takes the place of the one the character sings at: it stands and is quiet.
    void RemoveFromMicrophone();
    // The clip of lying down: "lie_" and the owner of the bed in reach ("unknown" on a lying area).
    std::string BedClip() const;

    void EnableCollider(bool enable) override;
    void CacheCurrentState() override;
    void LoadCurrentCashedState() override;
    void WhileDragging() override;
    void OnObjectDrag(bool isDragging, DraggableObject* sender) override;
    void PlaceObjectInWater(StandingArea* standingPlace) override;
    void PlaceObjectInside(StandingArea* standingPlace, bool isHotspot) override;
    void PlaceObjectOutside(StandingArea* standingPlace, bool isHotspot) override;
    void BringObjectInFront() override;
    void BringToStartingLayer() override;
    bool PlacedOnHotSpot() override;
    bool RemovedFromHotSpot() override;
    // A character is never carried.
    bool PlacedOnCarrier() override { return false; }
    bool RemovedFromCarrier() override { return false; }
    void SpecificObjectEnabled() override;
    void SpecificObjectDisabled() override {}
    void LoadSavedState() override;
    bool IsInFrontOfTuftkin() override { return false; }
    // As the base, remembering this character's finger for the previews and the edge walk.
    void UpdatePosition(engine::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    bool IsInReach(const ObjectInteraction* prop) const;
    // The hands: taking a prop by what it is for, eating, and the clips and sounds of letting go.
    void TakeIntoHands(MovableObject& objectToHold);
    bool HoldLyingDown(MovableObject& objectToHold, const ObjectInteraction& prop);
    bool HoldByType(MovableObject& objectToHold, const ObjectInteraction& prop);
    bool Eat();
    void ShowBarePose();
    void StopSoundOf(const ObjectInteraction& prop);
    // A mask worn standing front has its own three clips.
    void ShowMaskClip();
    // Stops "eat" once another clip has replaced the eating clip.
    engine::Routine WaitForEatingEnd(std::string eatingAnimationName);

    // Shows the character, and the prop in its hands, on a layer; with `store` the layer is kept.
    void TakeLayer(const std::string& layerName, bool store);
    std::string PoseName() const;
    // The world point under this character's finger now: the camera may have moved since.
    engine::Vector2 FingerWorldPosition() const;
    StandingArea* StandingAreaAt(engine::Vector2 point) const;

    // The drag previews.
    void PreviewHotSpot(TuftkinHotSpot& hotSpot);
    void LeaveHotSpot();
    void PreviewStandingArea(StandingArea* area);
    void PreviewWater(StandingArea& water);
    // A suspended preview lets go of the place under the finger, so a later drop never seats
    // the character on a place it passed long before.
    void ReleaseHotSpotInReach();

    // The placements on an area.
    void Jump(StandingArea& area);
    void TakeAreaPose(StandingArea& area);
    void ShowHeldObjectInside();
    void ShowSeatClip(TuftkinHotSpot& hotSpot);
    void PlayPickUpSound();

    // Saving and loading.
    bool PlaceOnGroundOfLocation();
    void ApplyHouseColliderRule();
    engine::Routine WaitForLoadStateToFinish();

    // The finger dragging this character: its screen position at its last event.
    engine::Vector2 fingerScreenPosition;
    // The re-seat after a load: the place's one-shot sounds stay silent.
    bool isReseatingAfterLoad = false;
};
