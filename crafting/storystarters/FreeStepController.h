#pragma once
#include "core/world/WorldManager.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

// What the decoration and horn areas of a story-starter workshop ask of the workshop's controller;
// the part-by-part controller provides it.
class FreeStepController : public engine::Component {
public:
    // The one controller of the scene that object belongs to; none when it has none.
    static FreeStepController* OfScene(const engine::Object& inScene);

    // Shows or hides the Next button (with its star at the last step).
    virtual void ToggleNextPartButton(bool isActive) = 0;
    // The story starter the workshop builds: it names the decorations' placing sound.
    virtual WorldManager::StorystarterName GetStorystarterTool() const = 0;
    // The part-making page, whose elements a dropped horn looks for the horn area among.
    virtual engine::Canvas* craftingCanvas() const = 0;
};
