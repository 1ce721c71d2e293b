#include "core/world/WorldManager.h"

#include "platform/app/Engine.h"

namespace {
constexpr const char* kWorldScene = "World";
constexpr const char* kMicrophone = "Microphone";
}  // namespace

void WorldManager::Awake() { ClaimInstance(this); }

void WorldManager::OnEnable() {
    // A workshop scene has an object of the same name; only the world's own counts.
    engine::Scene* world = object().engine().scenes().GetSceneByName(kWorldScene);
    engine::Object* found = world ? world->FindObject(kMicrophone) : nullptr;
    microphone_ = found ? &found->transform() : nullptr;
}
