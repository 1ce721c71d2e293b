/*
 * Keeps three rings of parts, sky, middleground and scene, running endlessly around a moving
 * camera. Each frame with camera movement shifts the sky and middleground layers by a share of it,
 * and when a ring's nearest part changes, the part at the far end is moved around to the other
 * end. Once the camera rests, its position and the rings' positions and orders are written to the
 * cached state. All this waits for allDataLoaded, whose handler sets up the scene ring and
 * restores a saved layout.
 */
#include "core/world/ParalaxScroller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/world/ParalaxSavedLayout.h"
#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/storage/SaveStore.h"

namespace {

constexpr const char* kCameraKey = "CameraSavedPosition";

// Depth is left out, so layers at different z values are compared only by their place on screen.
float DistanceXY(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// From the start marker's local position to the end marker's; 0 when either is missing.
float RingLength(const engine::Transform* start, const engine::Transform* end) {
    return start && end ? DistanceXY(start->localPosition(), end->localPosition()) : 0;
}

void MoveX(engine::Transform* moved, float moveX) {
    if (moved) moved->SetLocalPosition(moved->localPosition() + engine::Vector3{moveX, 0, 0});
}

// The starting order is left to right by index: three parts give {0, 1, 2}.
std::vector<int> FirstIndices(std::size_t count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

engine::FieldList<ParalaxScroller> ParalaxScroller::Fields() {
    return engine::FieldList<ParalaxScroller>()
        .Add("skyLayer", &ParalaxScroller::skyLayer)
        .Add("middlegroundLayer", &ParalaxScroller::middlegroundLayer)
        .Add("skyParts", &ParalaxScroller::skyParts)
        .Add("middlegroundParts", &ParalaxScroller::middlegroundParts)
        .Add("sceneStart", &ParalaxScroller::sceneStart)
        .Add("sceneEnd", &ParalaxScroller::sceneEnd)
        .Add("skyEnd", &ParalaxScroller::skyEnd)
        .Add("middlegroundEnd", &ParalaxScroller::middlegroundEnd)
        .Add("cameraDefaultPosition", &ParalaxScroller::cameraDefaultPosition)
        .Add("isLoadingSavedPosition", &ParalaxScroller::isLoadingSavedPosition);
}

// Callers assign through the entries of this temporary array, so those entries must refer to the
// scroller's members and not to copies.
std::array<ParalaxScroller::Ring, 3> ParalaxScroller::Rings() {
    return {Ring{skyParts, skyLayerOrder, savedSkyPositions, currentClosestSky, lenghtOfSky, "SkyLayersPositions",
                 "SkyLayerOrder"},
            Ring{middlegroundParts, middlegroundLayerOrder, savedMiddlegroundPositions, currentClosestMiddleground,
                 lenghtOfMiddleground, "MiddlegroundPositions", "MiddlegroundLayerOrder"},
            Ring{sceneParts, sceneLayerOrder, savedScenePositions, currentClosestScene, lenghtOfScene, "ScenePositions",
                 "SceneLayerOrder"}};
}

void ParalaxScroller::Awake() {
    // An object that does not become the instance sets up nothing, and its areScenesLoaded_ is
    // left untouched.
    if (!ClaimInstance(this)) return;
    areScenesLoaded_ = false;
    MeasureRings();
    savedSkyPositions.assign(skyParts.size(), {});
    savedMiddlegroundPositions.assign(middlegroundParts.size(), {});
    // Only the sky and the middleground are prepared here; the scene parts follow in
    // RestoreSavedState.
    currentClosestSky = GetClosestLayer(skyParts);
    currentClosestMiddleground = GetClosestLayer(middlegroundParts);
    skyLayerOrder = FirstIndices(skyParts.size());
    middlegroundLayerOrder = FirstIndices(middlegroundParts.size());
    const engine::Camera* camera = engine::Camera::main();
    lastCameraPositionX = camera ? camera->transform().position().x : 0;
}

void ParalaxScroller::MeasureRings() {
    lenghtOfScene = RingLength(sceneStart.Get(), sceneEnd.Get());
    // Lengths come from local positions, so the first part and the end marker need the same parent
    // for the distance to mean anything.
    lenghtOfSky = RingLength(skyParts.empty() ? nullptr : skyParts.front().Get(), skyEnd.Get());
    lenghtOfMiddleground = RingLength(middlegroundParts.empty() ? nullptr : middlegroundParts.front().Get(),
                                      middlegroundEnd.Get());
    if (lenghtOfScene == 0) {
        engine::Log::Error("The scene ring has no length: the sky and the middleground stand still");
        // Zero coefficients keep both layers in place, and returning here avoids dividing by the
        // zero length below.
        skySpeedCoef = middlegroundSpeedCoef = 0;
        return;
    }
    // A layer lags behind the camera just enough to go round once per scene round. With a scene of
    // 100 and a sky of 25 the coefficient is 0.75: over 100 units of camera travel the sky moves
    // 75, so the view slips by 25, one full sky ring.
    skySpeedCoef = 1 - lenghtOfSky / lenghtOfScene;
    middlegroundSpeedCoef = 1 - lenghtOfMiddleground / lenghtOfScene;
}

void ParalaxScroller::OnEnable() {
    WorldManager::allDataLoaded.Subscribe(this, [this] { RestoreSavedState(); });
    WorldManager::gamePaused.Subscribe(this, [this](bool isPaused) { isGamePaused = isPaused; });
    WorldManager::exitingGameEvent.Subscribe(this, [this] { OnExitingGame(); });
    // This value is used later by RestoreSavedState, and only if the whole saved layout proves
    // valid.
    cameraSavedPosition =
        object().engine().saves().Read(kCameraKey, cameraDefaultPosition, engine::SaveSettings::Device());
}

void ParalaxScroller::OnDisable() {
    WorldManager::allDataLoaded.Unsubscribe(this);
    WorldManager::gamePaused.Unsubscribe(this);
    WorldManager::exitingGameEvent.Unsubscribe(this);
}

void ParalaxScroller::RestoreSavedState() {
    // The scene ring gets its nearest part, order and position buffer here, after loading, because
    // its size also decides whether the saved layout fits.
    currentClosestScene = GetClosestLayer(sceneParts);
    sceneLayerOrder = FirstIndices(sceneParts.size());
    savedScenePositions.assign(sceneParts.size(), {});

    std::array<Ring, 3> rings = Rings();
    std::array<ParalaxRingKeys, 3> keys{};
    for (std::size_t i = 0; i < rings.size(); ++i)
        keys[i] = {rings[i].positionsKey, rings[i].orderKey, rings[i].parts.size()};
    const auto saved = isLoadingSavedPosition ? ReadParalaxSavedLayout(object().engine().saves(), kCameraKey, keys)
                                              : std::nullopt;
    // The placement counts as the first movement, which wraps nothing.
    if (engine::Camera* camera = engine::Camera::main())
        camera->transform().SetPosition(saved ? cameraSavedPosition : cameraDefaultPosition);
    // ReadParalaxSavedLayout has matched every position list to its ring's part count, so the same
    // index is valid in both.
    if (saved)
        for (std::size_t i = 0; i < rings.size(); ++i) {
            for (std::size_t part = 0; part < rings[i].parts.size(); ++part)
                if (rings[i].parts[part]) rings[i].parts[part]->SetLocalPosition((*saved)[i].positions[part]);
            // The order must come back with the positions; otherwise the next wrap would pick a
            // part that is not at the end of the ring.
            rings[i].order = (*saved)[i].order;
        }
    // Set last, so LateUpdate and OnExitingGame do not touch rings that are still being placed.
    areScenesLoaded_ = true;
}

void ParalaxScroller::LateUpdate() {
    if (!areScenesLoaded_ || isGamePaused) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 at = camera->transform().position();
    // Only x counts as movement. The first frame with an unchanged x after a move triggers one
    // save, and further still frames do nothing.
    if (at.x != lastCameraPositionX) FollowCamera(at.x);
    else if (hasCameraMoved) Rest(at);
}

void ParalaxScroller::FollowCamera(float cameraX) {
    hasCameraMoved = true;
    const float moved = cameraX - lastCameraPositionX;
    // The layers shift before the nearest parts are looked up, since that search uses world
    // positions, which move with the layer.
    MoveX(skyLayer.Get(), skySpeedCoef * moved);
    MoveX(middlegroundLayer.Get(), middlegroundSpeedCoef * moved);
    if (isLoadingSavedPosition) {
        // The placed camera may be near another part than before, so the nearest parts are taken
        // over as a new starting point without shifting anything.
        for (Ring& ring : Rings()) ring.currentClosest = GetClosestLayer(ring.parts);
        isLoadingSavedPosition = false;
    } else {
        // One wrap per change of the nearest part: a frame moves the camera less than a part.
        for (Ring& ring : Rings()) {
            engine::Transform* nearest = GetClosestLayer(ring.parts);
            if (nearest == ring.currentClosest.Get()) continue;
            MoveLayers(ring.parts, ring.length, ring.order);
            ring.currentClosest = nearest;
        }
    }
    // This has to stay last: MoveLayers compares the camera with the old value to learn the
    // direction.
    lastCameraPositionX = cameraX;
}

// Clearing the flag first makes this run once per stop; FollowCamera sets it again.
void ParalaxScroller::Rest(engine::Vector3 cameraPosition) {
    hasCameraMoved = false;
    currentCameraPosition = cameraPosition;
    for (Ring& ring : Rings()) {
        // The buffer is fitted to the ring so that the saved list has one entry per part; a
        // missing part keeps the entry it had.
        ring.saved.resize(ring.parts.size());
        for (std::size_t part = 0; part < ring.parts.size(); ++part)
            if (ring.parts[part]) ring.saved[part] = ring.parts[part]->localPosition();
    }
    CacheCurrentState();
}

void ParalaxScroller::OnExitingGame() {
    // A glide cut short or an edge scroll ended by leaving has not come to rest yet.
    const engine::Camera* camera = engine::Camera::main();
    if (!areScenesLoaded_ || !camera) return;
    const engine::Vector3 at = camera->transform().position();
    // A move not yet seen by LateUpdate is applied first, so the saved ring layout belongs to the
    // saved camera position.
    if (at.x != lastCameraPositionX) FollowCamera(at.x);
    if (hasCameraMoved) Rest(at);
}

void ParalaxScroller::CacheCurrentState() {
    WorldManager* world = WorldManager::Instance();
    if (!world) {
        engine::Log::Warning("No world manager to keep the camera's place");
        return;
    }
    engine::SaveStore& saves = object().engine().saves();
    // The same settings go to every write below, which keeps the camera and all three rings in one
    // cached state.
    const engine::SaveSettings settings = world->SetNewStateCached();
    saves.Write(kCameraKey, currentCameraPosition, settings);
    for (const Ring& ring : Rings()) {
        saves.Write(ring.positionsKey, ring.saved, settings);
        saves.Write(ring.orderKey, ring.order, settings);
    }
}

// Missing parts are skipped; the result is null without a camera or when the list holds no usable
// part.
engine::Transform* ParalaxScroller::GetClosestLayer(const std::vector<engine::Ref<engine::Transform>>& allLayers) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector3 from = camera->transform().position();
    engine::Transform* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::Transform>& layer : allLayers) {
        if (!layer) continue;
        const float distance = DistanceXY(layer->position(), from);
        // Strictly nearer only, so the earlier part wins a tie.
        if (distance < closestDistance) {
            closest = layer.Get();
            closestDistance = distance;
        }
    }
    return closest;
}

// Moves the last part in the direction left behind to the front. With order {0, 1, 2} and a move
// to the right, part 0 goes one ring length right and the order becomes {1, 2, 0}; a move to the
// left shifts part 2 left and gives {2, 0, 1}.
void ParalaxScroller::MoveLayers(const std::vector<engine::Ref<engine::Transform>>& allLayers, float translateDistance,
                                 std::vector<int>& currentLayerOrder) {
    const engine::Camera* camera = engine::Camera::main();
    // An empty order has no front or back to take, so it must be ruled out before the rotation.
    if (!camera || currentLayerOrder.empty()) return;
    const bool isMovingRight = camera->transform().position().x > lastCameraPositionX;
    int moved = 0;
    if (isMovingRight) {
        moved = currentLayerOrder.front();
        std::rotate(currentLayerOrder.begin(), currentLayerOrder.begin() + 1, currentLayerOrder.end());
    } else {
        moved = currentLayerOrder.back();
        // Reverse iterators turn the rotation round, so the last entry becomes the first.
        std::rotate(currentLayerOrder.rbegin(), currentLayerOrder.rbegin() + 1, currentLayerOrder.rend());
    }
    // The order holds part indices, not places in the ring, so the index is checked against the
    // part list before use.
    if (moved >= 0 && static_cast<std::size_t>(moved) < allLayers.size())
        MoveX(allLayers[static_cast<std::size_t>(moved)].Get(), isMovingRight ? translateDistance : -translateDistance);
}
