/*
 * Handles both ends of a horn's journey: the carried horn looks for the horn area under the
 * finger, and the area answers by calling PlaceHorn on one of its own copies. The carried horn
 * passes its picture along, and the copy shows it. Lifting a placed copy goes through RemoveHorn,
 * which also tells the area to lower its count.
 */
#include "crafting/storystarters/HornPart.h"

#include "core/audio/AudioManager.h"
#include "crafting/storystarters/FreeStepController.h"
#include "crafting/storystarters/HornArea.h"
#include "crafting/tools/parts/InSameScene.h"
#include "platform/app/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceHits.h"

namespace {
constexpr const char* kPlaceSound = "toolMicrophone_placeHorn";
}  // namespace

engine::FieldList<HornPart> HornPart::Fields() {
    return engine::FieldList<HornPart>().Add("hornInWorld", &HornPart::hornInWorld);
}

void HornPart::Awake() {
    FreePart::Awake();
    scriptMicrophoneManger = FreeStepController::OfScene(object());
    scriptHornArea = InSameScene<HornArea>(object());
    hornPartImage = GetComponent<engine::Image>();
    // Without a step controller there is no page, and Drop then does nothing.
    m_Raycaster = scriptMicrophoneManger ? scriptMicrophoneManger->craftingCanvas() : nullptr;
}

engine::SpritePtr HornPart::GetSprite() const { return hornPartImage ? hornPartImage->sprite : nullptr; }

void HornPart::Lift() {
    if (isPlaced) RemoveHorn();
}

void HornPart::Drop(const engine::PointerEventData& releasedFinger) {
    if (!m_Raycaster) return;
    const engine::Transform& page = m_Raycaster->transform();
    for (const engine::InterfaceHit& hit : engine::InterfaceElementsAt(object().engine(), releasedFinger.position)) {
        // Elements outside the making page can lie under the same finger, so they are skipped
        // rather than ending the search.
        if (!hit.object->transform().IsChildOf(&page)) continue;
        if (HornArea* area = hit.object->GetComponent<HornArea>()) {
            area->PlaceHornOnMicrophone(releasedFinger, *hornPartImage);
            return;
        }
    }
}

void HornPart::PlaceHorn(const engine::PointerEventData& releasedFinger, const engine::Image& sourceImage) {
    // The horn counts as placed even when the finger's point cannot be found; it then shows its
    // picture but plays no sound.
    isPlaced = true;
    ShowPicture(sourceImage);
    if (!MoveToFinger(releasedFinger, hornInWorld.Get())) return;
    AudioManager::PlayRandomSound(kPlaceSound, &transform());
}

void HornPart::RemoveHorn() {
    isPlaced = false;
    HidePicture();
    // The area lowers its count on this call without checking, so callers test isPlaced before
    // removing a horn.
    if (HornArea* area = scriptHornArea.Get()) area->RemoveHornFromMicrophone();
}
