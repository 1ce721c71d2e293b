/*
 * Draws one saved craft from its record and passes a delete click on to the scene's controller.
 * SetupCraftImage pairs the record's sprite names with baseParts by index, and ShowPart looks each
 * name up in the store under the controller's craftName. The controller is therefore needed for
 * drawing as well as for deleting; without it the part images are switched off.
 */
#include "crafting/tools/ToolTile.h"

#include "crafting/store/CraftsManager.h"
#include "crafting/tools/ToolManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/NamedActions.h"

engine::FieldList<ToolTile> ToolTile::Fields() {
    engine::NamedActions::Register<ToolTile>("DeleteCraftImage", &ToolTile::DeleteCraftImage);
    return engine::FieldList<ToolTile>().Add("stageImage", &ToolTile::stageImage).Add("baseParts", &ToolTile::baseParts);
}

void ToolTile::Awake() { scriptToolManager = ToolManager::OfScene(object()); }

ToolManager* ToolTile::controller() {
    // A copy made while its scene is still being built finds the controller at its first use.
    if (!scriptToolManager) scriptToolManager = ToolManager::OfScene(object());
    return scriptToolManager;
}

void ToolTile::SetupCraftImage(const CraftInfoPtr& record) {
    isEmpty_ = false;
    craftData = record;
    const std::vector<std::string> none;
    // With four base parts and two names, parts 2 and 3 get an empty name and are switched off; a
    // null record switches off all of them. Names past the last base part are not drawn here.
    const std::vector<std::string>& names = record && record->partsSprites ? *record->partsSprites : none;
    for (std::size_t i = 0; i < baseParts.size(); ++i) {
        if (!baseParts[i]) continue;
        ShowPart(*baseParts[i], i < names.size() ? names[i] : std::string());
    }
    if (stageImage) stageImage->SetActive(true);
}

void ToolTile::Deactivate() {
    isEmpty_ = true;
    craftData.reset();
    // Only the stage is hidden; the part images keep their sprites until the next SetupCraftImage.
    if (stageImage) stageImage->SetActive(false);
}

void ToolTile::DeleteCraftImage() {
    if (ToolManager* manager = controller()) manager->RemoveTile(this, craftData, true);
}

void ToolTile::ShowPart(engine::Image& image, const std::string& spriteName) {
    image.sprite = spriteName.empty() ? nullptr : PartSprite(spriteName);
    // Without its sprite an image would draw a plain rectangle of its colour.
    image.SetEnabled(image.sprite != nullptr);
    if (image.sprite) image.SetNativeSize();
}

engine::SpritePtr ToolTile::PartSprite(const std::string& spriteName) {
    const CraftsManager* store = CraftsManager::Instance();
    ToolManager* manager = controller();
    if (!store || !manager) return nullptr;
    return store->GetCraftSpriteByName(manager->craftName, spriteName);
}
