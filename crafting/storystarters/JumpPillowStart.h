#pragma once
#include "crafting/storystarters/Storystarter.h"

class StandingArea;

// The jump pillow: once built, characters put on its area jump there.
class JumpPillowStart : public Storystarter {
public:
    // Set in the scene.
    engine::Ref<StandingArea> jumpArea;

    static engine::FieldList<JumpPillowStart> Fields();

    void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) override;
};
