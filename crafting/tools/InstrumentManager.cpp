/*
 * Runs the instrument's three slot steps and keeps the type picture in line with the chosen type.
 * BeforeNextStep() points entry 1 of baseSprites at the horn's holder or the usual one, and
 * SetSpecificCraft() later takes the base images for the record, so the swap must come before the
 * record is made. ClearKindStage() undoes it for the next craft.
 */
#include "crafting/tools/InstrumentManager.h"

#include "core/world/WorldManagerNames.h"
#include "crafting/tools/parts/InstrumentSnapArea.h"
#include "crafting/tools/parts/SoundSnapArea.h"
#include "platform/ui/Image.h"

namespace {
using Type = WorldManager::InstrumentType;
constexpr std::size_t kTypeImage = 1;

std::string TypeSound(Type type) {
    switch (type) {
    case Type::horns: return "instrumentTool_ReleaseHorn";
    case Type::strings: return "instrumentTool_ReleaseString";
    case Type::rattles: return "instrumentTool_ReleaseRattle";
    }
    return {};
}
}  // namespace

InstrumentManager::InstrumentManager()
    : ToolStepsManager(WorldManager::ToolName::Instrument, {"instrumentTool_ReleaseBase", "", ""}, "plantDoneButton") {}

engine::FieldList<InstrumentManager> InstrumentManager::Fields() {
    return engine::FieldList<InstrumentManager>::Extending(ToolManager::Fields())
        .Add("FormItems", &InstrumentManager::FormItems)
        .Add("TypeItems", &InstrumentManager::TypeItems)
        .Add("SoundItems", &InstrumentManager::SoundItems)
        .Add("scriptInstrumentSnapArea", &InstrumentManager::scriptInstrumentSnapArea)
        .Add("scriptSoundSnapArea", &InstrumentManager::scriptSoundSnapArea)
        .Add("defaultImageHolder", &InstrumentManager::defaultImageHolder)
        .Add("hornImageHolder", &InstrumentManager::hornImageHolder);
}

std::vector<engine::Object*> InstrumentManager::StepGroups() const {
    return {FormItems.Get(), TypeItems.Get(), SoundItems.Get()};
}

// Only the type step's sound depends on the piece: strings give instrumentTool_ReleaseString, for
// example. The other steps fall back to the base class.
std::string InstrumentManager::PlacementSound() const {
    if (activeStep() == CurrentPart::Type) return TypeSound(chosenType());
    return ToolStepsManager::PlacementSound();
}

void InstrumentManager::BeforeNextStep(int step) {
    if (static_cast<CurrentPart>(step) != CurrentPart::Type) return;
    // Swaps only when the flag disagrees with the choice: horns set it, a second horn changes
    // nothing, and strings chosen after a horn bring the default holder back.
    const bool isHorn = chosenType() == Type::horns;
    if (isHorn && !areImagesReordered_) UseTypeImage(hornImageHolder, true);
    else if (!isHorn && areImagesReordered_) UseTypeImage(defaultImageHolder, false);
}

void InstrumentManager::ClearKindStage() {
    if (areImagesReordered_) UseTypeImage(defaultImageHolder, false);
}

// The entry and the flag are changed together here, since the callers decide from the flag alone
// whether a swap is due.
void InstrumentManager::UseTypeImage(const engine::Ref<engine::Image>& holder, bool isReordered) {
    if (baseSprites.size() > kTypeImage) baseSprites[kTypeImage] = holder;
    areImagesReordered_ = isReordered;
}

CraftInfoPtr InstrumentManager::SetSpecificCraft() {
    return std::make_shared<InstrumentInfo>(BaseSpriteImages(), chosenType(), chosenOrder());
}

// A missing type slot reads as horns, so BeforeNextStep() would then pick the horn's holder.
WorldManager::InstrumentType InstrumentManager::chosenType() const {
    return scriptInstrumentSnapArea ? scriptInstrumentSnapArea->instrumentType : Type::horns;
}

WorldManager::SoundOrder InstrumentManager::chosenOrder() const {
    return scriptSoundSnapArea ? scriptSoundSnapArea->instrumentSoundIndex : WorldManager::SoundOrder::first;
}
