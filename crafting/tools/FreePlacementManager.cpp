/*
 * Links the chosen slot part on the page to its physics shape in the world, for workshops that end
 * in free placement. Start() aligns the holder, PrepareFreeStep() gives the base collider the
 * chosen sprite's outline and switches both colliders on, SetSpecificCraft() gathers the placed
 * parts, and ClearKindStage() empties the stage and switches the colliders off again.
 */
#include "crafting/tools/FreePlacementManager.h"

#include "crafting/tools/parts/BaseSnapArea.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

void FreePlacementManager::Start() {
    engine::Transform* holder = worldSideHolder();
    if (holder && startPageCanvas) holder->SetPosition(startPageCanvas->transform().position());
}

void FreePlacementManager::PrepareFreeStep() {
    const engine::Image* chosen = currentSnapArea ? currentSnapArea->stagePartImage.Get() : nullptr;
    // Leaves before ToggleWorldSide(), so without a chosen sprite the colliders are not switched
    // on with an outline from an earlier craft.
    if (!baseCollider || !chosen || !chosen->sprite) return;
    if (auto* picture = baseCollider->GetComponent<engine::SpriteRenderer>()) picture->sprite = chosen->sprite;
    baseCollider->SetPathsFromSprite(*chosen->sprite);
    ToggleWorldSide(true);
}

void FreePlacementManager::ClearKindStage() {
    if (scriptBaseSnapArea) scriptBaseSnapArea->ClearTheStage();
    // The next craft's base takes its shape anew when its free step starts.
    ToggleWorldSide(false);
}

void FreePlacementManager::ToggleWorldSide(bool isOn) {
    if (baseCollider) baseCollider->SetEnabled(isOn);
    if (stageEdgeCollider) stageEdgeCollider->SetEnabled(isOn);
}

// Without a snap area the record still gets the fixed parts' sprites, with empty lists for the
// placed ones.
CraftInfoPtr FreePlacementManager::SetSpecificCraft() {
    std::vector<const engine::Image*> placed;
    std::vector<engine::Vector2> gamePositions;
    if (scriptBaseSnapArea) {
        for (const engine::Image* image : scriptBaseSnapArea->GetToolPartImages()) placed.push_back(image);
        gamePositions = scriptBaseSnapArea->GetToolPartPositions();
    }
    return std::make_shared<CraftInfo>(GetBaseSprites(), placed, std::move(gamePositions));
}
