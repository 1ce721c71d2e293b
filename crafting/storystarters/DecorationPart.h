#pragma once
#include <vector>

#include "crafting/tools/parts/FreePart.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
}  // namespace engine

class DecorationArea;
class DecorationPointer;
class FreeStepController;

// A decoration of a story-starter workshop, on the shelf or as one of the decoration area's stage
// copies. Dropped, it hands its picture to the area, which places a free copy where the finger let
// go; the copy stays if its twin then touches "Base" or a placed decoration's twin and no edge.
// Several decorations can be carried at once, each by its own finger.
class DecorationPart : public FreePart {
public:
    engine::Ref<FreeStepController> scriptStorystarterManager;
    engine::Ref<DecorationArea> scriptDecorationArea;
    engine::Ref<engine::Image> decorationPartImage;
    // The twin while one is attached (always the copy's own).
    engine::Ref<DecorationPointer> decorationPointer;
    bool isConnectedToBase = false;
    // Placed decorations whose twins touch this one's; kept on both sides.
    std::vector<engine::Ref<DecorationPart>> connectedBalloons;

    void SetDecorationPointer(DecorationPointer* twin) { decorationPointer = twin; }
    engine::SpritePtr GetSprite() const;
    engine::Image* GetImage() const { return decorationPartImage.Get(); }
    engine::Vector2 GetLocalPositiion() const { return localPositionToObject; }

    // The copy and its twin go where the finger let go, with the placing sound; nothing moves and
    // nothing sounds where that point cannot be found.
    void PlaceDecoration(const engine::PointerEventData& releasedFinger);
    // Decides from what the twin touches whether the copy stays, and shows it with the source's
    // picture if so.
    bool IsDecoPlaced(const engine::Image& sourceImage);
    // Off the base: decorations attached only through this one stay where they are.
    void RemoveDecoration();

protected:
    void Awake() override;
    engine::Image* PartImage() const override { return decorationPartImage.Get(); }
    void Lift() override;
    void Drop(const engine::PointerEventData& releasedFinger) override;

private:
    void Unlink();
};
