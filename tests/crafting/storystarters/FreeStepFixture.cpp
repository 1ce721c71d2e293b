/*
 * Gives the free-step tests a controller and scene parts on top of the parts' fixture. Registering
 * the component makes it loadable from scene text and binds its clear action by name; the
 * controller's scene object and the Clear button then refer to each other only through those
 * names. A tap on the button so ends in ClearCustomArea, which empties the areas of the
 * controller's own scene.
 */
#include "tests/crafting/storystarters/FreeStepFixture.h"

#include "crafting/storystarters/DecorationArea.h"
#include "crafting/storystarters/HornArea.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/tools/parts/InSameScene.h"
#include "platform/render/SpriteDecoding.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/NamedActions.h"

namespace test {

engine::FieldList<FreeStepTestController> FreeStepTestController::Fields() {
    // The action is bound as a side effect of asking for the fields, which happens at registration
    // and so before any scene with the button loads.
    engine::NamedActions::Register<FreeStepTestController>("ClearCustomArea", &FreeStepTestController::ClearCustomArea);
    return engine::FieldList<FreeStepTestController>()
        .Add("storystarterTool", &FreeStepTestController::storystarterTool)
        .Add("nextPartButton", &FreeStepTestController::nextPartButton)
        .Add("partMakingCanvas", &FreeStepTestController::partMakingCanvas);
}

void FreeStepTestController::ToggleNextPartButton(bool isActive) {
    if (nextPartButton) nextPartButton->SetActive(isActive);
}

void FreeStepTestController::ClearCustomArea() {
    // A scene may have one kind of area, both or none; the kind that is not there is skipped.
    if (DecorationArea* decorations = InSameScene<DecorationArea>(object())) decorations->ClearTheStage();
    if (HornArea* horns = InSameScene<HornArea>(object())) horns->ClearTheStage();
}

void FreeStepFixture::SetUp() {
    PartsFixture::SetUp();
    constexpr int kSide = 200;
    auto texture = std::make_shared<engine::Texture>();
    texture->Resize(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from the texel's middle to the picture's middle. The corner texel gives
            // -99.5 both ways, 19800.5 in squares against 10000, so it is clear; the texel at (0,
            // 100) gives 9900.5 and is opaque.
            const float dx = static_cast<float>(x) + 0.5f - kSide / 2.0f, dy = static_cast<float>(y) + 0.5f - kSide / 2.0f;
            std::uint8_t* texel = &texture->rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
            texel[0] = 250, texel[1] = 200, texel[2] = 60;
            texel[3] = dx * dx + dy * dy <= (kSide / 2.0f) * (kSide / 2.0f) ? 255 : 0;
        }
    }
    engine().sprites().Add(engine::MakeSprite("Round", texture));
}

void FreeStepFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    // The base's components are registered too, as the workshop's scene text still uses them.
    PartsFixture::RegisterComponents(registry);
    registry.Register<FreeStepTestController>("FreeStepTestController", FreeStepTestController::Fields());
}

std::string FreeStepFixture::ControllerObject() const {
    return R"({"name": "StoryController", "components": [{"type": "FreeStepTestController", "nextPartButton": "MakingCanvas/Next",
         "partMakingCanvas": "MakingCanvas"}]})";
}

FreeStepTestController& FreeStepFixture::controller() { return Get<FreeStepTestController>("StoryController"); }

std::string FreeStepFixture::ClearButton() {
    return R"({"name": "Clear", "components": [{"type": "RectTransform", "anchoredPosition": [850, 450], "sizeDelta": [100, 100]},
       {"type": "Image"}, {"type": "Button", "onClick": [{"target": "StoryController", "action": "ClearCustomArea"}]}]})";
}

void FreeStepFixture::LoadWorldBehind(const std::string& objects) {
    // `objects` is the inside of a JSON list, comma-separated and without its brackets.
    LoadSceneText("World", R"({"objects": [)" + objects + "]}");
}

}  // namespace test
