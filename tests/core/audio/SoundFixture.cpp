/*
 * Builds the test sound scene and measures what comes out of it. SoundScene wraps the objects of
 * CatalogueObjects, with a player if asked, into one scene text, which LoadSounds loads. PoolOf
 * finds an event's sources by their object name, while PeakOver runs the engine and listens to the
 * offline output, so a test can compare the state of a source with the sound it makes.
 */
#include "tests/core/audio/SoundFixture.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OfflineAudioOutput.h"

namespace test {

std::string SoundFixture::CatalogueObjects() {
    // Tests rely on fields left out here: "instant" gives no fade times and so fades in 0 seconds,
    // and "tone" gives no maxInstances and so has one source. Order counts too, as "pair" is
    // expected at index 1. The pooler's parent paths must match the names of its children below.
    return R"(
      {"name": "Catalogue", "components": [{"type": "SoundClipAssets", "soundEvents": [
        {"eventName": "tone", "audioClips": ["test_tone_440", "chime"], "mixerGroup": "Tools", "volume": 0.8,
         "fadeInTime": 0.5, "fadeOutTime": 0.5},
        {"eventName": "pair", "audioClips": ["test_tone_440", "chime"], "maxInstances": 2, "overtake": "LastSound",
         "mixerGroup": "Tools"},
        {"eventName": "firstPair", "audioClips": ["test_tone_440", "chime"], "maxInstances": 2,
         "overtake": "FirstSound", "mixerGroup": "Tools"},
        {"eventName": "quiet", "audioClips": ["test_tone_440"], "mixerGroup": "Music", "volume": 0.25, "fadeInTime": 0.5},
        {"eventName": "instant", "audioClips": ["test_tone_440"], "mixerGroup": "Tools", "volume": 0.6},
        {"eventName": "empty", "audioClips": [], "mixerGroup": "Tools"},
        {"eventName": "spatial", "audioClips": ["test_tone_440"], "mixerGroup": "SoundEffects"}]}]},
      {"name": "Sounds", "components": [{"type": "SoundPooler", "musicParent": "Sounds/Music",
         "sfxParent": "Sounds/SoundEffects", "toolsParent": "Sounds/Tools"}],
       "children": [{"name": "Music"}, {"name": "SoundEffects"}, {"name": "Tools"}]})";
}

std::string SoundFixture::SoundScene(bool withPlayer) {
    // The leading comma joins the player to the objects before it, so an empty string can take its
    // place.
    const std::string player = R"(, {"name": "Player", "components": [{"type": "AudioPlayer", "audioMixer": "MainMixer"}]})";
    return R"({"objects": [)" + CatalogueObjects() + (withPlayer ? player : "") + "]}";
}

void SoundFixture::LoadSounds(bool withPlayer) {
    LoadSceneText("Sounds", SoundScene(withPlayer));
    ASSERT_NE(SoundPooler::Instance(), nullptr);
}

std::vector<engine::AudioSource*> SoundFixture::PoolOf(const std::string& eventName) {
    std::vector<engine::AudioSource*> pool;
    // The true takes in inactive objects, without which idle sources would be missing.
    for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
        if (source->object().name() == eventName) pool.push_back(source);
    // Sorting by creation makes slot 0 the source made first, which the tests count on.
    std::sort(pool.begin(), pool.end(),
              [](auto* a, auto* b) { return a->object().creationOrder() < b->object().creationOrder(); });
    return pool;
}

engine::Transform& SoundFixture::MakeObject(const std::string& name, engine::Vector3 position) {
    engine::Object* made = engine().CreateObject(name);
    made->transform().SetPosition(position);
    return made->transform();
}

float SoundFixture::PeakOver(double seconds) {
    engine::OfflineAudioOutput& output = *engine::AudioSystem::Current().offline();
    // Drops what was recorded earlier, so the peak covers these seconds alone. Measuring moves
    // time on, and clips and fades advance with it.
    output.Clear();
    StepSeconds(seconds);
    float peak = 0;
    for (float s : output.samples()) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace test
