#include "core/world/SwipeManager.h"

#include <algorithm>
#include <cmath>

#include "characters/Tuftkin.h"
#include "core/objects/DraggableObject.h"
#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace {

// The viewport x beyond which a dragged object scrolls the camera, from either side.
constexpr float kScrollBand = 0.1f;
// Objects this far or farther from both sides (the middle fifth) are never the nearest.
constexpr float kMiddleBand = 0.4f;

float WorldX(const engine::Camera& camera, engine::Vector2 screen) {
    return camera.ScreenToWorldPoint({screen.x, screen.y, 0}).x;
}

void MoveCameraX(engine::Camera& camera, float moveX) {
    engine::Transform& at = camera.transform();
    at.SetPosition(at.position() + engine::Vector3{moveX, 0, 0});
}

// A dragged character walks toward the scroll while it lasts.
void TellToEdgeWalk(DraggableObject& dragged, bool isWalking, bool isGoingRight) {
    if (dragged.objectType != WorldManager::StandingObjects::Tufkin) return;
    if (auto* character = dynamic_cast<Tuftkin*>(&dragged)) character->ScreenEdgeWalk(isWalking, isGoingRight);
}

}  // namespace

engine::FieldList<SwipeManager> SwipeManager::Fields() {
    return engine::FieldList<SwipeManager>()
        .Add("minSwipeLength", &SwipeManager::minSwipeLength)
        .Add("maxSwipeTime", &SwipeManager::maxSwipeTime)
        .Add("swipeSpeedUp", &SwipeManager::swipeSpeedUp)
        .Add("cameraCoeficent", &SwipeManager::cameraCoeficent)
        .Add("dragCameraSpeed", &SwipeManager::dragCameraSpeed);
}

void SwipeManager::OnEnable() {
    WorldManager::draggingObjectEvent.Subscribe(
        this, [this](bool isDragging, DraggableObject* sender) { OnObjectDragged(isDragging, sender); });
    WorldManager::objectSwipeInteraction.Subscribe(this, [this](bool isInteracting) {
        isInteractingWithObject = isInteracting;
    });
    WorldManager::gamePaused.Subscribe(this, [this](bool isPaused) { isGamePaused = isPaused; });
}

void SwipeManager::OnDisable() {
    WorldManager::draggingObjectEvent.Unsubscribe(this);
    WorldManager::objectSwipeInteraction.Unsubscribe(this);
    WorldManager::gamePaused.Unsubscribe(this);
}

void SwipeManager::OnObjectDragged(bool isDragging, DraggableObject* sender) {
    if (isDragging) {
        currentObjectsDragged.emplace_back(sender);
        return;
    }
    const auto first = std::ranges::find(currentObjectsDragged, sender, &engine::Ref<DraggableObject>::Get);
    if (first != currentObjectsDragged.end()) currentObjectsDragged.erase(first);
}

void SwipeManager::Update() {
    const int touches = engine::Input::touchCount();
    if (touches == 0 && !object().engine().app().isEditor()) isInteractingWithObject = false;
    if (isInteractingWithObject || isGamePaused) {
        // A glide stays frozen; a finger that goes down meanwhile is a new one afterwards.
        swipeFinger.reset();
        return;
    }
    const engine::Touch first = engine::Input::GetTouch(0);
    const bool isSameFinger = touches > 0 && swipeFinger == first.fingerId;
    swipeFinger = touches > 0 ? std::optional(first.fingerId) : std::nullopt;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;

    if (!currentObjectsDragged.empty()) EdgeScroll(*camera, touches);
    else if (touches == 0) Glide(*camera);
    // The touch that stops a glide does not start a swipe.
    else if (isSwipeCameraMoving) isSwipeCameraMoving = false;
    else Swipe(*camera, first, isSameFinger);
}

template <class Action>
void SwipeManager::ForEachDraggedObject(Action action) {
    for (auto entry = currentObjectsDragged.begin(); entry != currentObjectsDragged.end(); ++entry)
        if (std::find(currentObjectsDragged.begin(), entry, *entry) == entry) action(**entry);
}

