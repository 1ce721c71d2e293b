#include "platform/app/PlatformServices.h"

#include "platform/app/Engine.h"

namespace engine {

void InstallPlatformServices(Engine& /*engine*/, const PlatformOptions& /*options*/) {
    // Each service is added here, in the order its phase runs within a frame.
}

}  // namespace engine
