/*
 * Divides the display between two images: a replacement sprite goes to hornBehindImage while the
 * stage image turns transparent, and a null replacement reverses both.
 */
#include "crafting/tools/parts/InstrumentSnapArea.h"

#include "platform/ui/Image.h"

namespace {
constexpr engine::Color kClear{1, 1, 1, 0};
constexpr engine::Color kOpaque{1, 1, 1, 1};
}  // namespace

engine::FieldList<InstrumentSnapArea> InstrumentSnapArea::Fields() {
    return engine::FieldList<InstrumentSnapArea>().Add("hornBehindImage", &InstrumentSnapArea::hornBehindImage);
}

void InstrumentSnapArea::ShowReplacement(const engine::SpritePtr& replacementSprite) {
    const bool isHorn = replacementSprite != nullptr;
    // Only the colour changes, so the stage image stays enabled and keeps its sprite while the
    // horn shows.
    if (stagePartImage) stagePartImage->color = isHorn ? kClear : kOpaque;
    if (isHorn && hornBehindImage) ShowResized(*hornBehindImage, replacementSprite);
    if (!isHorn) Hide(hornBehindImage);
}

void InstrumentSnapArea::WhenPickedFromStage() {
    // Other types leave hornBehindImage alone here.
    if (instrumentType == WorldManager::InstrumentType::horns) Hide(hornBehindImage);
}

void InstrumentSnapArea::ClearTheStage() {
    ToolPartSnapArea::ClearTheStage();
    Hide(hornBehindImage);
}
