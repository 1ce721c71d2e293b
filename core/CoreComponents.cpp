/*
 * Enters the core component types in a registry, each under a text name and many with a list of
 * their fields. The work is done in a single pass when RegisterCoreComponents is called with the
 * registry to fill, and nothing is kept here between calls. A type's field list comes from its own
 * static Fields() function, so a change to its fields is made in the class and not here. Types
 * that build on another type's fields wrap that type's list instead of repeating it.
 */
#include "core/CoreComponents.h"

#include "core/audio/AudioPlayer.h"
#include "core/audio/SoundClipAssets.h"
#include "core/audio/SoundPooler.h"
#include "core/objects/ActiveAnimationObject.h"
#include "core/objects/AnimatedObject.h"
#include "core/objects/Basket.h"
#include "core/objects/BasketCarrier.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/BathHotSpot.h"
#include "core/objects/Fish.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/StandingObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/save/ObjectPooler.h"
#include "core/save/SessionManager.h"
#include "core/text/LocalizationManager.h"
#include "core/world/DayNightManager.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/HouseDoor.h"
#include "core/world/HouseDoorDown.h"
#include "core/world/HouseFacade.h"
#include "core/world/ParalaxScroller.h"
#include "core/world/Playground.h"
#include "core/world/SceneCommander.h"
#include "core/world/Stage.h"
#include "core/world/StandingArea.h"
#include "core/world/StandingAreasManager.h"
#include "core/world/SwipeManager.h"
#include "core/world/WorldManager.h"
#include "platform/scene/ComponentRegistry.h"

// The names are plain strings, so renaming a class does not change them; whatever looks a
// component up by name must use the same spelling. A new core type needs both its include above
// and a line here.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    // Registered by name alone: no field list is handed over, as with the other entries that have
    // one argument.
    registry.Register<SessionManager>("SessionManager");
    registry.Register<ObjectPooler>("ObjectPooler", ObjectPooler::Fields());
    registry.Register<WorldManager>("WorldManager", WorldManager::Fields());
    registry.Register<SceneCommander>("SceneCommander", SceneCommander::Fields());
    registry.Register<ParalaxScroller>("ParalaxScroller", ParalaxScroller::Fields());
    registry.Register<SwipeManager>("SwipeManager", SwipeManager::Fields());
    registry.Register<DayNightManager>("DayNightManager", DayNightManager::Fields());
    registry.Register<DraggablesManager>("DraggablesManager", DraggablesManager::Fields());
    registry.Register<TuftkinHotSpot>("TuftkinHotSpot", TuftkinHotSpot::Fields());
    // Reuses the fields of TuftkinHotSpot in a list typed for BathHotSpot and adds none here, so a
    // field added to TuftkinHotSpot::Fields() reaches both types.
    registry.Register<BathHotSpot>("BathHotSpot", engine::FieldList<BathHotSpot>::Extending(TuftkinHotSpot::Fields()));
    registry.Register<ObjectInteraction>("ObjectInteraction", ObjectInteraction::Fields());
    registry.Register<MovableObject>("MovableObject", MovableObject::Fields());
    registry.Register<Basket>("Basket", Basket::Fields());
    // The same pattern with Basket as the source of the fields.
    registry.Register<BasketCarrier>("BasketCarrier", engine::FieldList<BasketCarrier>::Extending(Basket::Fields()));
    registry.Register<BasketPlace>("BasketPlace");
    registry.Register<StandingAreasManager>("StandingAreasManager");
    registry.Register<StandingArea>("StandingArea", StandingArea::Fields());
    registry.Register<Playground>("Playground");
    registry.Register<Stage>("Stage");
    registry.Register<House>("House", House::Fields());
    registry.Register<HouseFacade>("HouseFacade");
    registry.Register<HouseDoor>("HouseDoor", HouseDoor::Fields());
    registry.Register<HouseDoorDown>("HouseDoorDown", HouseDoorDown::Fields());
    registry.Register<AnimatedObject>("AnimatedObject", AnimatedObject::Fields());
    // Takes its fields from AnimatedObject in the same way, whereas Fish below brings a list of
    // its own.
    registry.Register<ActiveAnimationObject>("ActiveAnimationObject",
                                             engine::FieldList<ActiveAnimationObject>::Extending(AnimatedObject::Fields()));
    registry.Register<Fish>("Fish", Fish::Fields());
    registry.Register<SoundClipAssets>("SoundClipAssets", SoundClipAssets::Fields());
    registry.Register<SoundPooler>("SoundPooler", SoundPooler::Fields());
    registry.Register<AudioPlayer>("AudioPlayer", AudioPlayer::Fields());
    registry.Register<StandingObject>("StandingObject", StandingObject::Fields());
    registry.Register<LocalizationManager>("LocalizationManager", LocalizationManager::Fields());
}
