/*
 * Forwards static polling calls to the TouchInput service of the current engine.
 */
#include "platform/input/Touch.h"

#include "platform/app/Engine.h"
#include "platform/input/TouchInput.h"

namespace engine {

int Input::touchCount() {
    const Engine* engine = Engine::CurrentOrNull();
    const TouchInput* touches = engine ? engine->GetService<TouchInput>() : nullptr;
    return touches ? touches->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    // A count above 0 proves that the engine and its service exist, so the next line needs no null
    // checks.
    if (index < 0 || index >= touchCount()) return {};
    return Engine::CurrentOrNull()->GetService<TouchInput>()->touch(index);
}

}  // namespace engine
