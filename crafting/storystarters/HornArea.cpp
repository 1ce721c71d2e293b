/*
 * Runs the drop area that collects horns for the microphone. Waking finds the step controller,
 * makes the picture's see-through parts ignore hits and fills the horns list with hidden copies of
 * the template. A dropped horn's picture then goes into the first free copy, and a copy that comes
 * off reports back, so the count of placed horns follows both ways. That count switches the Next
 * button as it leaves or returns to zero, while the two getters read the placed copies out for the
 * record.
 */
#include "crafting/storystarters/HornArea.h"

#include <algorithm>
#include <string>

#include "crafting/storystarters/FreeStepController.h"
#include "crafting/storystarters/HornPart.h"
#include "crafting/tools/parts/TemplateCopies.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace {
// With a threshold of 0.1, picture points with a lower alpha let a drop pass through instead of
// landing on the area.
constexpr float kAreaHitAlpha = 0.1f;
constexpr const char* kCopyName = "Horn";
// Far beyond a microphone's horns, so a damaged number cannot ask for endless copies.
constexpr int kMostCopies = 100;
}  // namespace

engine::FieldList<HornArea> HornArea::Fields() {
    return engine::FieldList<HornArea>()
        .Add("maxNumberOfHorns", &HornArea::maxNumberOfHorns)
        .Add("hornTemplate", &HornArea::hornTemplate);
}

void HornArea::Awake() {
    scriptMicrophoneManger = FreeStepController::OfScene(object());
    thisImage = GetComponent<engine::Image>();
    if (thisImage) thisImage->alphaHitTestMinimumThreshold = kAreaHitAlpha;
    MakeCopies();
}

void HornArea::MakeCopies() {
    const TemplateCopies::MakingCopies<HornArea> making;
    // The guard lives until the method returns, so it covers the whole copying loop. A horn area
    // woken inside a template that is being copied stops here, as it would otherwise copy itself
    // again from within each copy.
    if (making.nested()) {
        engine::Log::Error("HornArea on " + object().Path() + " is inside a template of another horn area; it makes no copies");
        return;
    }
    if (!hornTemplate.valid()) {
        engine::Log::Error("HornArea on " + object().Path() + " has no horn template");
        return;
    }
    // Both ends are limited: -3 becomes 0 and makes no copies, 250 becomes 100. The field itself
    // is overwritten, so later readers see the number used.
    if (maxNumberOfHorns < 0 || maxNumberOfHorns > kMostCopies) {
        engine::Log::Warning("HornArea on " + object().Path() + ": " + std::to_string(maxNumberOfHorns) + " copies asked for, " +
                             std::to_string(kMostCopies) + " at most are made");
        maxNumberOfHorns = std::clamp(maxNumberOfHorns, 0, kMostCopies);
    }
    for (int i = 0; i < maxNumberOfHorns; ++i) {
        engine::Object* copy = TemplateCopies::CopyBesideSource(hornTemplate);
        HornPart* horn = copy ? copy->GetComponent<HornPart>() : nullptr;
        // The copies share one template, so if this one has no HornPart the next would not either.
        // The useless copy is destroyed and the loop ends, but the template is still hidden below.
        if (!horn) {
            engine::Log::Error("HornArea on " + object().Path() + ": its template lacks a HornPart");
            if (copy) object().engine().Destroy(copy);
            break;
        }
        copy->SetName(kCopyName);
        // A free copy is hidden until a horn is placed in it.
        if (engine::Image* image = horn->hornPartImage.Get()) image->SetEnabled(false);
        horns.emplace_back(horn);
    }
    TemplateCopies::HideSource(hornTemplate);
}

void HornArea::PlaceHornOnMicrophone(const engine::PointerEventData& releasedFinger, const engine::Image& sourceImage) {
    for (const engine::Ref<HornPart>& horn : horns) {
        // The first free copy in list order is taken, so a slot freed by a removed horn is filled
        // again before later ones.
        if (!horn || horn->isPlaced) continue;
        horn->PlaceHorn(releasedFinger, sourceImage);
        // The count is raised before the test, so Next is switched on at the step from 0 to 1 and
        // left alone from 1 to 2.
        if (++numberOfHornsPlaced_ == 1 && scriptMicrophoneManger) scriptMicrophoneManger->ToggleNextPartButton(true);
        return;
    }
}

void HornArea::RemoveHornFromMicrophone() {
    // Relies on one call for each horn that was placed. Going from 2 to 1 keeps Next, going from 1
    // to 0 hides it.
    if (--numberOfHornsPlaced_ == 0 && scriptMicrophoneManger) scriptMicrophoneManger->ToggleNextPartButton(false);
}

std::vector<engine::SpritePtr> HornArea::GetHornSprites() const {
    std::vector<engine::SpritePtr> sprites;
    // Uses the same filter and order as GetHornPositions, so entry 2 of one list belongs to entry
    // 2 of the other.
    for (const engine::Ref<HornPart>& horn : horns)
        if (horn && horn->isPlaced) sprites.push_back(horn->GetSprite());
    return sprites;
}

std::vector<engine::Vector2> HornArea::GetHornPositions() const {
    std::vector<engine::Vector2> positions;
    for (const engine::Ref<HornPart>& horn : horns)
        if (horn && horn->isPlaced) positions.push_back(horn->GetLocalPositiion());
    return positions;
}

void HornArea::ClearTheStage() {
    // RemoveHorn calls back into RemoveHornFromMicrophone, which lowers the count and hides Next
    // with the last horn. The list keeps its copies, so looping over it here is sound.
    for (const engine::Ref<HornPart>& horn : horns)
        if (horn && horn->isPlaced) horn->RemoveHorn();
}
