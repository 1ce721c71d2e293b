#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Template.h"

namespace engine {
class Image;
}

class FreeStepController;
class HornPart;

// The microphone's horn area, on its picture: a horn dropped on a visible part of the picture
// (its alpha hit test) stays there, no physics asked. It makes a fixed set of stage copies, all
// "Horn", beside its template; a drop with every copy placed is ignored. Next shows exactly while a
// horn is placed.
class HornArea : public engine::Component {
public:
    int maxNumberOfHorns = 10;
    engine::Template hornTemplate;
    engine::Ref<FreeStepController> scriptMicrophoneManger;
    engine::Ref<engine::Image> thisImage;
    std::vector<engine::Ref<HornPart>> horns;

    static engine::FieldList<HornArea> Fields();

    void PlaceHornOnMicrophone(const engine::PointerEventData& releasedFinger, const engine::Image& sourceImage);
    // A placed horn came off.
    void RemoveHornFromMicrophone();
    // For the record: the placed horns' sprites and places on the microphone, in copy order.
    std::vector<engine::SpritePtr> GetHornSprites() const;
    std::vector<engine::Vector2> GetHornPositions() const;
    // Every horn off, Next hidden.
    void ClearTheStage();
    int numberOfHornsPlaced() const { return numberOfHornsPlaced_; }

protected:
    void Awake() override;

private:
    void MakeCopies();

    int numberOfHornsPlaced_ = 0;
};
