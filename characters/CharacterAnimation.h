#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {
class SkeletonPlayer;
}

class CharacterSounds;
class MovableObject;
class StandingArea;
class Tuftkin;
class TuftkinHotSpot;

// Turns a character's pose, facing and held object into the name of a skeleton clip and plays it
// on track 0 of the character's player; it also shows the previews while the character is dragged.
// Only the character calls it.
//
// Names are joined from the value names of the shared enumerations: pose "_" direction
// ("sit_front"), then the held object's suffix ("_guitar", "_object", "_book_midla"), then a
// variant number. The previews compare the name they compose with the last one set, so the player
// is told only when the clip really changes.
class CharacterAnimation : public engine::Component {
public:
    engine::Ref<engine::SkeletonPlayer> skeletonPlayer;
    engine::Ref<Tuftkin> tuftkin;
    engine::Ref<CharacterSounds> tuftkinSounds;
    // The full name of the last clip set here, variant number included.
    std::string previousAnimationName;
    // The finger's world x at the previous and the current drag event over water.
    float previousSwimPositionX = 0;
    float currentSwimPositionX = 0;

    // With a count above 1, a variant from 1 to the count is appended to the name.
    void ShowAnimation(const std::string& animationName, bool loop, int sameNameVariationCount);
    // The name with the held object's suffix; empty without an object or its interaction.
    std::string GetAnimationNameWithObject(const std::string& animationName, MovableObject* currentObjectBeingHeld);
    // As ShowAnimation with the suffix; a held mask or book starts or stops its sound.
    void ShowAnimationWithObject(const std::string& animationName, MovableObject* currentObjectBeingHeld, bool loop,
                                 int sameNameVariationCount);

    // The drag previews, on every drag event.
    void HoveringOverHotSpot(TuftkinHotSpot& hotSpot);
    void ExitingHotSpot(TuftkinHotSpot& hotSpot);
    void HoveringOverStandArea(StandingArea& standArea);
    void HoveringOverWater(StandingArea& standArea);
    void ReturnToDragAnimation();

    // Re-showing after a change of state.
    void DirectionChange(const std::string& animationName);
    void Dancing(const std::string& animationName, bool isMusicPlaying);
    void Bathing(bool isShowering, TuftkinHotSpot* bathHotSpot);
    void EnterDoor(const std::string& animationName);
    void WalkingOnEdge(bool isWalking, bool isSwiming);

    // The clip now on track 0 and its length in seconds.
    std::string GetAnimationName() const;
    float GetAnimationLenght() const;

protected:
    void Awake() override;

private:
    MovableObject* HeldObject() const;
    // Shows the name (with the held object, if any) looped, unless it is the clip shown now;
    // false when it was.
    bool ShowIfChanged(const std::string& animationName);
    // The name of DirectionChange and Dancing for a held object; empty when no clip changes.
    std::string HeldObjectClip(const std::string& animationName, bool isDancing);
};
