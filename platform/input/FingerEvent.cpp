/*
 * Passes a driver's finger event to the engine's touch service, which queues it.
 */
#include "platform/input/FingerEvent.h"

#include "platform/app/Engine.h"
#include "platform/input/TouchInput.h"

namespace engine {

void QueueFingerEvent(Engine& engine, const FingerEvent& event) {
    if (auto* touches = engine.GetService<TouchInput>()) touches->Queue(event);
}

}  // namespace engine
