// Where a prop is, saved in two stages, and put back when the world has loaded: in a character's
// hands, in a basket, or at a place under a location's registry.
#include <array>

#include "characters/Tuftkin.h"
#include "core/objects/Basket.h"
#include "core/objects/MovableObject.h"
#include "core/objects/SwitchObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/StandingArea.h"
#include "core/world/StandingAreasManager.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr const char* kInWater = "_isObjectInWater";
constexpr const char* kInHouse = "_isObjectInHouse";
constexpr const char* kHeld = "_isBeingHolded";
constexpr const char* kCarried = "_isBeingCarried";
constexpr const char* kHeldBy = "_HoldedBy_";
constexpr const char* kCarriedBy = "_CarriedBy_";
constexpr const char* kPosition = "_position";
constexpr const char* kLocation = "_locationID";
constexpr const char* kLayer = "_sortingLayer";

constexpr std::array kFlags{kInWater, kInHouse, kHeld, kCarried};
constexpr std::array kTexts{kHeldBy, kCarriedBy};

constexpr const char* kHandOverRoutine = "WaitToPlaceInHands";
constexpr float kSunkAlpha = 0.5f;
constexpr float kSunkFadeSeconds = 0.1f;
}  // namespace

void MovableObject::CacheCurrentState() {
    WriteToInstanceFile(Key(kInWater), isObjectInWater);
    WriteToInstanceFile(Key(kInHouse), isObjectInHouse);
    WriteToInstanceFile(Key(kHeld), isBeingHolded);
    if (savesCarriedState) WriteToInstanceFile(Key(kCarried), isBeingCarried);
    if (isBeingHolded && currentHolder) {
        WriteToInstanceFile(Key(kHeldBy), currentHolder->name());
        return;
    }
    if (savesCarriedState && isBeingCarried && parentBasket) {
        WriteToInstanceFile(Key(kCarriedBy), parentBasket->name());
        return;
    }
    const engine::Transform* parent = transform().parent();
    const DraggablesManager* registry = parent ? parent->object().GetComponent<DraggablesManager>() : nullptr;
    if (!registry) return;
    // In water the place saved is the surface: the load lowers a sinking prop by its whole depth.
    engine::Vector3 place = transform().localPosition();
    if (isObjectInWater) place.y -= currentWaterFall;
    WriteToInstanceFile(Key(kPosition), place);
    WriteToInstanceFile(Key(kLocation), std::string(engine::EnumName(registry->area)));
    WriteToInstanceFile(Key(kLayer), sortingLayerName);
}

void MovableObject::LoadCurrentCashedState() {
    engine::Log::Editor("[EDITOR] Loading cached movable object state: " + name() +
                        std::to_string(object().GetInstanceID()));
    for (const char* flag : kFlags)
        if (savesCarriedState || flag != kCarried) CopyToObjectFile<bool>(Key(flag));
    for (const char* text : kTexts)
        if (savesCarriedState || text != kCarriedBy) CopyToObjectFile<std::string>(Key(text));
    CopyToObjectFile<engine::Vector3>(Key(kPosition));
    CopyToObjectFile<std::string>(Key(kLocation));
    CopyToObjectFile<std::string>(Key(kLayer));
}

void MovableObject::LoadSavedState() {
    const bool sceneInWater = isObjectInWater;
    const bool sceneInHouse = isObjectInHouse;
    isObjectInWater = ReadSaved(kInWater, isObjectInWater);
    isObjectInHouse = ReadSaved(kInHouse, isObjectInHouse);
    if (!LoadPlace()) {
        // It stays where the scene has it, so the scene says whether that is in water or a house.
        isObjectInWater = sceneInWater;
        isObjectInHouse = sceneInHouse;
    }
    ApplyHouseColliderRule();
    LoadSpecificObject();
    hasLoadedGameData = true;
}

bool MovableObject::LoadPlace() {
    if (ReadSaved(kHeld, isBeingHolded)) {
        WorldManager* world = WorldManager::Instance();
        Tuftkin* holder = world ? world->GetTuftkins(ReadSaved(kHeldBy, std::string())) : nullptr;
        if (holder) LoadIntoHands(*holder);
        return holder != nullptr;
    }
    if (savesCarriedState && ReadSaved(kCarried, isBeingCarried))
        return LoadIntoBasket(ReadSaved(kCarriedBy, std::string()));
    return LoadAtLocation();
}

