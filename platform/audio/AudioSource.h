#pragma once
#include <memory>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

struct AudioMixerGroup;
struct Voice;
class AudioSystem;

// Plays a clip into a mixer group. A spatial source (spatialBlend 1) is heard from its object's
// position by the listener at the main camera, fading linearly to nothing at maxDistance, the
// distance measured in x and y only; spatialBlend 0 ignores where it is. Disabling the component
// or deactivating its object stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;  // 0..1
    bool playOnAwake = false;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  // none plays into the master
    float spatialBlend = 0;                              // 0 flat, 1 fully spatial
    float maxDistance = 20;

    // Starts the clip from its beginning (also when it plays already).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False once a one-shot clip has ended, while paused and after Stop.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    // The gain the mixer applies now: volume, group chain, and distance from the listener.
    float HeardGain(const std::optional<Vector3>& listener) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    std::shared_ptr<Voice> voice_;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
