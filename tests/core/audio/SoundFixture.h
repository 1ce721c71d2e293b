#pragma once
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/SoundPooler.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

namespace test {

// test_tone_440 is one second at half of full scale; chime lasts 1.2 seconds.
inline constexpr float kTonePeak = 0.5f;
inline constexpr float kToneLength = 1.0f;
inline constexpr float kChimeLength = 1.2f;

// A small catalogue (the events below), its pooler and the player, loaded additively as a world
// started without the boot scene would load them.
class SoundFixture : public EngineFixture {
protected:
    // Events: "tone" (tone, chime; 1 source, volume 0.8, fades of 0.5 s), "pair" (tone, chime;
    // 2 sources, LastSound), "firstPair" (the same with FirstSound), "quiet" (volume 0.25, fade
    // in 0.5 s), "instant" (fades of 0 s), "empty" (no clips), "spatial" (tone, SoundEffects).
    static std::string CatalogueObjects();
    static std::string SoundScene(bool withPlayer = true);
    void LoadSounds(bool withPlayer = true);

    // Every source of the event's pool, busy or not, in pool order.
    std::vector<engine::AudioSource*> PoolOf(const std::string& eventName);
    engine::Transform& MakeObject(const std::string& name, engine::Vector3 position = {0, 0, 0});
    // The loudest sample heard over the next `seconds`.
    float PeakOver(double seconds);
};

}  // namespace test
