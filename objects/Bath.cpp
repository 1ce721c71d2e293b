/*
 * Records who is showering and passes the occupied flag to the animator on the same object, if it
 * has one.
 */
#include "objects/Bath.h"

#include "characters/Tuftkin.h"
#include "platform/anim/Animator.h"

namespace {
constexpr const char* kInBathFlag = "isTuftkinIn";
}  // namespace

void Bath::ToggleShoweringTuftkin(bool isTuftkinIn, Tuftkin* currentTuftkin) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kInBathFlag, isTuftkinIn);
    showeringTuftkin = currentTuftkin;
}
