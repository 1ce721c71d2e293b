#include "objects/Bath.h"

#include "characters/Tuftkin.h"
#include "platform/anim/Animator.h"

namespace {
constexpr const char* kInBathFlag = "isTuftkinIn";
}  // namespace

void Bath::ToggleShoweringTuftkin(bool isTuftkinIn, Tuftkin* currentTuftkin) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kInBathFlag, isTuftkinIn);
    showeringTuftkin = currentTuftkin;
    // The tap is not fitted yet, so the shower is off for whoever gets in.
    if (currentTuftkin) currentTuftkin->Bath(false);
}
