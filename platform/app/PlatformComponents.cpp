/*
 * Fills one component registry with the engine's built-in kinds by calling the register function
 * of each platform module in turn. A new module needs its include and its call here, and the
 * registry must be filled before anything looks these kinds up.
 */
#include "platform/app/PlatformComponents.h"

#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/input/InputComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/text/TextComponents.h"
#include "platform/ui/UiComponents.h"
#include "platform/video/VideoComponents.h"

namespace engine {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
    RegisterTextComponents(registry);
    RegisterAudioComponents(registry);
    RegisterAnimComponents(registry);
    RegisterVideoComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterInputComponents(registry);
}

}  // namespace engine
