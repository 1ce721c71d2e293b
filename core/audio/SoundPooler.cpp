/*
 * Keeps ready-made audio sources for the sound events and lends them out by event name. Awake
 * copies the catalogue and builds the pool; allEvents, parents and pooledAudioSources share one
 * index from then on. GetSourceFromPool activates a free source or picks a busy one, and
 * ReturnToPool starts a routine that later moves it back under its holder and deactivates it.
 * Scene events reclaim sources before their scene goes and cut waits short while the world is
 * being left.
 */
#include "core/audio/SoundPooler.h"

#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/routine/Routine.h"

namespace {
constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kWorldScene = "World";
constexpr const char* kSoundEffectsGroup = "SoundEffects";
constexpr float kSoundEffectsMaxDistance = 20;

// An event without a mixer group belongs to no group, so it gets the default holder and no
// distance settings.
bool InGroup(const SoundClipAssets::SoundEvent& event, const char* group) {
    return event.mixerGroup && event.mixerGroup->name == group;
}
}  // namespace

engine::FieldList<SoundPooler> SoundPooler::Fields() {
    return engine::FieldList<SoundPooler>()
        .Add("musicParent", &SoundPooler::musicParent)
        .Add("sfxParent", &SoundPooler::sfxParent)
        .Add("toolsParent", &SoundPooler::toolsParent);
}

void SoundPooler::Awake() {
    if (!ClaimInstance(this)) return;
    // The name is read before DontDestroyOnLoad, while the object still belongs to the scene it
    // came with.
    bootScene_ = object().scene() ? object().scene()->name() : std::string();
    object().DontDestroyOnLoad();
    // This copies the events, so later edits to the catalogue do not reach the settings used for
    // new sources. Without a catalogue the list stays empty and no pool is built.
    if (SoundClipAssets* catalogue = SoundClipAssets::Instance()) allEvents = catalogue->GetAllEvents();
    Initialize();
}

void SoundPooler::OnEnable() {
    // Only the pooler that holds the instance may react; a second one would also answer the boot
    // scene's load.
    if (Instance() != this) return;
    WorldManager::exitingGameEvent.Subscribe(this, [this] { isExitingGame = true; });
    WorldManager::allDataLoaded.Subscribe(this, [this] { isExitingGame = false; });
    engine::SceneManager& scenes = object().engine().scenes();
    // Before the scene's objects go, so no pooled source is destroyed with what it was attached to.
    scenes.sceneUnloading.Subscribe(this, [this](const std::string& scene) { ReclaimSourcesIn(scene); });
    // Leaving the world ends with its unload or the next scene's load, whichever comes first.
    scenes.sceneUnloaded.Subscribe(this, [this](const std::string& scene) {
        if (scene == kWorldScene) isExitingGame = false;
    });
    scenes.sceneLoaded.Subscribe(this, [this](engine::Scene& scene, engine::LoadSceneMode mode) {
        isExitingGame = false;
        if (scene.name() == bootScene_) HandOverAfterBoot(mode);
    });
}

// The handlers capture this pooler, so they have to be gone before it is.
void SoundPooler::OnDisable() {
    WorldManager::exitingGameEvent.Unsubscribe(this);
    WorldManager::allDataLoaded.Unsubscribe(this);
    engine::SceneManager& scenes = object().engine().scenes();
    scenes.sceneUnloading.Unsubscribe(this);
    scenes.sceneUnloaded.Unsubscribe(this);
    scenes.sceneLoaded.Unsubscribe(this);
}

void SoundPooler::HandOverAfterBoot(engine::LoadSceneMode mode) {
    // Forgetting the name makes the hand-over happen once: loading the same scene again later does
    // not lead back to the main menu.
    bootScene_.clear();
    // Loaded on its own, the boot scene starts the game; loaded next to a world that was started
    // without it, it only supplies the sounds.
    if (mode == engine::LoadSceneMode::Single) object().engine().scenes().LoadScene(kMainMenuScene);
}

