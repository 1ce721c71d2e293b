/*
 * Decides what happens to food dropped on a character, and how it leaves the world once eaten.
 * PlacedOnHotSpot tries the character's own mouth first and falls back to the hands; eating goes
 * through ReturnToStartPosition to RemoveFromTheWorld. There isSpawningFromTool separates crafted
 * food, which is also taken out of the craft store, from house food, which empties its refill
 * point. House food gets that point from SpawnInHouse on a refill or from SetParentPoint at world
 * load.
 */
#include "objects/food/Food.h"

#include "characters/Tuftkin.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "crafting/store/CraftsManager.h"
#include "objects/food/FoodSpawnPoint.h"
#include "objects/food/FoodSpawner.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using Interaction = WorldManager::ObjectInteractionTypes;
}  // namespace

engine::FieldList<Food> Food::Fields() {
    return engine::FieldList<Food>::Extending(CraftedObject::Fields())
        .Add("isSpawningFromTool", &Food::isSpawningFromTool);
}

void Food::Initialize() { mask = engine::LayerMask::GetMask({"Mouth"}); }

void Food::SetCraft(const std::vector<engine::SpritePtr>& foodPartSprites,
                    const std::vector<engine::Vector2>& localPositions, CraftInfoPtr newCraft,
                    CraftSpawnPoint* spawnPoint) {
    // The toppings are ordered relative to the food's own picture; without one they start from 0.
    const int baseOrder = thisSprite ? thisSprite->sortingOrder : 0;
    foodParts.Make(foodPartSprites, localPositions, transform(), true, baseOrder);
    TakeCraft(std::move(newCraft), spawnPoint);
}

bool Food::TouchesMouthOf(const Tuftkin& character) {
    if (!thisCollider) return false;
    engine::ContactFilter2D mouths;
    mouths.SetLayerMask({mask});
    // Lets trigger colliders count as mouths too.
    mouths.useTriggers = true;
    const int found = thisCollider->OverlapCollider(mouths, raycastResults);
    // Only the first found entries belong to this query; later ones may be left from an earlier,
    // larger result.
    for (int index = 0; index < found; ++index)
        if (raycastResults[static_cast<std::size_t>(index)]->GetComponentInParent<Tuftkin>() == &character) return true;
    return false;
}

bool Food::TakenBy(Tuftkin& character, Interaction interaction, bool isFoodToMouth) {
    if (scriptObjectInteraction) scriptObjectInteraction->ChangeInteractionType(interaction);
    return character.HoldObject(*this, isFoodToMouth);
}

bool Food::PlacedOnHotSpot() {
    Tuftkin* character = collidingCharacter.Get();
    // Food still being carried is not placed yet, and without a character in reach there is
    // nothing to decide.
    if (isBeingCarried || !character) return false;
    // Another character's mouth close by does not count; nor does any mouth for food that goes
    // back into the hands it was saved in.
    if (!IsBeingHandedBackAfterLoad() && TouchesMouthOf(*character)) {
        // If the character refuses the bite, the food is neither removed nor tried as held.
        if (!TakenBy(*character, Interaction::eat, true)) return false;
        collidingCharacter = nullptr;
        ReturnToStartPosition();
        return true;
    }
    if (!TakenBy(*character, Interaction::hold, false)) return false;
    // The holder is recorded before caching, so that the stored state can include it.
    isBeingHolded = true;
    currentHolder = character;
    CacheState();
    return true;
}

void Food::ReturnToStartPosition() {
    isBeingHolded = false;
    currentHolder = nullptr;
    CraftsManager* store = CraftsManager::Instance();
    // House food has no record in the store, so only its refill point is told, in
    // RemoveFromTheWorld.
    if (isSpawningFromTool && store) store->RemoveTool(thisCraft(), WorldManager::ToolName::Food);
    RemoveFromTheWorld();
}

void Food::RemoveFromTheWorld() {
    if (isSpawningFromTool) {
        CraftedObject::RemoveFromTheWorld();
        return;
    }
    // The point marks itself empty, caches that and returns this object to its pool, so the steps
    // after it must work on an already returned food.
    if (parentFoodPoint) parentFoodPoint->RemoveFromPoint();
    LeaveWhereItIs();
    // Its place gives a new food; nothing of this one may be stored after it left.
    ForgetCachedState();
}

void Food::SpawnInHouse(FoodSpawnPoint& parentPoint, const std::string& layerName) {
    parentFoodPoint = &parentPoint;
    const FoodSpawner* spawner = parentPoint.scriptFoodSpawner();
    // Without a spawner or its registry the food still keeps its point, layer and state.
    if (DraggablesManager* registry = spawner ? spawner->scriptDraggablesManager.Get() : nullptr)
        registry->BringObjectIn(*this);
    const House* house = GetComponentInParent<House>();
    // Only switches the collider on: behind a closed door it stays as it was.
    if (!house || house->isHouseDoorOpen) EnableCollider(true);
    SetSortingLayerName(layerName);
    CacheState();
}

// Used for food restored at world load, which needs only the link; SpawnInHouse would also change
// its registry and cache it.
void Food::SetParentPoint(FoodSpawnPoint* parentPoint) { parentFoodPoint = parentPoint; }
