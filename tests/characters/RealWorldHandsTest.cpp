// The hands in the game's own "World": Nerith, seated in her house, is handed what lies there one
// thing after another and is heard using each; she drinks her full cup, not in bed; Granma and
// Granpa dance on the stage while a tune plays.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundClipAssets.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "core/world/Stage.h"
#include "objects/drinks/Cup.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Part = WorldManager::SceneNames;
using Pose = WorldManager::CharacterInteractionTypes;
using State = MusicBox::State;

// Louder than this, something is heard; at rest the world makes no sound of its own but its
// day ambience, which the tests that listen stop first.
constexpr float kHeard = 0.003f;

class RealWorldHandsTest : public test::RealWorldFixture {
protected:
    Tuftkin& Character(const std::string& name) { return Get<Tuftkin>("Tuftkin" + name); }
    std::string Clip(const Tuftkin& character) { return character.thisMeshRenderer->clipName(); }
    engine::Vector2 Body(const Tuftkin& character) { return character.bodyCollider->transform().position().XY(); }
    engine::Vector2 InNerithsHouse(float x, float y) { return {Part(Part::NerithHouse).position().x + x, y}; }

    // The loudness (root mean square) of what is heard over the next `seconds`.
    float HeardOver(double seconds) {
        engine::OfflineAudioOutput& output = *engine::AudioSystem::Current().offline();
        output.Clear();
        StepSeconds(seconds);
        double sum = 0;
        for (const float sample : output.samples()) sum += static_cast<double>(sample) * sample;
        return output.samples().empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(output.samples().size())));
    }
    Stage& TheStage() { return *engine().FindObjectsOfType<Stage>().at(0); }
    bool IsDancing(const Tuftkin& character) {
        const std::string clip = Clip(character);
        return character.characterInteraction == Pose::dance && clip.size() == 12 && clip.rfind("dance_front", 0) == 0;
    }
};

// Every prop a character can take is tagged for the hands, says what it is for and sounds its
// pick-up; the instruments, tools and cups are what their items are.
TEST_F(RealWorldHandsTest, EveryHoldablePropSaysWhatItIsForAndHasItsPickUpSound) {
    BootAndLoadWorld();
    SoundClipAssets& catalogue = *SoundClipAssets::Instance();
    int holdable = 0;
    for (MovableObject* prop : engine().FindObjectsOfType<MovableObject>()) {
        if (!prop->isHoldableByTuftkins) continue;
        SCOPED_TRACE(prop->name());
        ++holdable;
        ASSERT_NE(prop->scriptObjectInteraction.Get(), nullptr);
        const std::string& tag = prop->object().tag();
        EXPECT_TRUE(tag == "InteractiveObject" || tag == "Food" || tag == "Drink") << tag;
        EXPECT_NE(catalogue.GetSoundEvent(prop->pickUpSound), nullptr) << prop->pickUpSound;
    }
    EXPECT_GE(holdable, 23) << "the toys, books and the seven things to play, work and drink with";
    using Interaction = WorldManager::ObjectInteractionTypes;
    using Item = WorldManager::Items;
    const std::vector<std::tuple<const char*, Interaction, Item>> kinds{
        {"StageTrumpet", Interaction::play, Item::trumpet},     {"NerithGuitar", Interaction::play, Item::guitar},
        {"NerithHammer", Interaction::work, Item::hammer},      {"DolvikScrewtool", Interaction::work, Item::screwtool},
        {"NerithCup", Interaction::drink, Item::cup},           {"LumsaCup", Interaction::drink, Item::cup},
        {"PicnicCup", Interaction::drink, Item::cup}};
    for (const auto& [name, type, item] : kinds) {
        const ObjectInteraction& interaction = *Get<MovableObject>(name).scriptObjectInteraction;
        EXPECT_EQ(interaction.type(), type) << name;
        EXPECT_EQ(interaction.item(), item) << name;
    }
    EXPECT_TRUE(Get<Cup>("NerithCup").isWithLiquid);
    EXPECT_FALSE(Get<Cup>("LumsaCup").isWithLiquid);
    EXPECT_FALSE(Get<Cup>("PicnicCup").isWithLiquid);
    EXPECT_EQ(Get<Cup>("PicnicCup").liquid->color.a, 0) << "an empty cup shows no drink";
}

struct Handed {
    const char* prop;
    const char* clip;
    const char* sound;   // her event while she holds it, heard
    const char* silent;  // an event that must not sound while she sits
};

