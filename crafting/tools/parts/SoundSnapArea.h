#pragma once
#include "core/world/WorldManager.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"

// The instrument's sound slot: it keeps the sound order of the part placed in it.
class SoundSnapArea : public ToolPartSnapArea {
public:
    WorldManager::SoundOrder instrumentSoundIndex = WorldManager::SoundOrder::first;

    void SetIntrumentSound(WorldManager::SoundOrder order) { instrumentSoundIndex = order; }
};
