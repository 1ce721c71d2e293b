#pragma once
#include "crafting/tools/parts/FreePart.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Canvas;
class Image;
class Transform;
}  // namespace engine

class FreeStepController;
class HornArea;

// A horn of the microphone workshop, on the shelf or as one of the horn area's stage copies.
// Dropped, it looks among the making page's elements under the finger, front first, for the horn
// area, whose picture takes it only where it is visible; dropped anywhere else it is gone,
// silently. Several horns can be carried at once, each by its own finger.
class HornPart : public FreePart {
public:
    // Set in the scene, the same for every copy: the point on the world's microphone that a
    // placed horn's place is measured by.
    engine::Ref<engine::Transform> hornInWorld;
    engine::Ref<FreeStepController> scriptMicrophoneManger;
    engine::Ref<HornArea> scriptHornArea;
    engine::Ref<engine::Image> hornPartImage;
    // The making page, whose elements a drop is looked up among.
    engine::Ref<engine::Canvas> m_Raycaster;

    static engine::FieldList<HornPart> Fields();

    // Placed, showing the source's picture; it goes where the finger let go, with the placing
    // sound, unless that point cannot be found.
    void PlaceHorn(const engine::PointerEventData& releasedFinger, const engine::Image& sourceImage);
    void RemoveHorn();
    engine::SpritePtr GetSprite() const;
    engine::Vector2 GetLocalPositiion() const { return localPositionToObject; }

protected:
    void Awake() override;
    engine::Image* PartImage() const override { return hornPartImage.Get(); }
    void Lift() override;
    void Drop(const engine::PointerEventData& releasedFinger) override;
};