void SoundPooler::Initialize() {
    for (std::size_t i = 0; i < allEvents.size(); ++i) {
        // The holder must be stored before the sources are made, since MakeSource looks it up
        // through parents[i].
        parents.push_back(object().engine().CreateObject(allEvents[i].eventName, HolderParent(allEvents[i])));
        pooledAudioSources.emplace_back();
        // An event with a maxInstances of 3 gets three sources; with 0 its pool stays empty and it
        // cannot be played.
        for (int n = 0; n < allEvents[i].maxInstances; ++n) pooledAudioSources[i].push_back({MakeSource(i), 0});
    }
}

engine::Transform* SoundPooler::HolderParent(const SoundClipAssets::SoundEvent& event) const {
    if (InGroup(event, "Music")) return musicParent.Get();
    if (InGroup(event, kSoundEffectsGroup)) return sfxParent.Get();
    if (InGroup(event, "Tools")) return toolsParent.Get();
    // Under the pooler rather than a scene root, so the pool survives scene loads with it.
    return &transform();
}

engine::Transform* SoundPooler::Holder(std::size_t eventIndex) const {
    // Falls back to the pooler itself when the holder has been destroyed, so sources always have
    // somewhere to return to.
    return parents[eventIndex] ? &parents[eventIndex]->transform() : &transform();
}

engine::AudioSource* SoundPooler::MakeSource(std::size_t eventIndex) {
    const SoundClipAssets::SoundEvent& event = allEvents[eventIndex];
    engine::Object* child = object().engine().CreateObject(event.eventName, Holder(eventIndex));
    auto* source = child->AddComponent<engine::AudioSource>([&event](engine::AudioSource& s) {
        s.outputAudioMixerGroup = event.mixerGroup;
        s.loop = event.isLooping;
        // Handing out activates the object before a clip is chosen, so the sound must wait for an
        // explicit Play.
        s.playOnAwake = false;
        s.volume = event.volume;
        if (InGroup(event, kSoundEffectsGroup)) {
            s.spatialBlend = 1;
            s.maxDistance = kSoundEffectsMaxDistance;
        }
    });
    // Inactive means free, so a new source can be handed out at once.
    child->SetActive(false);
    return source;
}

engine::AudioSource& SoundPooler::LiveSource(std::size_t eventIndex, std::size_t slot) {
    PooledSource& entry = pooledAudioSources[eventIndex][slot];
    // The count may restart at 0: a return still pending for the destroyed source sees its own
    // reference empty and gives up.
    if (!entry.source) entry = {MakeSource(eventIndex), 0};
    return *entry.source;
}

int SoundPooler::FindEvent(const std::string& eventName) const {
    for (std::size_t i = 0; i < allEvents.size(); ++i)
        if (allEvents[i].eventName == eventName) return static_cast<int>(i);
    return -1;
}

engine::AudioSource* SoundPooler::GetSourceFromPool(const std::string& eventName, engine::Transform* parent) {
    const int found = FindEvent(eventName);
    if (found < 0) {
        engine::Log::Error("Pooled object name not found");
        return nullptr;
    }
    // The lowest free slot is taken. Going through LiveSource first also replaces destroyed
    // sources, and a replacement is inactive and therefore free.
    const auto eventIndex = static_cast<std::size_t>(found);
    for (std::size_t slot = 0; slot < pooledAudioSources[eventIndex].size(); ++slot)
        if (!LiveSource(eventIndex, slot).object().activeSelf()) return HandOut(eventIndex, slot, parent);
    return Overtake(eventIndex);
}

// The slot must hold a living source, which GetSourceFromPool ensures through LiveSource.
engine::AudioSource* SoundPooler::HandOut(std::size_t eventIndex, std::size_t slot, engine::Transform* parent) {
    if (!parent)
        if (WorldManager* world = WorldManager::Instance()) parent = world->microphone();
    PooledSource& entry = pooledAudioSources[eventIndex][slot];
    engine::Transform& placed = entry.source->transform();
    // With false the source does not keep its world position; zeroing the local position then puts
    // it exactly at the parent.
    placed.SetParent(parent, false);
    placed.SetLocalPosition({0, 0, 0});
    entry.source->object().SetActive(true);
    // If a return was booked at count 3 and the source is reclaimed and lent again, the count is 4
    // and the old return no longer matches. Overtaking does not raise it.
    ++entry.handOuts;
    return entry.source.Get();
}