void SwipeManager::EdgeScroll(engine::Camera& camera, int touches) {
    isSwiping = false;
    if (touches == 0) {
        // Drags whose end never came are forgotten.
        currentObjectsDragged.clear();
        currentDragPositions.clear();
        return;
    }
    std::erase_if(currentObjectsDragged, [](const engine::Ref<DraggableObject>& dragged) { return !dragged; });
    currentDragPositions.resize(currentObjectsDragged.size());
    for (std::size_t i = 0; i < currentObjectsDragged.size(); ++i)
        currentDragPositions[i] = camera.WorldToViewportPoint(currentObjectsDragged[i]->transform().position()).XY();

    closestObjectToEdgeIndex = ClosestObjectToEdge();
    const float x = closestObjectToEdgeIndex < 0 ? 0.5f : currentDragPositions[closestObjectToEdgeIndex].x;
    if (x < kScrollBand || x > 1 - kScrollBand) {
        dragSideSign = x < kScrollBand ? -1.0f : 1.0f;
        const float moveX = dragSideSign * dragCameraSpeed * engine::Time::deltaTime();
        MoveCameraX(camera, moveX);
        const bool isGoingRight = dragSideSign > 0;
        ForEachDraggedObject([&](DraggableObject& dragged) {
            dragged.MoveWithCamera(moveX);
            TellToEdgeWalk(dragged, true, isGoingRight);
        });
        return;
    }
    ForEachDraggedObject([](DraggableObject& dragged) { TellToEdgeWalk(dragged, false, true); });
}

int SwipeManager::ClosestObjectToEdge() {
    closestValue = kMiddleBand;
    int closest = -1;
    for (std::size_t i = 0; i < currentDragPositions.size(); ++i) {
        const float x = currentDragPositions[i].x;
        const float distance = x > 0.5f ? 1 - x : x;
        // Strictly nearer only, so the drag that began first wins a tie.
        if (distance < closestValue) {
            closestValue = distance;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

void SwipeManager::Glide(engine::Camera& camera) {
    engine::Transform& at = camera.transform();
    if (isSwiping && touchEnded) {
        isSwiping = false;
        isSwipeCameraMoving = true;
        cameraStartPositionX = previousCameraPositionX = at.position().x;
    }
    if (!isSwipeCameraMoving) return;
    // Per frame, not per second: the glide keeps the pace of the fixed frame rate.
    const float target = cameraStartPositionX + cameraCoeficent * swipeSign * std::abs(totalSwipeLenght) / swipeTime;
    engine::Vector3 position = at.position();
    const float way = target - position.x;
    position.x = std::abs(way) <= swipeSpeedUp ? target : position.x + std::copysign(swipeSpeedUp, way);
    at.SetPosition(position);
    if (position.x == previousCameraPositionX) isSwipeCameraMoving = false;
    previousCameraPositionX = position.x;
}

void SwipeManager::Swipe(engine::Camera& camera, const engine::Touch& touch, bool isSameFinger) {
    // A finger that has just become the first one (the swipe's own was lifted) takes the swipe
    // over from where it is, so the camera never jumps.
    const bool isNewFinger = touch.phase == engine::Touch::Phase::Began || !isSameFinger;
    if (isNewFinger) BeginSwipe(WorldX(camera, touch.position));
    switch (touch.phase) {
        case engine::Touch::Phase::Moved:
            if (isSwiping && !isNewFinger) FollowFinger(camera, touch);
            break;
        case engine::Touch::Phase::Ended: EndSwipe(); break;
        default: break;
    }
}

void SwipeManager::BeginSwipe(float fingerX) {
    firstPressPos = fingerX;
    isSwiping = true;
    swipeTime = 0;
    totalSwipeLenght = 0;
    touchEnded = false;
}

void SwipeManager::FollowFinger(engine::Camera& camera, const engine::Touch& touch) {
    secondPressPos = WorldX(camera, touch.position);
    const float moveX = firstPressPos - secondPressPos;
    totalSwipeLenght += moveX;
    swipeTime += engine::Time::deltaTime();
    // The world point under the finger stays under it.
    MoveCameraX(camera, moveX);
    firstPressPos = WorldX(camera, touch.position);
}

void SwipeManager::EndSwipe() {
    touchEnded = true;
    swipeSign = totalSwipeLenght > 0 ? 1.0f : -1.0f;
    // A swipe that took no time has no speed to glide at.
    if (swipeTime > maxSwipeTime || std::abs(totalSwipeLenght) < minSwipeLength || swipeTime <= 0) isSwiping = false;
}
