/*
 * Brings the bath into the world once the craft store says it is built. The first time, whatever
 * overlaps the old ground area is made to test its standing again, and a saved flag keeps that
 * from happening in later runs. After that the ground takes its new shape and type, the parts show
 * and the hot spot is registered, once for each object.
 */
#include "crafting/storystarters/BathStarter.h"

#include "core/objects/DraggableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/StandingArea.h"
#include "crafting/store/CraftsManager.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Object.h"

namespace {
constexpr const char* kMadeFirstTimeKey = "isBathMadeFirstTime";

void Show(engine::Object* part) {
    if (part) part->SetActive(true);
}
}  // namespace

engine::FieldList<BathStarter> BathStarter::Fields() {
    return engine::FieldList<BathStarter>::Extending(Storystarter::Fields())
        .Add("bathHotSpot", &BathStarter::bathHotSpot)
        .Add("bathFront", &BathStarter::bathFront)
        .Add("bathBack", &BathStarter::bathBack)
        .Add("bathWater", &BathStarter::bathWater)
        .Add("bathGroundArea", &BathStarter::bathGroundArea);
}

void BathStarter::OnEnable() {
    results.fill(nullptr);
    contactFilter = engine::ContactFilter2D::NoFilter();
    isBathMadeFirstTime_ = object().engine().saves().Read(kMadeFirstTimeKey, false, engine::SaveSettings::Device());
}

// Acts the same for a load and a new craft. Repeated calls are harmless to the world's hot spot
// list, because isObjectCrafted ends them before the bath is set up twice.
void BathStarter::SetSpecificStorystarter(bool /*isAtLoadTime*/, bool /*isNewCraft*/) {
    const CraftsManager* store = CraftsManager::Instance();
    if (!store || !store->isBathCrafted()) return;
    // Has to come before the ground takes the water's outline, since the overlap test must use the
    // old shape.
    if (!isBathMadeFirstTime_) {
        FallTroughPreviousArea();
        RememberMadeFirstTime();
    }
    if (isObjectCrafted) return;
    if (bathGroundArea && bathWater) bathGroundArea->SetPath(0, bathWater->GetPath(0));
    TurnGroundIntoBathArea();
    Show(bathFront.Get());
    Show(bathBack.Get());
    if (WorldManager* world = WorldManager::Instance()) world->AddTuftkinHotSpot(bathHotSpot.Get());
    isObjectCrafted = true;
}

// Without a world nothing is saved: the flag then holds for this object only until OnEnable reads
// the store again.
void BathStarter::RememberMadeFirstTime() {
    isBathMadeFirstTime_ = true;
    if (WorldManager* world = WorldManager::Instance())
        object().engine().saves().Write(kMadeFirstTimeKey, true, world->SetNewStateCached());
}

void BathStarter::TurnGroundIntoBathArea() {
    auto* area = bathGroundArea ? bathGroundArea->GetComponent<StandingArea>() : nullptr;
    if (area) area->ChangeStandType(StandingAreasManager::StandAreaType::BathArea);
}

int BathStarter::GetOverlapingColliders() {
    if (!bathGroundArea) {
        engine::Log::Error("Bath area object must have collider");
        return 0;
    }
    // Cleared each time, because the loop over the hits stops at the first null and would
    // otherwise run on into those of an earlier call.
    results.fill(nullptr);
    return bathGroundArea->OverlapCollider(contactFilter, results);
}

void BathStarter::FallTroughPreviousArea() {
    const int count = GetOverlapingColliders();
    if (count == 0) return;
    // The type changes before anything tests its standing, so the tests already meet a bath area.
    TurnGroundIntoBathArea();
    for (engine::Collider2D* hit : results) {
        if (!hit) break;
        if (auto* standing = hit->GetComponent<DraggableObject>()) {
            engine::Log::Info("raycast object " + standing->name());
            standing->CheckIfIsStanding();
            continue;
        }
        if (!hit->GetComponent<TuftkinHotSpot>()) continue;
        // The collider above the hot spot is switched on before its draggable owner tests its
        // standing.
        if (auto* collider = hit->GetComponentInParent<engine::Collider2D>()) collider->SetEnabled(true);
        else engine::Log::Error("This should not happen, movable hotspot needs to have collider as parent");
        if (auto* owner = hit->GetComponentInParent<DraggableObject>()) owner->CheckIfIsStanding();
        else engine::Log::Error("This should not happen, movable hotspot needs to have draggable as parent");
    }
}
