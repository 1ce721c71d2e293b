/*
 * Forwards each call to the clock of the engine that is current at that moment; nothing is stored
 * here, so readings follow a change of the current engine.
 */
#include "platform/time/Time.h"

#include "platform/app/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Current().clock().deltaTime(); }
float Time::fixedDeltaTime() { return Engine::Current().clock().fixedDeltaTime(); }
double Time::time() { return Engine::Current().clock().time(); }
double Time::realtimeSinceStartup() { return Engine::Current().clock().realtimeSinceStartup(); }
double Time::RealtimeSince(double earlier) { return Engine::Current().clock().RealtimeSince(earlier); }
std::uint64_t Time::frameCount() { return Engine::Current().clock().frameCount(); }

}  // namespace engine
