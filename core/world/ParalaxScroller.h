#pragma once
#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Transform.h"

// Makes the world strip endless and deep. Three rings of parts follow the camera: the scene
// parts, the middleground (hills) and the sky. Whenever the camera's nearest part of a ring
// changes, the part at the far end behind the camera's motion jumps one ring length over to the
// leading end; the sky and middleground holders drift with the camera at a reduced speed. At
// every rest the camera, every part's place and each ring's order go into the world file, and
// they come back when the world has loaded.
class ParalaxScroller : public engine::Component, public engine::SingleInstance<ParalaxScroller> {
public:
    static ParalaxScroller* Instance() { return SingleInstance::Instance(); }

    // Set in the scene.
    engine::Ref<engine::Transform> skyLayer;
    engine::Ref<engine::Transform> middlegroundLayer;
    // In their left-to-right order in the scene; the first part is the ring's start marker.
    std::vector<engine::Ref<engine::Transform>> skyParts;
    std::vector<engine::Ref<engine::Transform>> middlegroundParts;
    // Their distance is the length of the scene ring.
    engine::Ref<engine::Transform> sceneStart;
    engine::Ref<engine::Transform> sceneEnd;
    engine::Ref<engine::Transform> skyEnd;
    engine::Ref<engine::Transform> middlegroundEnd;
    engine::Vector3 cameraDefaultPosition;
    // Restore the saved camera and rings at load; cleared by the first movement after it.
    bool isLoadingSavedPosition = true;

    // The root of each scene part, in load order.
    std::vector<engine::Ref<engine::Transform>> sceneParts;
    float lenghtOfScene = 0;
    float lenghtOfMiddleground = 0;
    float lenghtOfSky = 0;
    float skySpeedCoef = 0;
    float middlegroundSpeedCoef = 0;
    // Slot i (0 the leftmost) holds the index of the part standing there.
    std::vector<int> skyLayerOrder;
    std::vector<int> middlegroundLayerOrder;
    std::vector<int> sceneLayerOrder;
    // The parts' local positions by part index, as last stored.
    std::vector<engine::Vector3> savedSkyPositions;
    std::vector<engine::Vector3> savedMiddlegroundPositions;
    std::vector<engine::Vector3> savedScenePositions;
    engine::Ref<engine::Transform> currentClosestSky;
    engine::Ref<engine::Transform> currentClosestMiddleground;
    engine::Ref<engine::Transform> currentClosestScene;
    engine::Vector3 cameraSavedPosition;
    engine::Vector3 currentCameraPosition;
    float lastCameraPositionX = 0;
    bool hasCameraMoved = false;
    bool isGamePaused = false;

    static engine::FieldList<ParalaxScroller> Fields();

    // The restore has run; nothing moves before.
    bool areScenesLoaded() const { return areScenesLoaded_; }

    void AddScenePart(engine::Transform& newPart) { sceneParts.emplace_back(&newPart); }
    // Writes the camera, the parts' places and the orders into the world file.
    void CacheCurrentState();
    // The part nearest the camera in x and y; the first of equals; none without a camera or parts.
    engine::Transform* GetClosestLayer(const std::vector<engine::Ref<engine::Transform>>& allLayers) const;
    // One wrap: the part at the end behind the camera's motion jumps to the leading end.
    void MoveLayers(const std::vector<engine::Ref<engine::Transform>>& allLayers, float translateDistance,
                    std::vector<int>& currentLayerOrder);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The fields of one ring, so the three are handled alike.
    struct Ring {
        std::vector<engine::Ref<engine::Transform>>& parts;
        std::vector<int>& order;
        std::vector<engine::Vector3>& saved;
        engine::Ref<engine::Transform>& currentClosest;
        float length;
        const char* positionsKey;
        const char* orderKey;
    };
    // Sky, middleground, scene: the order of the wraps.
    std::array<Ring, 3> Rings();

    void MeasureRings();
    void RestoreSavedState();
    // The camera moved to x: parallax and wraps.
    void FollowCamera(float cameraX);
    // The camera has come to rest there: its state goes into the world file.
    void Rest(engine::Vector3 cameraPosition);
    void OnExitingGame();

    bool areScenesLoaded_ = false;
};
