/*
 * Swaps the part's picture around a drag: realSprite goes in before the ghost copies the picture,
 * and dummySprite returns after the drop, whether or not a slot took the part.
 */
#include "crafting/tools/parts/InstrumentPart.h"

#include "core/world/WorldManagerNames.h"
#include "crafting/tools/parts/InSameScene.h"
#include "crafting/tools/parts/InstrumentSnapArea.h"
#include "platform/ui/Image.h"

engine::FieldList<InstrumentPart> InstrumentPart::Fields() {
    return engine::FieldList<InstrumentPart>::Extending(ToolBasicPart::Fields())
        .Add("musicSoundType", &InstrumentPart::musicSoundType)
        .Add("dummySprite", &InstrumentPart::dummySprite)
        .Add("realSprite", &InstrumentPart::realSprite);
}

void InstrumentPart::OnEnable() { scriptInstrumentSnapArea = InSameScene<InstrumentSnapArea>(object()); }

void InstrumentPart::BeforeGhostMade() { basePartImage->sprite = realSprite; }

void InstrumentPart::PlaceIn(ToolPartSnapArea& slot) {
    // Set before the slot's picture changes, so code run by that change already finds the new
    // type.
    if (scriptInstrumentSnapArea) scriptInstrumentSnapArea->SetIntrumentType(musicSoundType);
    const bool isHorn = musicSoundType == WorldManager::InstrumentType::horns;
    slot.ChangeCurrentImage(realSprite, this, isHorn ? realSprite : nullptr);
}

void InstrumentPart::AfterDrop() {
    basePartImage->sprite = dummySprite;
    // The two sprites may differ in size, so the image is sized again for the plain one.
    basePartImage->SetNativeSize();
}
