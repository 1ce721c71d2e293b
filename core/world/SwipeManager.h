#pragma once
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"

namespace engine {
class Camera;
}

class DraggableObject;

// Moves the world camera sideways. With nothing dragged, one finger swipes the camera and a quick
// swipe glides on; while objects are dragged, the camera scrolls by itself when one of them comes
// near a side edge, carrying them along, and dragged characters walk toward the scroll. The camera
// has no limit: the strip wraps round behind it (ParalaxScroller).
class SwipeManager : public engine::Component, public engine::SingleInstance<SwipeManager> {
public:
    static SwipeManager* Instance() { return SingleInstance::Instance(); }

    // Set in the scene.
    // The shortest swipe that glides, in world units.
    float minSwipeLength = 0;
    // The longest swipe, in seconds, that glides.
    float maxSwipeTime = 0;
    // The largest glide step in one frame, in world units.
    float swipeSpeedUp = 0;
    // The glide's length as a fraction of the swipe's mean speed.
    float cameraCoeficent = 0.5f;
    // The edge scroll's speed, in world units per second.
    float dragCameraSpeed = 5;

    bool isSwiping = false;
    bool touchEnded = false;
    // The swipe's finger in world x, at the previous and the current frame.
    float firstPressPos = 0;
    float secondPressPos = 0;
    // Positive when the finger moved left, so the camera moved right.
    float totalSwipeLenght = 0;
    // The frame times of the frames in which the finger moved.
    float swipeTime = 0;
    float swipeSign = 1;
    bool isSwipeCameraMoving = false;
    float cameraStartPositionX = 0;
    float previousCameraPositionX = 0;
    // In the order their drags began; an object dragged by two fingers is listed twice.
    std::vector<engine::Ref<DraggableObject>> currentObjectsDragged;
    // The viewport positions of the listed objects, one slot per entry.
    std::vector<engine::Vector2> currentDragPositions;
    float dragSideSign = 1;
    float closestValue = 0;
    int closestObjectToEdgeIndex = -1;
    // An object that is itself swiped (the stage curtain) has the finger.
    bool isInteractingWithObject = false;
    bool isGamePaused = false;

    static engine::FieldList<SwipeManager> Fields();

protected:
    void Awake() override { ClaimInstance(this); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnObjectDragged(bool isDragging, DraggableObject* sender);
    void EdgeScroll(engine::Camera& camera, int touches);
    // The listed object nearest to a side edge, by index; -1 when all are in the middle fifth.
    int ClosestObjectToEdge();
    // Every listed object once, in list order.
    template <class Action>
    void ForEachDraggedObject(Action action);
    void Glide(engine::Camera& camera);
    void Swipe(engine::Camera& camera, const engine::Touch& touch, bool isSameFinger);
    void BeginSwipe(float fingerX);
    void FollowFinger(engine::Camera& camera, const engine::Touch& touch);
    void EndSwipe();

    // The first finger of the last frame this manager handled; none after a frame without one
    // or a suspended one, so a finger that is first now only continues a swipe it began.
    std::optional<engine::FingerId> swipeFinger;
};