TEST_F(RealWorldHandsTest, NerithSeatedIsHandedEachThingOfHerHouseAndIsHeardUsingIt) {
    BootAndLoadWorld();
    AudioManager::StopSound("dayLoop");
    OpenHouse(Part::NerithHouse);
    LookAt(Part::NerithHouse);
    Tuftkin& nerith = Character("Nerith");
    DragTo(nerith, Part::NerithHouse, Get<TuftkinHotSpot>("NerithChair").transform().position().XY());
    ASSERT_EQ(nerith.characterInteraction, Pose::sit);
    ASSERT_EQ(Clip(nerith), "sit_front");
    StepSeconds(1);
    EXPECT_LT(HeardOver(0.5), kHeard) << "quiet once she is seated";

    const std::vector<Handed> things{{"NerithToy", "sit_front_object", "", ""},
                                     {"NerithBook", "sit_front_book_nerith", "book_Nerith", ""},
                                     {"NerithGuitar", "sit_front_guitar", "guitar_Nerith", ""},
                                     {"NerithHammer", "sit_front_hammer", "", "hammer"}};
    for (const Handed& thing : things) {
        SCOPED_TRACE(thing.prop);
        MovableObject& prop = Get<MovableObject>(thing.prop);
        DragTo(prop, Part::NerithHouse, Body(nerith));
        ASSERT_EQ(nerith.currentObjectBeingHeld.Get(), &prop);
        EXPECT_EQ(Clip(nerith), thing.clip);
        if (*thing.sound) {
            EXPECT_EQ(Sounding(thing.sound, nerith), 1);
            EXPECT_GT(HeardOver(1), kHeard);
        } else {
            // Only her pick-up call, which is over within the second.
            StepSeconds(0.6);
            EXPECT_LT(HeardOver(0.5), kHeard);
        }
        if (*thing.silent) {
            EXPECT_EQ(Sounding(thing.silent, nerith), 0);
        }

        DragTo(prop, Part::NerithHouse, InNerithsHouse(-2.6f, -1.6f));
        EXPECT_EQ(nerith.currentObjectBeingHeld.Get(), nullptr);
        EXPECT_EQ(Clip(nerith), "sit_front");
        if (*thing.sound) {
            EXPECT_EQ(Sounding(thing.sound, nerith), 1) << "fading";
            StepSeconds(1);
            EXPECT_EQ(Sounding(thing.sound, nerith), 0);
        } else {
            StepSeconds(1);
        }
        EXPECT_LT(HeardOver(0.5), kHeard) << "faded away";
    }

    // Her cup is full: she drinks from it as soon as she has it, once.
    Cup& cup = Get<Cup>("NerithCup");
    ASSERT_TRUE(cup.isWithLiquid);
    DragTo(cup, Part::NerithHouse, Body(nerith));
    ASSERT_EQ(nerith.currentObjectBeingHeld.Get(), &cup);
    EXPECT_EQ(Clip(nerith), "sit_front_cup");
    StepSeconds(0.55);
    EXPECT_EQ(Clip(nerith), "sit_front_drink");
    EXPECT_EQ(Sounding("drink_Nerith", nerith), 1);
    EXPECT_GT(HeardOver(0.2), kHeard);
    StepSeconds(1.5);
    EXPECT_EQ(Clip(nerith), "sit_front_cup");
    EXPECT_FALSE(nerith.thisMeshRenderer->loop());
    engine().SetApplicationPaused(true);
    EXPECT_FALSE(engine().saves().Read("NerithCup_isWithLiquid", "NerithCup", true, engine::SaveSettings::Device()))
        << "saved empty";
    engine().SetApplicationPaused(false);
    ExpectNoMissingName();
}

TEST_F(RealWorldHandsTest, InBedNerithHoldsHerFullCupWithoutDrinkingAndStandingSheStopsWhenPickedUp) {
    LoadWorld();
    OpenHouse(Part::NerithHouse);
    LookAt(Part::NerithHouse);
    Tuftkin& nerith = Character("Nerith");
    Cup& cup = Get<Cup>("NerithCup");
    DragTo(nerith, Part::NerithHouse, Get<TuftkinHotSpot>("NerithBed").transform().position().XY());
    ASSERT_EQ(nerith.characterInteraction, Pose::lie);
    DragTo(cup, Part::NerithHouse, Body(nerith));
    ASSERT_EQ(nerith.currentObjectBeingHeld.Get(), &cup);
    StepSeconds(1);
    EXPECT_EQ(Clip(nerith), "lie_nerith_cup");
    EXPECT_TRUE(cup.isWithLiquid) << "nobody drinks lying down";

    // Out of bed she stands on the floor; given the cup again, she drinks, and a finger lifting
    // her ends the drink at once.
    DragTo(nerith, Part::NerithHouse, InNerithsHouse(-0.6f, -0.9f));
    ASSERT_EQ(nerith.characterInteraction, Pose::stand);
    ASSERT_EQ(nerith.currentObjectBeingHeld.Get(), &cup);
    DragTo(cup, Part::NerithHouse, InNerithsHouse(2.7f, -1.6f));
    DragTo(cup, Part::NerithHouse, Body(nerith));
    StepSeconds(0.6);
    ASSERT_EQ(Clip(nerith), "stand_front_drink");
    DragOver(nerith, Part::NerithHouse, InNerithsHouse(-0.6f, 1));
    EXPECT_FALSE(cup.isDrinkedFrom);
    EXPECT_EQ(Clip(nerith), "stand_front_cup");
    LetGo(InNerithsHouse(-0.6f, -0.9f));
}

TEST_F(RealWorldHandsTest, OnTheStageGranmaDancesToATuneAndGranpaDroppedThereJoinsHer) {
    LoadWorld();
    Tuftkin& granma = Character("Granma");
    Tuftkin& granpa = Character("Granpa");
    LookAt(Part::Stage);
    // On the stage's floor, clear of the sing place.
    const auto onTheFloor = [this](float x) { return engine::Vector2{Part(Part::Stage).position().x + x, -1.75f}; };
    DragTo(granma, Part::Stage, onTheFloor(-1));
    DraggablesManager& stage = Registry(WorldManager::Locations::Stage);
    ASSERT_EQ(granma.scriptDraggablesManager.Get(), &stage);
    EXPECT_EQ(granma.characterInteraction, Pose::stand) << "no music yet";

    TheStage().MusicChanged(State::Tune2);
    EXPECT_TRUE(IsDancing(granma)) << Clip(granma);

    LookAt(Part::Campfire);
    DragTo(granpa, Part::Stage, onTheFloor(1));
    ASSERT_EQ(granpa.scriptDraggablesManager.Get(), &stage);
    EXPECT_TRUE(IsDancing(granpa)) << Clip(granpa);

    TheStage().MusicChanged(State::Off);
    for (const Tuftkin* character : {&granma, &granpa}) {
        EXPECT_EQ(character->characterInteraction, Pose::stand);
        EXPECT_EQ(Clip(*character), "stand_front");
    }
}

}  // namespace
