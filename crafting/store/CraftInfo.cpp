/*
 * Turns the images and sprites of a finished craft into plain data: sprite names and positions
 * that hold no reference to the interface. Each constructor fills the lists its kind of craft
 * needs and leaves the others unset. Missing images and sprites still produce an entry, which
 * keeps names and positions in step.
 */
#include "crafting/store/CraftInfo.h"

#include <utility>

#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A missing sprite gives an empty name instead of being dropped, so later entries keep their
// index.
std::string SpriteName(const engine::SpritePtr& sprite) { return sprite ? sprite->name : std::string(); }

std::string SpriteName(const engine::Image* image) { return image ? SpriteName(image->sprite) : std::string(); }

// An interface element's local position is its pivot point from its parent's pivot point; the
// rectangles decide where it is, not its object's own position.
engine::Vector2 LocalPosition(const engine::Image& image) {
    const engine::RectTransform* rect = image.GetComponent<engine::RectTransform>();
    const engine::Transform* parent = image.transform().parent();
    const engine::RectTransform* parentRect = parent ? parent->object().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parentRect) {
        const engine::Vector3 local = image.transform().localPosition();
        return {local.x, local.y};
    }
    const engine::Rect own = rect->CanvasRect();
    const engine::Rect outer = parentRect->CanvasRect();
    // For example, an own x of 110, width 40 and pivot 0.5 put the pivot at 130; a parent x of
    // 100, width 200 and pivot 0.5 put its pivot at 200, so the local x is -70.
    return {own.x + rect->pivot.x * own.width - (outer.x + parentRect->pivot.x * outer.width),
            own.y + rect->pivot.y * own.height - (outer.y + parentRect->pivot.y * outer.height)};
}

engine::Vector2 AnchoredPosition(const engine::Image* image) {
    const engine::RectTransform* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition : engine::Vector2{};
}

}  // namespace

// The lists start as empty vectors and not unset, so they can be appended to and are present even
// when there are no images.
CraftInfo::CraftInfo(const std::vector<const engine::Image*>& images)
    : partsSprites(std::vector<std::string>{}), partsUIPositions(std::vector<engine::Vector2>{}) {
    for (const engine::Image* image : images) {
        partsSprites->push_back(SpriteName(image));
        partsUIPositions->push_back(image ? LocalPosition(*image) : engine::Vector2{});
    }
}

CraftInfo::CraftInfo(const std::vector<engine::SpritePtr>& sprites, std::vector<engine::Vector2> gamePositions)
    : partsSprites(std::vector<std::string>{}), partsGamePositions(std::move(gamePositions)) {
    for (const engine::SpritePtr& sprite : sprites) partsSprites->push_back(SpriteName(sprite));
}

// Positions cover the placed images only. With two fixed sprites and three placed images there are
// five names but three interface positions, and position 0 belongs to name 2.
CraftInfo::CraftInfo(const std::vector<engine::SpritePtr>& fixedSprites,
                     const std::vector<const engine::Image*>& placedImages, std::vector<engine::Vector2> gamePositions)
    : CraftInfo(fixedSprites, std::move(gamePositions)) {
    partsUIPositions.emplace();
    for (const engine::Image* image : placedImages) {
        partsSprites->push_back(SpriteName(image));
        partsUIPositions->push_back(AnchoredPosition(image));
    }
}

InstrumentInfo::InstrumentInfo(const std::vector<const engine::Image*>& images, WorldManager::InstrumentType type,
                               WorldManager::SoundOrder order)
    : CraftInfo(images), type(type), order(order) {}
