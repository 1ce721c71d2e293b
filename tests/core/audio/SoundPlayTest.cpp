/*
 * Tests how AudioManager plays, loops, stops and pools sounds, on the test catalogue that SetUp
 * loads together with a player. A typical test plays an event, moves time on, and then checks both
 * the pooled source and the peak of the output, since a source can look right and still be silent.
 * PeakOver moves time as well, so its seconds count towards the length of a clip. Two suites run
 * from tables: one for what a full pool hands out, one for clip choices that are refused.
 */
#include <gmock/gmock.h>

#include "core/audio/SoundClipAssets.h"
#include "platform/audio/AudioSystem.h"
#include "tests/core/audio/SoundFixture.h"

namespace {

// A volume or a clip index must be given as exactly float or int; anything else does not compile.
template <class Value>
concept PlaysWith = requires(Value value, engine::Transform* parent) { AudioManager::PlaySound("tone", value, parent); };
static_assert(PlaysWith<int> && PlaysWith<float>);
// An int picks a clip and a float sets a volume, so a double such as 0.5 must not slip into either
// by conversion.
static_assert(!PlaysWith<double> && !PlaysWith<bool> && !PlaysWith<long> && !PlaysWith<unsigned>);

template <class Flag, class Count>
concept LoopsWith = requires(Flag flag, Count count, engine::Transform* parent) {
    AudioManager::PlaySound("tone", flag, count, parent);
};
// In the same way, 1 in place of true or 3.0f as the loop count is turned away.
static_assert(LoopsWith<bool, int> && !LoopsWith<int, int> && !LoopsWith<bool, float>);

class SoundPlayTest : public test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        LoadSounds();
    }
};