void MovableObject::LoadIntoHands(Tuftkin& holder) {
    currentHolder = &holder;
    isBeingHolded = true;
    // In the hands it belongs to no location until the character takes it.
    LeaveDraggablesManager();
    if (scriptObjectInteraction) holder.PlaceObjectInHands(*scriptObjectInteraction);
    if (switchesColliderOnInHandsAtLoad) EnableCollider(true);
    collidingCharacter = &holder;
    StopRoutine(kHandOverRoutine);
    StartRoutine(kHandOverRoutine, WaitToPlaceInHands(&holder));
}

engine::Routine MovableObject::WaitToPlaceInHands(engine::Ref<Tuftkin> holderTuftkin) {
    while (holderTuftkin && !holderTuftkin->HasLoadedGameData()) co_await engine::nextFrame();
    if (!holderTuftkin) co_return;
    // The character's answer decides: the flag set while waiting is not the answer.
    isBeingHolded = false;
    isBeingHandedBackAfterLoad = true;
    const bool isTaken = PlacedOnHotSpot();
    isBeingHandedBackAfterLoad = false;
    if (isTaken) co_return;
    engine::Log::Error("Cant place object on Tufftkin");
    currentHolder = nullptr;
    collidingCharacter = nullptr;
    CheckIfIsStanding();
}

bool MovableObject::LoadIntoBasket(const std::string& basketName) {
    WorldManager* world = WorldManager::Instance();
    parentBasket = world ? world->GetBasket(basketName) : nullptr;
    if (PlacedOnCarrier()) return true;
    engine::Log::Error("Error loading carrried object in Basket " + name());
    return false;
}

bool MovableObject::LoadAtLocation() {
    if (SavedKeyExists(kLocation)) {
        WorldManager* world = WorldManager::Instance();
        DraggablesManager* registry = world ? world->GetDragablesManager(ReadSaved(kLocation, std::string())) : nullptr;
        // A place under a registry that is gone means nothing here.
        if (!registry) return false;
        if (joinsSavedLocationWithNotice) {
            registry->BringObjectIn(*this);
        } else {
            transform().SetParent(&registry->transform(), true);
            registry->Register(*this);
        }
    }
    if (SavedKeyExists(kPosition)) transform().SetLocalPosition(ReadSaved(kPosition, engine::Vector3{}));
    if (SavedKeyExists(kLayer)) SetSortingLayerName(ReadSaved(kLayer, std::string()));
    if (!isObjectInWater) return true;
    if (isFloatingOnWater) FloatingOnWater();
    else if (IsOverStraightWater()) ShowSunkAtOnce();
    else StayAtSurface();
    return true;
}

void MovableObject::StayAtSurface() {
    hasReachedBottom = true;
    isFallingInWater = false;
    currentWaterFall = 0;
}

// Sloping water is too shallow to sink in; without a known area the water counts as deep.
bool MovableObject::IsOverStraightWater() {
    StandingAreasManager* ground = StandingAreasManager::Instance();
    const StandingArea* area = ground ? ground->AreaHoldingMostPoints(*this) : nullptr;
    return !area || area->type() != StandingAreasManager::StandAreaType::Water ||
           area->tuftkinOrientation() == WorldManager::InteractionOrientations::straight;
}

// As a finished sink: at its depth below the saved surface, faded, drawn on "Lake".
void MovableObject::ShowSunkAtOnce() {
    hasReachedBottom = true;
    isFallingInWater = false;
    if (thisSprite) engine::Tweens::Fade(*thisSprite, kSunkAlpha, kSunkFadeSeconds);
    transform().SetPosition(transform().position() + engine::Vector3{0, waterFallAmount, 0});
    currentWaterFall = waterFallAmount;
    SetSortingLayerName("Lake");
}

void MovableObject::ApplyHouseColliderRule() {
    const House* house = GetComponentInParent<House>();
    const bool behindFacade = isObjectInHouse && house && !house->isHouseDoorOpen;
    // The switches below it (a lamp's) take touches unless a closed house hides it, wherever it was before.
    for (SwitchObject* fixture : object().GetComponentsInChildren<SwitchObject>(true))
        if (&fixture->object() != &object()) fixture->EnableCollider(!behindFacade);
    if (isObjectInHouse && house) {
        EnableCollider(house->isHouseDoorOpen);
        return;
    }
    if (!isObjectInHouse && thisCollider && !thisCollider->enabled() && !isHotSpot) EnableCollider(true);
}
