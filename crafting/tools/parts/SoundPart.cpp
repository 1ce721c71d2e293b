/*
 * Ties a sound to the length of a drag: it starts once the ghost exists and is faded after the
 * drop, whether or not a slot took the part. The instrument slot's type chooses the event and this
 * part's own order goes with it as a number.
 */
#include "crafting/tools/parts/SoundPart.h"

#include "core/audio/AudioManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/tools/parts/InSameScene.h"
#include "crafting/tools/parts/InstrumentSnapArea.h"
#include "crafting/tools/parts/SoundSnapArea.h"
#include "platform/ui/Image.h"

engine::FieldList<SoundPart> SoundPart::Fields() {
    return engine::FieldList<SoundPart>::Extending(ToolBasicPart::Fields()).Add("musicSoundOrder", &SoundPart::musicSoundOrder);
}

void SoundPart::OnEnable() {
    scriptInstrumentSnapArea = InSameScene<InstrumentSnapArea>(object());
    scriptSoundSnapArea = InSameScene<SoundSnapArea>(object());
}

void SoundPart::AfterGhostMade(engine::Object& /*ghost*/) {
    // Without an instrument slot in the scene the type falls back to horns.
    const WorldManager::InstrumentType type =
        scriptInstrumentSnapArea ? scriptInstrumentSnapArea->instrumentType : WorldManager::InstrumentType::horns;
    // A type named "horns" gives "instrumentTool_horns", so renaming an enum value also changes
    // the event asked for.
    playingEvent_ = "instrumentTool_" + std::string(engine::EnumName(type));
    // At the shelf part, never on the ghost, which goes at the drop.
    AudioManager::PlaySound(playingEvent_, static_cast<int>(musicSoundOrder), &transform());
}

void SoundPart::PlaceIn(ToolPartSnapArea& slot) {
    slot.ChangeCurrentImage(basePartImage->sprite, this, nullptr);
    if (scriptSoundSnapArea) scriptSoundSnapArea->SetIntrumentSound(musicSoundOrder);
}

void SoundPart::AfterDrop() { AudioManager::FadeOutEventSound(playingEvent_, transform()); }
