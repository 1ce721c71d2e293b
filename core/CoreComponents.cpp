#include "core/CoreComponents.h"

#include "core/audio/AudioPlayer.h"
#include "core/audio/SoundClipAssets.h"
#include "core/audio/SoundPooler.h"
#include "core/objects/StandingObject.h"
#include "core/save/ObjectPooler.h"
#include "core/save/SessionManager.h"
#include "core/world/WorldManager.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<SessionManager>("SessionManager");
    registry.Register<ObjectPooler>("ObjectPooler", ObjectPooler::Fields());
    registry.Register<WorldManager>("WorldManager");
    registry.Register<SoundClipAssets>("SoundClipAssets", SoundClipAssets::Fields());
    registry.Register<SoundPooler>("SoundPooler", SoundPooler::Fields());
    registry.Register<AudioPlayer>("AudioPlayer", AudioPlayer::Fields());
    registry.Register<StandingObject>("StandingObject", StandingObject::Fields());
}
