#pragma once

namespace engine {

class Object;
class ScriptPlayer;

// A part of the engine that runs at fixed points of the frame (input, physics, tweens, drawing).
// Services run in the order they were added.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // An object is about to be destroyed; drop anything that points into it.
    virtual void ObjectDestroyed(Object& /*object*/) {}
    // The application was paused or resumed (no frames run while it is paused).
    virtual void ApplicationPaused(bool /*paused*/) {}
    // Adds the headless script steps this service understands (touches, screenshots, ...).
    virtual void AddScriptSteps(ScriptPlayer& /*player*/) {}
};

}  // namespace engine
