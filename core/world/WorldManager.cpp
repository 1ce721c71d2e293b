/*
 * Assembles the world from separately loaded scene parts, then serves as its registry, event hub
 * and keeper of the world file. OnEnable subscribes to scene loads and requests the parts; each
 * arriving part is attached and counted, and the last one triggers FinishAssembly, which fills the
 * lists that the lookups search. Owners of world data mark changes through SetNewStateCached, and
 * SaveState stores them on pause, on exit or when the application is paused. Leaving goes through
 * MainMenu, which lets the exit handlers run and the file be stored before the menu scene replaces
 * the world.
 */
#include "core/world/WorldManager.h"

#include <cmath>
#include <limits>

#include "characters/Tuftkin.h"
#include "core/audio/AudioManager.h"
#include "core/objects/Basket.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/save/SessionManager.h"
#include "core/world/DayNightManager.h"
#include "core/world/DraggablesManager.h"
#include "core/world/ParalaxScroller.h"
#include "core/world/SceneCommander.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr const char* kWorldScene = "World";
constexpr const char* kMicrophone = "Microphone";
constexpr const char* kBootScene = "Preload";
constexpr const char* kMenuScene = "MainMenu";
constexpr const char* kGardenArea = "Garden";
constexpr const char* kExitRoutine = "WaitToLoadScene";
constexpr float kMasterFadeInSeconds = 3;
// The groups a workshop turns down; the menu must find them at full volume again.
constexpr const char* kWorkshopVolumes[] = {"musicVolume", "sfxVolume", "toolsVolume"};

// Active below the root by the objects' own switches: the world scene may still be activating
// its objects when the manager is enabled.
bool ActiveUnder(const engine::Object& object, const engine::Transform& root) {
    // The walk ends at the root or at the top of the hierarchy, and the root's own switch is
    // tested after it. One inactive ancestor in between is enough to reject the object.
    for (const engine::Transform* at = &object.transform(); at && at != &root; at = at->parent())
        if (!at->object().activeSelf()) return false;
    return root.object().activeSelf();
}

template <class T>
void AppendActive(std::vector<engine::Ref<T>>& list) {
    // Adds to the list without clearing it, so a caller that wants a fresh list must clear it
    // first.
    for (T* found : engine::Engine::Current().FindObjectsOfType<T>()) list.emplace_back(found);
}

template <class T>
T* FirstNamed(const std::vector<engine::Ref<T>>& list, const std::string& objectName) {
    // Entries whose reference is empty are skipped, and with duplicate names the first in list
    // order wins.
    for (const engine::Ref<T>& entry : list)
        if (entry && entry->name() == objectName) return entry.Get();
    return nullptr;
}
}  // namespace

engine::FieldList<WorldManager> WorldManager::Fields() {
    // Taken with the kind's registration, so the scene's home button can name it.
    engine::NamedActions::Register<WorldManager>("MainMenu", &WorldManager::MainMenu);
    return engine::FieldList<WorldManager>()
        .Add("sceneHolder", &WorldManager::sceneHolder)
        .Add("buttonCanvas", &WorldManager::buttonCanvas);
}

engine::SaveStore& WorldManager::saves() const { return object().engine().saves(); }

void WorldManager::Awake() {
    // A manager that does not get the instance stops here and leaves the in-memory copy of the
    // world file untouched.
    if (!ClaimInstance(this)) return;
    cacheFile = engine::SaveSettings::Cache();
    // A copy left from an earlier world of this run (say, before a new game deleted the device
    // files) must not be stored again.
    if (saves().FileExists(engine::SaveSettings::Device())) saves().CopyIntoMemory();
    else if (saves().FileExists(cacheFile)) saves().Delete(cacheFile);
}

void WorldManager::OnEnable() {
    engine::Engine& engine = object().engine();
    // Subscribed before RequestSceneParts runs below, so the handler is in place for every part.
    engine.scenes().sceneLoaded.Subscribe(this, [this](engine::Scene& scene, engine::LoadSceneMode mode) {
        OnSceneLoaded(scene, mode);
    });

    scriptParalaxScroller = engine.FindObjectOfType<ParalaxScroller>();
    // A workshop scene has an object of the same name; only the world's own counts.
    engine::Scene* world = engine.scenes().GetSceneByName(kWorldScene);
    engine::Object* found = world ? world->FindObject(kMicrophone) : nullptr;
    microphone_ = found ? &found->transform() : nullptr;
    uiButtons.clear();
    if (buttonCanvas)
        for (engine::Button* button : buttonCanvas->object().GetComponentsInChildren<engine::Button>(true))
            if (ActiveUnder(button->object(), buttonCanvas->transform())) uiButtons.emplace_back(button);

    // Comes last because attaching a part uses the scroller found above.
    RequestSceneParts();
}

void WorldManager::OnDisable() { object().engine().scenes().sceneLoaded.Unsubscribe(this); }

