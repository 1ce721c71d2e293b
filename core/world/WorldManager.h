#pragma once
#include "platform/core/Ref.h"
#include "platform/event/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Transform.h"

class DraggableObject;
class DraggablesManager;

// The single manager of the scene "World". Its six static events are how the subsystems tell each
// other about loading, pausing, leaving, dragging, swiping and objects entering areas; being
// static, their handler lists outlive a reload of the world.
class WorldManager : public engine::Component, public engine::SingleInstance<WorldManager> {
public:
    using Notification = engine::Event<>;
    using Interaction = engine::Event<bool>;
    using Dragging = engine::Event<bool, DraggableObject*>;
    using AreaChange = engine::Event<DraggablesManager*, DraggableObject*>;

    static inline Notification allDataLoaded;
    static inline Notification exitingGameEvent;
    static inline Interaction gamePaused;
    static inline Dragging draggingObjectEvent;
    static inline Interaction objectSwipeInteraction;
    static inline AreaChange addedObjectToArea;

    static WorldManager* Instance() { return SingleInstance::Instance(); }

    // The world's listening point, the object named "Microphone" of the scene "World".
    engine::Transform* microphone() const { return microphone_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Transform> microphone_;
};
