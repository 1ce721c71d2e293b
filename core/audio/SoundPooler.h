#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/audio/SoundClipAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Transform.h"

namespace engine {
class Routine;
}

// A fixed pool of audio sources per sound event, built once at boot. A source is free while its
// object is inactive; a busy source is attached to the object that makes the sound and comes
// back to its event's holder when the sound is over.
class SoundPooler : public engine::Component, public engine::SingleInstance<SoundPooler> {
public:
    engine::Ref<engine::Transform> musicParent;
    engine::Ref<engine::Transform> sfxParent;
    engine::Ref<engine::Transform> toolsParent;

    std::vector<SoundClipAssets::SoundEvent> allEvents;
    bool isExitingGame = false;

    static SoundPooler* Instance() { return SingleInstance::Instance(); }
    static engine::FieldList<SoundPooler> Fields();

    // A free source of the event, attached to parent (none: the world's microphone, else the
    // scene root) and active; with every source busy, the one the event's overtaking rule picks,
    // left where it is.
    engine::AudioSource* GetSourceFromPool(const std::string& eventName, engine::Transform* parent);
    // Takes the source back once it has stopped playing and `delay` seconds more have passed.
    void ReturnToPool(engine::AudioSource* source, float delay);
    // The event's busy sources in pool order.
    std::vector<engine::AudioSource*> GetActiveSources(const std::string& eventName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PooledSource {
        engine::Ref<engine::AudioSource> source;
        // Counts hand-outs of the free source, so a return scheduled before the latest one is dropped.
        int handOuts = 0;
    };

    void Initialize();
    engine::Transform* HolderParent(const SoundClipAssets::SoundEvent& event) const;
    engine::Transform* Holder(std::size_t eventIndex) const;
    engine::AudioSource* MakeSource(std::size_t eventIndex);
    // The slot's source, made anew when the one it held was destroyed after all.
    engine::AudioSource& LiveSource(std::size_t eventIndex, std::size_t slot);
    engine::AudioSource* HandOut(std::size_t eventIndex, std::size_t slot, engine::Transform* parent);
    engine::AudioSource* Overtake(std::size_t eventIndex);
    int FindEvent(const std::string& eventName) const;
    void PutBack(std::size_t eventIndex, engine::AudioSource& source);
    engine::Routine ReturnAfter(std::size_t eventIndex, std::size_t slot, int handOut, float delay);
    void ReclaimSourcesIn(const std::string& sceneName);
    void HandOverAfterBoot(engine::LoadSceneMode mode);

    std::vector<engine::Ref<engine::Object>> parents;
    std::vector<std::vector<PooledSource>> pooledAudioSources;
    // The scene the pooler came with, until that scene's load has completed.
    std::string bootScene_;
};