void WorldManager::RequestSceneParts() {
    engine::SceneManager& scenes = object().engine().scenes();
    const auto& names = engine::EnumTraits<SceneNames>::names;
    sceneNames.assign(names.begin(), names.end());
    // With the eleven SceneNames the count is 11; AttachScenePart compares against it to detect
    // the last part.
    sceneCount_ = static_cast<int>(sceneNames.size());
    // Without the boot scene the sounds and the craft store would be missing when the last part
    // arrives; loaded first, they are there.
    if (!AudioManager::SoundsLoaded()) scenes.LoadSceneAsync(kBootScene, engine::LoadSceneMode::Additive);
    for (const std::string& sceneName : sceneNames) scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

// Hears of other scene loads too, such as a workshop opened over the world. Only a root object
// carrying a SceneCommander is treated as a part, and each such root advances the count, so a part
// scene needs exactly one of them.
void WorldManager::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.name() == kBootScene) return;
    for (engine::Object* root : scene.GetRootObjects())
        if (root->GetComponent<SceneCommander>()) AttachScenePart(scene, *root);
}

void WorldManager::AttachScenePart(engine::Scene& scene, engine::Object& root) {
    // The root moves under sceneHolder before its own scene is unloaded below, so the part remains
    // in the world when that scene goes.
    root.transform().SetParent(sceneHolder.Get(), true);
    if (scriptParalaxScroller) scriptParalaxScroller->AddScenePart(root.transform());
    // The parts arrive in request order, so the count so far is this part's number.
    root.GetComponent<SceneCommander>()->NameTheScene(static_cast<SceneNames>(currentLoadingSceneIndex_));
    object().engine().scenes().UnloadSceneAsync(scene.name());
    // The index is raised only after the part is named: the first part gets 0 (Stage), the seventh
    // gets 6 (Garden), and the eleventh raises the index to 11, which equals the count and
    // finishes the assembly.
    if (++currentLoadingSceneIndex_ == sceneCount_) FinishAssembly();
}

void WorldManager::FinishAssembly() {
    allDraggableManagers.clear();
    AppendActive(allDraggableManagers);
    // Searches allDraggableManagers, so that list has to be filled first.
    fruitAndVegetableManager_ = GetDragablesManager(kGardenArea);
    // Neither this list nor allBaskets is cleared, so entries added earlier through
    // AddTuftkinHotSpot or AddCraftedBaskets stay. An entry listed twice does not change what the
    // lookups return.
    AppendActive(allTuftkinHotSpots);
    allTuftkins.clear();
    AppendActive(allTuftkins);
    AppendActive(allBaskets);
    // Told only now, when the areas, characters, hotspots and baskets are all registered.
    if (CraftsManager* crafts = CraftsManager::Instance()) crafts->LoadingScenesFinished();
    AudioManager::SetMixerParameter("masterVolume", 0, kMasterFadeInSeconds);
}

void WorldManager::SetAllDataLoaded() {
    if (!allDataLoaded.empty()) allDataLoaded.Raise();
}

void WorldManager::SetExitingGame() {
    if (exitingGameEvent.empty()) return;
    engine::Log::Editor("[Editor] Exiting game");
    // Every object stores its file; they reach the disk together.
    const auto batch = saves().BatchStores();
    // The handlers run before SaveState, so whatever they write through SetNewStateCached is part
    // of the same store. The batch above lasts until the method returns and therefore spans both.
    exitingGameEvent.Raise();
    SaveState();
}

void WorldManager::SetGamePaused(bool isPaused) {
    if (gamePaused.empty()) return;
    const auto batch = saves().BatchStores();
    gamePaused.Raise(isPaused);
    // Resuming raises the event but stores nothing here; changes stay marked until the next
    // SaveState.
    if (isPaused) SaveState();
}

void WorldManager::SetObjectToBeingDragged(bool isDragged, DraggableObject* sender) {
    if (!draggingObjectEvent.empty()) draggingObjectEvent.Raise(isDragged, sender);
}

void WorldManager::SetObjectSwipeInteraction(bool isInteracting) {
    if (!objectSwipeInteraction.empty()) objectSwipeInteraction.Raise(isInteracting);
}

void WorldManager::ObjectAddedToArea(DraggablesManager* newArea, DraggableObject* sender) {
    if (!addedObjectToArea.empty()) addedObjectToArea.Raise(newArea, sender);
}

engine::SaveSettings WorldManager::SetNewStateCached() {
    // The mark is set when the settings are handed out, before the caller has written anything, so
    // a caller should ask for them only when it is about to write.
    isStateCached = true;
    return cacheFile;
}

void WorldManager::SaveState() {
    if (!isStateCached) {
        engine::Log::Editor("NO WORLD STATE TO SAVE " + name());
        return;
    }
    // Without an in-memory copy the flag stays, so a later write is still stored.
    if (!saves().FileExists(cacheFile)) return;
    // The flag is cleared after the store, so another call without new changes in between ends at
    // the first check.
    saves().Store();
    isStateCached = false;
}

