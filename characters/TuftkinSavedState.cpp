// A character's saved state, in two stages, and putting it back when the world has loaded: its
// location's registry, its place and layer there, and whether it sits on a place.
#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/StandingAreasManager.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/routine/Routine.h"

namespace {
constexpr const char* kPosition = "_position";
constexpr const char* kLocation = "_locationID";
constexpr const char* kLayer = "_sortingLayer";
constexpr const char* kOnHotSpot = "_isOnHotSpot";
constexpr const char* kReseatRoutine = "WaitForLoadStateToFinish";
}  // namespace

void Tuftkin::CacheCurrentState() {
    const engine::Transform* parent = transform().parent();
    const DraggablesManager* registry = parent ? parent->object().GetComponent<DraggablesManager>() : nullptr;
    if (!registry) return;
    WriteToInstanceFile(Key(kPosition), transform().localPosition());
    WriteToInstanceFile(Key(kLocation), engine::EnumString(registry->area));
    WriteToInstanceFile(Key(kLayer), sortingLayerName);
    WriteToInstanceFile(Key(kOnHotSpot), isPlacedOnHotSpot);
}

void Tuftkin::LoadCurrentCashedState() {
    CopyToObjectFile<engine::Vector3>(Key(kPosition));
    CopyToObjectFile<std::string>(Key(kLocation));
    CopyToObjectFile<std::string>(Key(kLayer));
    CopyToObjectFile<bool>(Key(kOnHotSpot));
}

void Tuftkin::LoadSavedState() {
    const bool hasLocation = SavedKeyExists(kLocation);
    DraggablesManager* registry = nullptr;
    if (hasLocation) {
        WorldManager* world = WorldManager::Instance();
        registry = world ? world->GetDragablesManager(ReadSaved(kLocation, std::string())) : nullptr;
        if (registry) registry->BringObjectIn(*this);
        else engine::Log::Error("Errow when finding draggables manager");
    }
    // A location that is gone leaves the character where the scene put it.
    if (!hasLocation || registry) {
        if (SavedKeyExists(kPosition)) transform().SetLocalPosition(ReadSaved(kPosition, engine::Vector3{}));
        if (SavedKeyExists(kLayer)) TakeLayer(ReadSaved(kLayer, std::string()), true);
    }
    if (SavedKeyExists(kOnHotSpot)) {
        isPlacedOnHotSpot = registry && ReadSaved(kOnHotSpot, false);
        if (isPlacedOnHotSpot) {
            StopRoutine(kReseatRoutine);
            StartRoutine(kReseatRoutine, WaitForLoadStateToFinish());
        } else {
            isStandingOnGround = PlaceOnGroundOfLocation();
        }
    }
    ApplyHouseColliderRule();
    hasLoadedGameData = true;
}

bool Tuftkin::PlaceOnGroundOfLocation() {
    StandingAreasManager* ground = StandingAreasManager::Instance();
    return ground && ground->IsCollidingWithGround(*this, scriptDraggablesManager.Get());
}

// As for props: a character in a closed house takes no touches until the house opens.
void Tuftkin::ApplyHouseColliderRule() {
    const House* house = GetComponentInParent<House>();
    EnableCollider(!house || house->isHouseDoorOpen);
}

engine::Routine Tuftkin::WaitForLoadStateToFinish() {
    co_await engine::physicsStep();
    WorldManager* world = WorldManager::Instance();
    const engine::Transform& body = bodyCollider ? bodyCollider->transform() : transform();
    currentHotSpotInReach = world ? world->GetClosestTuftkinHotSpot(body) : nullptr;
    // Back on its seat as it was left: the seat's one-shot sounds belong to being put there.
    isReseatingAfterLoad = true;
    const bool seated = PlacedOnHotSpot();
    isReseatingAfterLoad = false;
    if (seated) co_return;
    isPlacedOnHotSpot = false;
    isStandingOnGround = PlaceOnGroundOfLocation();
}