TEST_F(SoundPlayTest, PlayAttachesAFreeSourceAndReturnsItAtTheEnd) {
    engine::Transform& maker = MakeObject("Maker", {3, 1, 0});
    EXPECT_FLOAT_EQ(AudioManager::PlaySound("tone", &maker), test::kToneLength);
    engine::AudioSource& source = *PoolOf("tone").at(0);
    EXPECT_EQ(source.transform().parent(), &maker);
    EXPECT_EQ(source.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    // Half of full scale times the event's volume of 0.8 gives 0.4.
    EXPECT_NEAR(PeakOver(0.5), test::kTonePeak * 0.8f, 0.005f);
    // With the half second just heard this makes 1.1 seconds, past the end of the 1 second tone.
    StepSeconds(0.6);
    EXPECT_FALSE(source.object().activeSelf());
    // The source has left its maker and hangs under the pool's own object, which bears the event's
    // name.
    EXPECT_EQ(source.transform().parent()->object().name(), "tone");
    EXPECT_EQ(PeakOver(0.2), 0);
}

TEST_F(SoundPlayTest, LiteralArgumentsPickTheirOwnForm) {
    engine::Transform& maker = MakeObject("Maker");
    // The int 1 means the second clip at full volume; the float 0.5 below means the first clip at
    // half volume.
    EXPECT_FLOAT_EQ(AudioManager::PlaySound("pair", 1, &maker), test::kChimeLength);
    EXPECT_FLOAT_EQ(AudioManager::PlaySound("pair", 0.5f, &maker), test::kToneLength);
    // The first play still holds slot 0, so the second one takes slot 1.
    const auto pool = PoolOf("pair");
    EXPECT_EQ(pool[0]->clip->name, "chime");
    EXPECT_FLOAT_EQ(pool[0]->volume, 1);
    EXPECT_EQ(pool[1]->clip->name, "test_tone_440");
    EXPECT_FLOAT_EQ(pool[1]->volume, 0.5f);
}

enum class Form { Plain, SecondClip, Random };

struct OvertakeCase {
    const char* name;
    const char* eventName;
    Form form;
    std::size_t expectedSlot;  // the source the full pool hands out
    // Whether the clip begins again at 0 or goes on from the 0.3 seconds already played.
    bool restarted;
};

// GoogleTest finds this overload by itself and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const OvertakeCase& c, std::ostream* out) { *out << c.name; }

class OvertakeTest : public SoundPlayTest, public ::testing::WithParamInterface<OvertakeCase> {};

// Both pools have two sources, so LastSound means slot 1 and FirstSound slot 0. The plain form
// asks for the clip already playing, which runs on; the second clip or a random play starts the
// source again.
const OvertakeCase kOvertakeCases[] = {
    {"LastSoundSameClipGoesOnUndisturbed", "pair", Form::Plain, 1, false},
    {"LastSoundOtherClipRestartsTheLast", "pair", Form::SecondClip, 1, true},
    {"FirstSoundOtherClipRestartsTheFirst", "firstPair", Form::SecondClip, 0, true},
    {"FirstSoundSameClipGoesOnUndisturbed", "firstPair", Form::Plain, 0, false},
    {"RandomAlwaysRestarts", "pair", Form::Random, 1, true},
};

TEST_P(OvertakeTest, FullPoolHandsOutTheChosenBusySourceWhereItIs) {
    const OvertakeCase& c = GetParam();
    engine::Transform& first = MakeObject("First");
    engine::Transform& second = MakeObject("Second");
    engine::Transform& late = MakeObject("Late");
    // These two plays fill the pool, so the late one has to take over a busy source.
    AudioManager::PlaySound(c.eventName, &first);
    AudioManager::PlaySound(c.eventName, &second);
    StepSeconds(0.3);
    const float length = c.form == Form::Plain    ? AudioManager::PlaySound(c.eventName, &late)
                         : c.form == Form::Random ? AudioManager::PlayRandomSound(c.eventName, &late)
                                                  : AudioManager::PlaySound(c.eventName, 1, &late);
    engine::AudioSource& chosen = *PoolOf(c.eventName).at(c.expectedSlot);
    // A random play may pick either clip, so the length is compared with the clip the source now
    // holds.
    EXPECT_FLOAT_EQ(length, chosen.clip->length());
    // The source stays with the maker it was attached to and does not move to the late one.
    EXPECT_EQ(chosen.transform().parent(), c.expectedSlot == 0 ? &first : &second);
    EXPECT_TRUE(chosen.isPlaying());
    if (c.restarted)
        EXPECT_LT(chosen.time(), 0.05f);
    else
        EXPECT_NEAR(chosen.time(), 0.3f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Pools, OvertakeTest, ::testing::ValuesIn(kOvertakeCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundPlayTest, UnknownOvertakeTypeHandsOutNothing) {
    for (auto& event : SoundPooler::Instance()->allEvents)
        if (event.eventName == "tone") event.overtake = static_cast<SoundClipAssets::OvertakeType>(7);
    // Takes the only source of "tone", so the next play has to consult the overtake rule, set
    // above to a value outside the known types.
    AudioManager::PlaySound("tone", nullptr);
    EXPECT_EQ(AudioManager::PlaySound("tone", 1, nullptr), 0);
    EXPECT_TRUE(engine::Log::Contains("Overtake not succescully procesed, unknown type"));
}

TEST_F(SoundPlayTest, LoopingFormFreesTheSourceAfterItsLoopCount) {
    EXPECT_FLOAT_EQ(AudioManager::PlaySound("tone", false, 3, nullptr), test::kToneLength);
    engine::AudioSource& source = *PoolOf("tone").at(0);
    // The flag passed was false, yet the source loops, because three rounds were asked for.
    EXPECT_TRUE(source.loop);
    // Three rounds of the 1 second tone last 3 seconds: after 2.8 the source is still active, and
    // after 3.1 it is back in the pool.
    EXPECT_GT(PeakOver(2.8), 0.3f);
    EXPECT_TRUE(source.object().activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(source.object().activeSelf());
    EXPECT_EQ(PeakOver(0.5), 0);
}

TEST_F(SoundPlayTest, LoopCountZeroLoopsUntilStopped) {
    AudioManager::PlaySound("tone", true, 0, nullptr);
    engine::AudioSource& source = *PoolOf("tone").at(0);
    // Five seconds are five rounds of the tone, so a single play would have ended long before.
    EXPECT_GT(PeakOver(5), 0.3f);
    EXPECT_TRUE(source.isPlaying());
    AudioManager::StopSound("tone", 0);
    Step(2);
    EXPECT_FALSE(source.object().activeSelf());
    EXPECT_EQ(PeakOver(0.3), 0);
}

TEST_F(SoundPlayTest, OneShotAfterALoopedPlayDoesNotLoop) {
    AudioManager::PlaySound("tone", true, 0, nullptr);
    AudioManager::StopSound("tone");
    Step(2);
    AudioManager::PlaySound("tone", nullptr);
    engine::AudioSource& source = *PoolOf("tone").at(0);
    // The pool's one source served the looped play before, so its loop flag has to be cleared for
    // this play.
    EXPECT_FALSE(source.loop);
    StepSeconds(1.1);
    EXPECT_FALSE(source.object().activeSelf());
    AudioManager::PlayRandomSound("tone", nullptr);
    EXPECT_FALSE(source.loop);
}

struct BadClipCase {
    const char* name;
    const char* eventName;
    int clipIndex;
};

void PrintTo(const BadClipCase& c, std::ostream* out) { *out << c.name; }

class BadClipTest : public SoundPlayTest, public ::testing::WithParamInterface<BadClipCase> {};

// "tone" has clips 0 and 1, so 2 is the first index past them; for "empty" even 0 is too high.
const BadClipCase kBadClipCases[] = {
    {"IndexPastTheClips", "tone", 2},
    {"NegativeIndex", "tone", -1},
    {"EventWithoutClips", "empty", 0},
};

TEST_P(BadClipTest, WarnsAndPlaysNothing) {
    EXPECT_EQ(AudioManager::PlaySound(GetParam().eventName, GetParam().clipIndex, nullptr), 0);
    EXPECT_TRUE(engine::Log::Contains(std::string("Sound event ") + GetParam().eventName + " has no clip"));
    // A refused play must not take the source out of the pool, where later plays need it.
    EXPECT_FALSE(PoolOf(GetParam().eventName).at(0)->object().activeSelf());
    EXPECT_EQ(PeakOver(0.2), 0);
}

INSTANTIATE_TEST_SUITE_P(Clips, BadClipTest, ::testing::ValuesIn(kBadClipCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundPlayTest, RandomPlayOfAnEventWithoutClipsPlaysNothing) {
    // There is nothing to pick from, so the random form has to refuse just as the indexed one
    // does.
    EXPECT_EQ(AudioManager::PlayRandomSound("empty", nullptr), 0);
    EXPECT_TRUE(engine::Log::Contains("Sound event empty has no clip"));
}

TEST_F(SoundPlayTest, UnknownEventWarnsAndDoesNothing) {
    EXPECT_EQ(AudioManager::PlaySound("nothing", nullptr), 0);
    AudioManager::FadeOutEventSound("nothing");
    // One warning comes from the play and one from the fade.
    EXPECT_EQ(engine::Log::Count("Sound event not found: nothing"), 2);
}

TEST_F(SoundPlayTest, EditorNamesEachFoundEventWithItsIndex) {
    engine::Log::SetEditor(true);
    AudioManager::PlaySound("pair", nullptr);
    // Switched off before the checks, so the editor setting covers just the one play.
    engine::Log::SetEditor(false);
    EXPECT_TRUE(engine::Log::Contains("[EDITOR]) Fetching event sound with name: pair:1"));
    // "pair" is the second event of the catalogue, and indices count from 0.
    EXPECT_EQ(SoundClipAssets::Instance()->GetSoundEvent("pair")->eventID, 1);
}

TEST_F(SoundPlayTest, PoolerReportsUnknownNamesAndSources) {
    EXPECT_EQ(SoundPooler::Instance()->GetSourceFromPool("nothing", nullptr), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Pooled object name not found"));
    // A working source that no pool made, so the pooler can only report it.
    engine::AudioSource* stranger = MakeObject("Stranger").object().AddComponent<engine::AudioSource>();
    SoundPooler::Instance()->ReturnToPool(stranger, 0);
    EXPECT_TRUE(engine::Log::Contains("Object to deactivate cant be found in pool"));
}

TEST_F(SoundPlayTest, SoundEffectsAreHeardFromWhereTheyAreByTheMainCamera) {
    LoadSceneText("View", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"type": "Camera"}]}]})");
    engine::AudioSource& source = *PoolOf("spatial").at(0);
    EXPECT_FLOAT_EQ(source.spatialBlend, 1);
    EXPECT_FLOAT_EQ(source.maxDistance, 20);
    EXPECT_FLOAT_EQ(PoolOf("tone").at(0)->spatialBlend, 0);
    AudioManager::PlaySound("spatial", &MakeObject("Half way", {6, 8, 0}));
    // The point (6, 8) is 10 units from the camera across the picture, half of the maxDistance of
    // 20, so the peak halves to 0.25. Depth does not count: with the camera's 10 units of it the
    // distance would be about 14 and the sound quieter.
    EXPECT_NEAR(PeakOver(0.5), test::kTonePeak * 0.5f, 0.005f);
    AudioManager::StopSound("spatial");
    Step(2);
    AudioManager::PlaySound("spatial", &MakeObject("Far away", {0, 25, 0}));
    // At 25 units the source is beyond the maxDistance, which gives full silence and not just a
    // faint sound.
    EXPECT_EQ(PeakOver(0.5), 0);
}

TEST_F(SoundPlayTest, WithoutAPlayerNothingPlays) {
    // Starts afresh, since SetUp has already loaded a scene with a player.
    Restart();
    LoadSounds(false);
    // The catalogue and pooler are enough to count as loaded, but playing needs the player as
    // well.
    EXPECT_TRUE(AudioManager::SoundsLoaded());
    EXPECT_EQ(AudioManager::PlaySound("tone", nullptr), 0);
    AudioManager::SetMixerParameter("musicVolume", -80, 0);
    EXPECT_EQ(PeakOver(0.3), 0);
}

TEST_F(SoundPlayTest, WithoutTheCatalogueLookupsFailSilently) {
    Restart();
    EXPECT_FALSE(AudioManager::SoundsLoaded());
    EXPECT_EQ(AudioManager::PlaySound("tone", nullptr), 0);
    // The warning is for names missing from a catalogue; without a catalogue the lookup logs none.
    EXPECT_FALSE(engine::Log::Contains("Sound event not found"));
}

TEST_F(SoundPlayTest, MixerParameterMovesOverItsDuration) {
    AudioManager::SetMixerParameter("toolsVolume", -80, 1);
    StepSeconds(0.5);
    float decibels = 0;
    ASSERT_TRUE(engine::AudioSystem::Current().mixer().GetFloat("toolsVolume", decibels));
    // Halfway from 0 to -80 the value is -40, so the move is even in decibels and not in
    // amplitude.
    EXPECT_NEAR(decibels, -40, 1);
    StepSeconds(0.6);
    AudioManager::PlaySound("tone", nullptr);
    // "tone" plays in the Tools group. A plain gain of -80 decibels would leave a ten-thousandth
    // of the amplitude, so a peak of exactly 0 shows that this level counts as mute.
    EXPECT_EQ(PeakOver(0.3), 0);
}

}  // namespace
