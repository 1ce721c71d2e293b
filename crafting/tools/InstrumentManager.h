#pragma once
#include "crafting/tools/ToolStepsManager.h"

class InstrumentSnapArea;
class SoundSnapArea;

// The instrument workshop: a form, a type (horns, strings or rattles) and a sound, each dropped
// into its slot. A horn stands behind the form, so for horns the record takes its type picture
// from the horn's image holder instead of the usual one.
class InstrumentManager : public ToolStepsManager {
public:
    enum class CurrentPart { Form, Type, Sound };

    engine::Ref<engine::Object> FormItems;
    engine::Ref<engine::Object> TypeItems;
    engine::Ref<engine::Object> SoundItems;
    // The type slot and the sound slot.
    engine::Ref<InstrumentSnapArea> scriptInstrumentSnapArea;
    engine::Ref<SoundSnapArea> scriptSoundSnapArea;
    engine::Ref<engine::Image> defaultImageHolder;
    engine::Ref<engine::Image> hornImageHolder;

    InstrumentManager();
    static engine::FieldList<InstrumentManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }
    bool areImagesReordered() const { return areImagesReordered_; }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    std::string PlacementSound() const override;
    void BeforeNextStep(int step) override;
    void ClearKindStage() override;
    CraftInfoPtr SetSpecificCraft() override;

private:
    WorldManager::InstrumentType chosenType() const;
    WorldManager::SoundOrder chosenOrder() const;
    // Entry 1 of baseSprites, the type image, becomes the holder.
    void UseTypeImage(const engine::Ref<engine::Image>& holder, bool isReordered);

    bool areImagesReordered_ = false;
};
