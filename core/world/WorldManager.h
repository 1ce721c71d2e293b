#pragma once
#include "platform/core/Ref.h"
#include "platform/event/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Transform.h"

class DraggableObject;
class DraggablesManager;

// The single manager of the scene "World". Its six static events are how the subsystems tell each
// other about loading, pausing, leaving, dragging, swiping and objects entering areas; being
// static, their handler lists outlive a reload of the world.
class WorldManager : public engine::Component, public engine::SingleInstance<WorldManager> {
public:
    // The shared enumerations. Their value names are also text: scene, clip, sound, pool and key
    // names are built from them (WorldManagerNames.h converts both ways).
    enum class SceneNames { Stage, DolvikHouse, MidlaHouse, Campfire, BraskoHouse, Lake, Garden, LumsaHouse, Picnic,
                            NerithHouse, TovrinHouse };
    enum class TuftkinsNames { Lumsa, Tovrin, Brasko, Midla, Nerith, Dolvik, Granma, Granpa };
    enum class ToolName { Plant, Wee, Food, Lamp, Bowl, Instrument, Mask };
    enum class StorystarterName { Birdhouse, Microphone, Balloon, JumpPillow, SeedMachine, Mask, Bath, SandSculpture };
    enum class StandingObjects { Tufkin, Movable, Static, Switch, WeeTuftkin, Bird };
    enum class LayerNames { Background, Foreground, HouseBehind, HouseBack, HouseMiddle, HouseFront, Playground, Default };
    enum class CharacterInteractionTypes { sit, lie, stand, dance, jump, swim, dabble, walk, waft, sing, bath };
    enum class ObjectInteractionTypes { hold, read, play, work, eat, drink, none };
    enum class InteractionDirections { front, threeqrt, profile, back };
    enum class InteractionOrientations { straight, left, right };
    enum class Items { trumpet, guitar, drum, flute, violin, book, cup, bottle, hammer, saw, screwdriver, horns,
                       strings, rattles, balloon, watercan, spade, extinguisher, telescope, lifesaver, lamp, bowl,
                       plant, food, fruit, vegetable, seed, wood, mask };
    enum class ItemOwners { unknown, lumsa, tovrin, brasko, midla, nerith, dolvik };
    enum class InstrumentType { horns, strings, rattles };
    enum class SoundOrder { first, second, third, fourth, fifth };
    enum class FoodType { pizzas, buns, eggs };
    enum class Locations { Stage, StagePlayground, DolvikHouse, DolvikHousePlayground, MidlaHouse, MidlaHousePlayground,
                           Campfire, BraskoHouse, BraskoHousePlayground, Lake, Garden, LumsaHouse,
                           LumsaHousePlayground, Picnic, NerithHouse, NerithHousePlayground, TovrinHouse,
                           TovrinHousePlayground };

    using Notification = engine::Event<>;
    using Interaction = engine::Event<bool>;
    using Dragging = engine::Event<bool, DraggableObject*>;
    using AreaChange = engine::Event<DraggablesManager*, DraggableObject*>;

    static inline Notification allDataLoaded;
    static inline Notification exitingGameEvent;
    static inline Interaction gamePaused;
    static inline Dragging draggingObjectEvent;
    static inline Interaction objectSwipeInteraction;
    static inline AreaChange addedObjectToArea;

    static WorldManager* Instance() { return SingleInstance::Instance(); }

    // The world's listening point, the object named "Microphone" of the scene "World".
    engine::Transform* microphone() const { return microphone_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Transform> microphone_;
};
