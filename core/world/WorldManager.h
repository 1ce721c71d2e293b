#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/event/Event.h"
#include "platform/math/Vector.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Transform.h"
#include "platform/storage/SaveSettings.h"

namespace engine {
class Button;
class Canvas;
class Scene;
}  // namespace engine

class Basket;
class DraggableObject;
class DraggablesManager;
class MovableObject;
class ParalaxScroller;
class Tuftkin;
class TuftkinHotSpot;

// The single manager of the scene "World". It assembles the world from its eleven scene parts,
// keeps the registries of areas, characters, hotspots and baskets, owns the world file and leaves
// for the main menu. Its six static events are how the subsystems tell each other about loading,
// pausing, leaving, dragging, swiping and objects entering areas; being static, their handler
// lists outlive a reload of the world.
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
    enum class Items { trumpet, guitar, horns, strings, rattles, book, cup, bottle, hammer, saw, screwtool, spade,
                       watercan, extinguisher, telescope, balloon, toy, lamp, bowl, plant, wee, bird, food, fruit,
                       vegetable, seed, wood, lifesaver, mask };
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

    // Set in the scene.
    engine::Ref<engine::Transform> sceneHolder;
    engine::Ref<engine::Canvas> buttonCanvas;

    // Also registers the named action "MainMenu" that the home button binds to.
    static engine::FieldList<WorldManager> Fields();

    // Raisers: each does nothing at all while its event has no handler.
    void SetAllDataLoaded();
    void SetExitingGame();
    // With true, the world file is stored after the handlers.
    void SetGamePaused(bool isPaused);
    // These three touch no state of the manager, so objects can raise them without a world.
    static void SetObjectToBeingDragged(bool isDragged, DraggableObject* sender);
    static void SetObjectSwipeInteraction(bool isInteracting);
    static void ObjectAddedToArea(DraggablesManager* newArea, DraggableObject* sender);

    // The settings the owners of world keys write with; marks the world file as changed.
    engine::SaveSettings SetNewStateCached();
    // Stores the in-memory world file when it has changes the device does not have.
    void SaveState();

    // Lookups by name; none, with an error logged, when nothing matches.
    DraggablesManager* GetDragablesManager(const std::string& dragablesArea) const;
    Tuftkin* GetTuftkins(const std::string& tuftkinName) const;
    Basket* GetBasket(const std::string& basketName) const;
    // The hotspot nearest in x and y; the earlier registered on a tie; none without hotspots.
    TuftkinHotSpot* GetClosestTuftkinHotSpot(const engine::Transform& tuftkin) const;
    void AddTuftkinHotSpot(TuftkinHotSpot* newHotSpot);
    // The first basket on or below each object; an object without one is skipped.
    void AddCraftedBaskets(const std::vector<MovableObject*>& newBaskets);

    // A screen point through the main camera onto the world's plane (z = 0).
    static engine::Vector3 ConvertScreenToWorldCoordinate(engine::Vector3 input);
    void ToggleButtonsActive(bool isActive);
    // Leaves for the main menu; does nothing while the world is already leaving.
    void MainMenu();

    DraggablesManager* fruitAndVegetableManager() const { return fruitAndVegetableManager_.Get(); }
    // The world's listening point, the object named "Microphone" of the scene "World".
    engine::Transform* microphone() const { return microphone_.Get(); }
    int sceneCount() const { return sceneCount_; }
    int currentLoadingSceneIndex() const { return currentLoadingSceneIndex_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static constexpr double exitToMenuTime = 30;

    void RequestSceneParts();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void AttachScenePart(engine::Scene& scene, engine::Object& root);
    void FinishAssembly();
    engine::Routine WaitToLoadScene();
    engine::SaveStore& saves() const;

    std::vector<engine::Ref<engine::Button>> uiButtons;
    std::vector<std::string> sceneNames;
    int sceneCount_ = 0;
    int currentLoadingSceneIndex_ = 0;
    engine::Ref<ParalaxScroller> scriptParalaxScroller;
    engine::Ref<engine::Transform> microphone_;

    std::vector<engine::Ref<DraggablesManager>> allDraggableManagers;
    engine::Ref<DraggablesManager> fruitAndVegetableManager_;
    std::vector<engine::Ref<TuftkinHotSpot>> allTuftkinHotSpots;
    std::vector<engine::Ref<Tuftkin>> allTuftkins;
    std::vector<engine::Ref<Basket>> allBaskets;

    engine::SaveSettings cacheFile;
    bool isStateCached = false;

    double previousTime = 0;
    // Only a loss of focus this manager saw makes the next regain an absence.
    bool isFocusLost = false;
    bool isLeaving = false;
};
