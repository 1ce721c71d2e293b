#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Template.h"

namespace engine {
class Image;
}

class DecorationPart;
class DecorationPointer;
class FreeStepController;

// The free decoration step of a story-starter workshop, on the base picture. It makes a fixed set
// of stage copies ("Decoration1", "Decoration2", ...) beside its copy template and as many twins
// beside its twin template, and places a free copy where a decoration is dropped. The copy stays
// if, one physics step later, its twin touches "Base" or a placed decoration's twin and no edge.
// At most ten decorations are on the base or waiting for their test; a drop beyond that, or with
// no free copy left, is ignored. Next shows exactly while a decoration is placed.
class DecorationArea : public engine::Component {
public:
    // However many copies there are.
    static constexpr int kMostDecorations = 10;

    int maxNumberOfDecorations = 10;
    engine::Template decorationTemplate;
    engine::Template decorationPointerTemplate;
    engine::Ref<FreeStepController> scriptStorystarterManager;
    engine::Ref<engine::Image> decorationImage;
    // Copies on the base or waiting for their test, in the order they were dropped.
    std::vector<engine::Ref<DecorationPart>> decorations;
    // Free copies: the first is used next, returned ones go to the end.
    std::vector<engine::Ref<DecorationPart>> decorationsPool;
    std::vector<engine::Ref<DecorationPointer>> decorationPointers;

    static engine::FieldList<DecorationArea> Fields();

    void PlaceDecoration(const engine::PointerEventData& releasedFinger, engine::Image& sourceImage);
    // A placed decoration came off: one fewer, its copy free again.
    void RemoveDecorationFromBase(DecorationPart& decoration);

    // For the record: the base picture's sprite, then the placed decorations' in drop order.
    std::vector<engine::SpritePtr> GetDecorationSprites() const;
    // Their places: the base picture's own local position first when asked, then each placed
    // decoration's place on the crafted object, same order.
    std::vector<engine::Vector2> GetDecorationPositions(bool isUsingBaseImage) const;
    std::vector<engine::Image*> GetDecorationImages() const;
    // Every decoration off, pending tests given up: every copy free, the count 0, Next hidden.
    void ClearTheStage();
    int numberOfDecorationsPlaced() const { return numberOfDecorationsPlaced_; }

protected:
    void Awake() override;

private:
    void MakeCopies();
    DecorationPointer* OwnTwinOf(const DecorationPart& copy) const;
    static std::string CheckName(const DecorationPart& copy);
    engine::Routine DecorationCheck(engine::PointerEventData releasedFinger, engine::Ref<engine::Image> sourceImage,
                                    engine::Ref<DecorationPart> copy);
    void AddPlacedDecoration();
    // From the decorations to the end of the free copies, its twin let go.
    void ReturnToPool(DecorationPart& copy);
    std::vector<DecorationPart*> PlacedDecorations() const;

    int numberOfDecorationsPlaced_ = 0;
};