engine::AudioSource* SoundPooler::Overtake(std::size_t eventIndex) {
    auto& pool = pooledAudioSources[eventIndex];
    // Besides having nothing to give, an empty pool would make size() - 1 wrap around to a huge
    // index.
    if (pool.empty()) return nullptr;
    switch (allEvents[eventIndex].overtake) {
        // Last and first mean slots, not starting times: in a pool of three this is slot 2, and
        // FirstSound is slot 0.
        case SoundClipAssets::OvertakeType::LastSound: return &LiveSource(eventIndex, pool.size() - 1);
        case SoundClipAssets::OvertakeType::FirstSound: return &LiveSource(eventIndex, 0);
    }
    // Reached only when the field holds a number outside the enum.
    engine::Log::Error("Overtake not succescully procesed, unknown type");
    return nullptr;
}

void SoundPooler::ReturnToPool(engine::AudioSource* source, float delay) {
    for (std::size_t eventIndex = 0; eventIndex < pooledAudioSources.size(); ++eventIndex)
        for (std::size_t slot = 0; slot < pooledAudioSources[eventIndex].size(); ++slot) {
            const PooledSource& entry = pooledAudioSources[eventIndex][slot];
            // The null test matters because a slot whose source was destroyed also yields null and
            // would otherwise match.
            if (!source || entry.source.Get() != source) continue;
            // The count is taken now, so the routine can tell later whether the source has been
            // lent out again.
            StartRoutine("ReturnToPool", ReturnAfter(eventIndex, slot, entry.handOuts, delay));
            return;
        }
    engine::Log::Error("Object to deactivate cant be found in pool");
}

// With a delay above 0 the routine does not ask whether the source is playing, since a looping
// source does not end by itself; the delay alone decides. With 0 it checks every frame.
engine::Routine SoundPooler::ReturnAfter(std::size_t eventIndex, std::size_t slot, int handOut, float delay) {
    const engine::Ref<engine::AudioSource> source = pooledAudioSources[eventIndex][slot].source;
    // A one-shot comes back at its end, or on the next frame while the world is being left.
    while (!isExitingGame && delay == 0 && source && source->isPlaying()) co_await engine::nextFrame();
    if (!source) co_return;
    co_await engine::seconds(delay);
    const PooledSource& entry = pooledAudioSources[eventIndex][slot];
    // After the waits the slot may hold another source or have been lent out again; putting it
    // back then would cut off someone else's sound.
    if (!source || entry.source.Get() != source.Get() || entry.handOuts != handOut) co_return;
    PutBack(eventIndex, *source);
}

void SoundPooler::PutBack(std::size_t eventIndex, engine::AudioSource& source) {
    source.transform().SetParent(Holder(eventIndex), false);
    source.transform().SetLocalPosition({0, 0, 0});
    // Deactivating is what marks the source as free for GetSourceFromPool.
    source.object().SetActive(false);
}

// Goes by the scene the source's object is in now, so sources attached to objects in other scenes
// are left alone.
void SoundPooler::ReclaimSourcesIn(const std::string& sceneName) {
    for (std::size_t eventIndex = 0; eventIndex < pooledAudioSources.size(); ++eventIndex)
        for (const PooledSource& entry : pooledAudioSources[eventIndex]) {
            engine::AudioSource* source = entry.source.Get();
            if (source && source->object().scene() && source->object().scene()->name() == sceneName)
                PutBack(eventIndex, *source);
        }
}

// Busy means active, not playing, so a source that has stopped but not yet been put back is listed
// too. An unknown name gives an empty list.
std::vector<engine::AudioSource*> SoundPooler::GetActiveSources(const std::string& eventName) {
    std::vector<engine::AudioSource*> active;
    const int found = FindEvent(eventName);
    if (found < 0) return active;
    const auto eventIndex = static_cast<std::size_t>(found);
    for (std::size_t slot = 0; slot < pooledAudioSources[eventIndex].size(); ++slot)
        if (engine::AudioSource& source = LiveSource(eventIndex, slot); source.object().activeSelf())
            active.push_back(&source);
    return active;
}