DraggablesManager* WorldManager::GetDragablesManager(const std::string& dragablesArea) const {
    for (const engine::Ref<DraggablesManager>& manager : allDraggableManagers)
        if (manager && engine::EnumName(manager->area) == dragablesArea) return manager.Get();
    engine::Log::Error("No dragables manager found");
    return nullptr;
}

Tuftkin* WorldManager::GetTuftkins(const std::string& tuftkinName) const {
    Tuftkin* found = FirstNamed(allTuftkins, tuftkinName);
    if (!found) engine::Log::Error("No Tuftkin with given name found");
    return found;
}

Basket* WorldManager::GetBasket(const std::string& basketName) const {
    Basket* found = FirstNamed(allBaskets, basketName);
    if (!found) engine::Log::Error("No Basket with given name found");
    return found;
}

TuftkinHotSpot* WorldManager::GetClosestTuftkinHotSpot(const engine::Transform& tuftkin) const {
    const engine::Vector3 from = tuftkin.position();
    TuftkinHotSpot* closest = nullptr;
    // Starting at infinity lets the first hotspot at a finite distance win, while an empty list
    // leaves the result null.
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<TuftkinHotSpot>& hotSpot : allTuftkinHotSpots) {
        if (!hotSpot) continue;
        const engine::Vector3 at = hotSpot->transform().position();
        // Depth is ignored. From (0, 0), hotspots at (3, 4) and (5, 0) are both 5 away, so the one
        // earlier in the list is returned.
        const float distance = std::hypot(at.x - from.x, at.y - from.y);
        // Strictly nearer only, so the earlier registered wins a tie.
        if (distance < closestDistance) {
            closest = hotSpot.Get();
            closestDistance = distance;
        }
    }
    return closest;
}

void WorldManager::AddTuftkinHotSpot(TuftkinHotSpot* newHotSpot) { allTuftkinHotSpots.emplace_back(newHotSpot); }

void WorldManager::AddCraftedBaskets(const std::vector<MovableObject*>& newBaskets) {
    // Null entries in the input are skipped as well.
    for (MovableObject* crafted : newBaskets)
        if (Basket* basket = crafted ? crafted->GetComponentInChildren<Basket>() : nullptr)
            allBaskets.emplace_back(basket);
}

engine::Vector3 WorldManager::ConvertScreenToWorldCoordinate(engine::Vector3 input) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // The caller gets a default vector in this case, so the warning is the only sign that no
        // conversion took place.
        engine::Log::Warning("No main camera to convert a screen point");
        return {};
    }
    engine::Vector3 world = camera->ScreenToWorldPoint(input);
    world.z = 0;
    return world;
}

void WorldManager::ToggleButtonsActive(bool isActive) {
    // Reaches only the buttons that OnEnable collected; a button that was inactive then, or was
    // added later, keeps its state.
    for (const engine::Ref<engine::Button>& button : uiButtons)
        if (button) button->interactable = isActive;
}

void WorldManager::MainMenu() {
    if (isLeaving) return;
    // Set before anything else, so a second press or a regained focus during the wait in
    // WaitToLoadScene cannot start a second exit. Nothing in this class resets it.
    isLeaving = true;
    AudioManager::PlaySound("buttonClose", nullptr);
    const DayNightManager* dayNight = DayNightManager::Instance();
    // Without a day and night manager the day loop is the one stopped.
    AudioManager::StopSound(dayNight && dayNight->isNight ? "nightLoop" : "dayLoop");
    // Left from inside a workshop, the menu and the next world must not inherit its state.
    if (SessionManager* session = SessionManager::Instance()) session->ToggleToolOrStorystarterOpened(false);
    for (const char* volume : kWorkshopVolumes) AudioManager::SetMixerParameter(volume, 0, 0);
    StartRoutine(kExitRoutine, WaitToLoadScene());
}

engine::Routine WorldManager::WaitToLoadScene() {
    // Handlers and storing come first, while the world's objects still exist; one physics step
    // later the menu is loaded in Single mode and takes the world's place.
    SetExitingGame();
    co_await engine::physicsStep();
    object().engine().scenes().LoadScene(kMenuScene, engine::LoadSceneMode::Single);
}

void WorldManager::Update() {
    // While a workshop is open or loading the press is the workshop's.
    const SessionManager* session = SessionManager::Instance();
    // Returns before TakeKeyDown, so the press is not taken here. Without a session the back key
    // always leads to the menu.
    if (session && session->GetToolOrStorystarterOpen()) return;
    if (object().engine().keys().TakeKeyDown(engine::Keys::Key::Back)) MainMenu();
}

void WorldManager::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}

void WorldManager::OnApplicationFocus(bool focused) {
    if (object().engine().app().isEditor()) return;
    if (!focused) {
        previousTime = engine::Time::realtimeSinceStartup();
        isFocusLost = true;
        return;
    }
    if (!isFocusLost) return;
    isFocusLost = false;
    // Measured in real time, so pausing the game does not stop the count. An absence of 31 seconds
    // leads to the menu on return, while one of exactly 30 keeps the world open.
    if (engine::Time::RealtimeSince(previousTime) > exitToMenuTime) MainMenu();
}
