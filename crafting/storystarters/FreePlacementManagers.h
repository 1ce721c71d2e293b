#pragma once
#include "crafting/storystarters/StorystarterManager.h"

namespace engine {
class EdgeCollider2D;
class PolygonCollider2D;
}  // namespace engine

class DecorationArea;
class HornArea;

// A workshop of a base on a slot, then decorations placed freely on it (balloon, sand sculpture).
// Entering the decorations, the chosen base becomes "Base" in the stage's physics, shaped like its
// sprite, and the stage's edge starts to count. The record is the base sprite and the decorations'
// sprites, with the base picture's place and the decorations' places on the world object.
class DecorationStepsManager : public StorystarterManager {
public:
    engine::Ref<DecorationArea> scriptDecorationArea;
    engine::Ref<engine::EdgeCollider2D> stageEdgeCollider;
    engine::Ref<engine::PolygonCollider2D> baseCollider;

    static engine::FieldList<DecorationStepsManager> Fields();

    void ClearCustomArea() override;

protected:
    void AdvanceToActivePart(int previousPart) override;
    void HandOverRecord(CraftsManager& store) override;
    void PlayDoneSound() override;

    // The kind's hand-over to the store and its done sound.
    virtual void ChangeInStore(CraftsManager& store, std::shared_ptr<CraftInfo> record) = 0;
    virtual const char* DoneSound() const = 0;

private:
    void TakeBaseShape();
};

class BalloonManager : public DecorationStepsManager {
public:
    // Stands where the world balloon's decorations are measured from; it follows the start page.
    engine::Ref<engine::Object> ballonDummy;

    static engine::FieldList<BalloonManager> Fields();

protected:
    void OnEnable() override;
    void ChangeInStore(CraftsManager& store, std::shared_ptr<CraftInfo> record) override;
    const char* DoneSound() const override { return "toolBalloon_button_balloonDone"; }
};

class SandSculptureManager : public DecorationStepsManager {
public:
    engine::Ref<engine::Object> sculptureDummy;

    static engine::FieldList<SandSculptureManager> Fields();

protected:
    void OnEnable() override;
    void ChangeInStore(CraftsManager& store, std::shared_ptr<CraftInfo> record) override;
    const char* DoneSound() const override { return "toolSandSculpture_buttonDone"; }
};

// The microphone's workshop: a base on a slot, then horns placed on the horn area. Only the horns
// are recorded, with their places on the microphone.
class MicrophoneManager : public StorystarterManager {
public:
    engine::Ref<HornArea> scriptHornArea;
    engine::Ref<engine::Object> microphoneDummy;

    static engine::FieldList<MicrophoneManager> Fields();

    void ClearCustomArea() override;

protected:
    void OnEnable() override;
    void AdvanceToActivePart(int previousPart) override;
    void HandOverRecord(CraftsManager& store) override;
    void PlayDoneSound() override;
};
