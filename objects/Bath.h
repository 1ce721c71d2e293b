#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class Tuftkin;

// The bath with its shower tap; its animator shows whether a character is in it.
class Bath : public engine::Component {
public:
    engine::Ref<Tuftkin> showeringTuftkin;

    // Called by the bath's place when a character is put in (true, that character) or taken out
    // (false, none); the character in it is shown bathing.
    void ToggleShoweringTuftkin(bool isTuftkinIn, Tuftkin* currentTuftkin);
};
