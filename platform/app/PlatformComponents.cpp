#include "platform/app/PlatformComponents.h"

#include "platform/render/RenderComponents.h"

namespace engine {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterRenderComponents(registry);
}

}  // namespace engine
