/*
 * Creates the platform's services and hands them to the engine, which owns them from then on. Call
 * it once per engine, because a second call would add another set that also runs each frame.
 */
#include "platform/app/PlatformServices.h"

#include "platform/anim/AnimationAssets.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderService.h"
#include "platform/tween/Tweener.h"

namespace engine {

void InstallPlatformServices(Engine& engine, const PlatformOptions& options) {
    // Each service is added here, in the order its phase runs within a frame.
    engine.AddService(std::make_unique<TouchInput>(engine));
    engine.AddService(std::make_unique<AnimationAssets>(engine.config().assetFolder / "anim"));
    engine.AddService(std::make_unique<PhysicsWorld>(engine));
    engine.AddService(std::make_unique<Tweener>());
    engine.AddService(std::make_unique<RenderService>(engine));
    // The headless option is passed on to the sound system alone.
    engine.AddService(std::make_unique<AudioSystem>(engine.config().assetFolder / "sounds", options.headless));
}

}  // namespace engine
