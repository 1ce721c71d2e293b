// The eight characters of the game's own "World": every clip name they compose against the places,
// areas and props of the real scenes, holding, eating, drinking and dancing, is in their skeletons,
// every sound they use is in the catalogue, Lumsa sits on her chair and is there again in the next
// run, and they look apart.
#include <cmath>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterAnimation.h"
#include "characters/ClipNames.h"
#include "characters/Tuftkin.h"
#include "core/audio/SoundClipAssets.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "core/world/SceneCommander.h"
#include "core/world/StandingArea.h"
#include "core/world/StandingAreaNames.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftInfo.h"
#include "objects/crafts/Instrument.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/RenderService.h"
#include "platform/scene/Template.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Interaction = WorldManager::ObjectInteractionTypes;
using Item = WorldManager::Items;
using Owner = WorldManager::ItemOwners;
using Part = WorldManager::SceneNames;
using StandAreaType = StandingAreasManager::StandAreaType;

constexpr const char* kHeld = R"({"objects": [{"name": "Held", "components": [
   {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "MovableObject", "standingPoints": ["Held/Feet"]},
   {"type": "ObjectInteraction"}], "children": [{"name": "Feet"}]}]})";
// The same shape with Instrument in the place of MovableObject. MakeHeld still finds it as a
// MovableObject, and the test casts it back to Instrument to give it a craft record.
constexpr const char* kHeldInstrument = R"({"objects": [{"name": "HeldInstrument", "components": [
   {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Instrument", "standingPoints": ["HeldInstrument/Feet"]},
   {"type": "ObjectInteraction"}], "children": [{"name": "Feet"}]}]})";

// Bare names: Character() puts "Tuftkin" in front to find the object, and the sound test appends
// them to event names such as "sleep_Lumsa". The last test also uses the position here as the
// index of a fur colour.
const std::vector<std::string> kCharacters{"Lumsa", "Tovrin", "Brasko", "Midla", "Nerith", "Dolvik", "Granma", "Granpa"};

// What a held thing is, as far as its clip names are concerned. The owner is left out where it
// makes no difference to the caller; the books fill it in.
struct HeldKind {
    Interaction type;
    Item item;
    Owner owner = Owner::unknown;
};

class RealWorldCharactersTest : public test::RealWorldFixture {
protected:
    Tuftkin& Character(const std::string& name) { return Get<Tuftkin>("Tuftkin" + name); }

    // Every kind of thing a character can hold, crafted or not: one of each suffix, and every
    // prop the scenes hold.
    std::vector<HeldKind> HeldKinds() {
        // Needs the loaded world, because the last group is read from the scenes. Duplicates are
        // welcome here: the test drops a kind whose suffix it has already tried.
        std::vector<HeldKind> kinds;
        for (Item item : {Item::trumpet, Item::guitar}) kinds.push_back({Interaction::play, item});
        for (Item item : {Item::hammer, Item::saw, Item::screwtool, Item::spade, Item::watercan, Item::extinguisher})
            kinds.push_back({Interaction::work, item});
        for (Item item : {Item::cup, Item::bottle}) kinds.push_back({Interaction::drink, item});
        for (Item item : {Item::toy, Item::food, Item::lamp, Item::bowl, Item::plant, Item::wee, Item::mask, Item::balloon})
            kinds.push_back({Interaction::hold, item});
        // One book for each named owner, since a book's clip can carry its owner, as
        // "sit_front_book_nerith" does. The cast from index to Owner relies on the enumerators
        // counting up from 0 without gaps.
        for (std::size_t owner = 0; owner < engine::EnumTraits<Owner>::names.size(); ++owner)
            kinds.push_back({Interaction::read, Item::book, static_cast<Owner>(owner)});
        for (ObjectInteraction* prop : engine().FindObjectsOfType<ObjectInteraction>())
            kinds.push_back({prop->type(), prop->item(), prop->owner()});
        return kinds;
    }

    // Builds a prop from one of the two registered templates and writes the kind straight into its
    // ObjectInteraction. The caller has to destroy the object; the returned reference is to a
    // component on it and ends with it.
    MovableObject& MakeHeld(const HeldKind& kind, bool isInstrument) {
        engine::Object* made = engine::Template::FromFile(isInstrument ? "HeldInstrument" : "Held").Instantiate();
        auto* interaction = made->GetComponent<ObjectInteraction>();
        interaction->objectInteraction = kind.type;
        interaction->itemName = kind.item;
        interaction->itemOwner = kind.owner;
        return *made->GetComponent<MovableObject>();
    }

    // One place and one area of each kind the world has: the names depend on nothing else.
    void CollectPlacesAndAreas() {
        // insert().second is true only for the first tuple of its kind, so two chairs with the
        // same pose, direction, owner and telescope flag add one place. This keeps the number of
        // combinations per character and prop small. A new property that changes a clip name must
        // join the tuple, or places differing only in it go untested.
        std::set<std::tuple<Pose, Direction, Owner, bool>> placeKinds;
        for (TuftkinHotSpot* place : engine().FindObjectsOfType<TuftkinHotSpot>())
            if (placeKinds.insert({place->type(), place->direction(), place->owner(), place->isTelescope}).second)
                places.push_back(place);
        // Areas are told apart without an owner, by their type, the pose they give and the
        // direction the character faces on them.
        std::set<std::tuple<StandAreaType, Pose, Direction>> areaKinds;
        for (StandingArea* area : StandingAreas())
            if (areaKinds.insert({area->type(), area->interaction(), area->tuftkinDirection()}).second) areas.push_back(area);
    }

    // The character in its every state against every place and area of the world, holding `held`.
    void ComposeEverything(Tuftkin& character, MovableObject* held) {
        // The flag and the pointer are set together and directly, without going through
        // HoldObject, so even a pose that would refuse the prop gets its names composed with it. A
        // null `held` means empty hands.
        character.isHoldingAnObject = held != nullptr;
        character.currentObjectBeingHeld = held;
        CharacterAnimation& animation = *character.animationDriver;
        for (TuftkinHotSpot* place : places) {
            // Start each place from a plain standing pose, otherwise the pose left by the place
            // before would leak into the names composed here.
            Reset(character);
            animation.HoveringOverHotSpot(*place);
            // PlacedOnHotSpot takes no argument and works on the hot spot in reach, so this is set
            // before the call and cleared after it. A refused placement returns false and then
            // there is nothing to remove.
            character.currentHotSpotInReach = place;
            if (character.PlacedOnHotSpot()) character.RemovedFromHotSpot();
            character.currentHotSpotInReach = nullptr;
            animation.ExitingHotSpot(*place);
        }
        for (StandingArea* area : areas) {
            Reset(character);
            animation.HoveringOverStandArea(*area);
            Place(character, *area);
        }
        // Four cases: walking and swimming along an edge, and having stopped in each. When stopped
        // the pose is stand, front, but the swim flag still differs, so both ways of stopping are
        // tried.
        for (const bool walking : {true, false})
            for (const Pose pose : {Pose::walk, Pose::swim}) {
                Reset(character);
                character.characterInteraction = walking ? pose : Pose::stand;
                character.interactionDirection = walking ? Direction::profile : Direction::front;
                animation.WalkingOnEdge(walking, pose == Pose::swim);
            }
        for (const bool entering : {true, false}) character.Enter(entering);
        // Eight calls: four directions, with music on the dance pose and without it on the stand
        // pose. The clip name and the music flag always change together.
        for (const Direction direction : {Direction::front, Direction::threeqrt, Direction::profile, Direction::back})
            for (const bool music : {true, false}) animation.Dancing(PoseClip(music ? Pose::dance : Pose::stand, direction), music);
        animation.ReturnToDragAnimation();
    }

    // The hands in every pose the world's places and areas give: taking the prop, eating beside
    // it, drinking, letting it go; then dancing and jumping with it.
    void UseHands(Tuftkin& character, MovableObject& held, MovableObject& food) {
        // The first two poses, swimming and walking in profile, are listed by hand and have no hot
        // spot; the rest come from the collected places and areas.
        std::vector<std::tuple<Pose, Direction, TuftkinHotSpot*>> poses{{Pose::swim, Direction::profile, nullptr},
                                                                        {Pose::walk, Direction::profile, nullptr}};
        // Only a lying pose keeps its hot spot, because the clip of someone in bed names the bed's
        // owner, as in "lie_nerith_cup". The other poses are tried with no hot spot in reach.
        for (TuftkinHotSpot* place : places)
            poses.emplace_back(place->type(), place->direction(), place->type() == Pose::lie ? place : nullptr);
        for (StandingArea* area : areas) poses.emplace_back(area->interaction(), area->tuftkinDirection(), nullptr);
        for (const auto& [pose, direction, bed] : poses) {
            Reset(character);
            character.characterInteraction = pose;
            character.interactionDirection = direction;
            character.currentHotSpotInReach = bed;
            // Food is offered twice in a pose: here before the prop is taken, and again below once
            // it is in the hand, so eating is composed both without and with the prop's suffix.
            character.HoldObject(food, true);
            character.PlaceObjectInHands(*held.scriptObjectInteraction);
            // Some poses may not take the prop. Then there is nothing to drink from or let go of,
            // and the next pose begins.
            if (!character.HoldObject(held, false)) continue;
            character.HoldObject(food, true);
            character.DrinkFromCup();
            character.StopDrinking();
            // Leaves the hands empty, so that the next pose takes the prop afresh.
            character.RemoveObject();
        }
        // The last pose may have been a bed; dancing and jumping must not find it still in reach.
        character.currentHotSpotInReach = nullptr;
        for (const Pose pose : {Pose::dance, Pose::jump}) {
            Reset(character);
            character.PlaceObjectInHands(*held.scriptObjectInteraction);
            if (!character.HoldObject(held, false)) continue;
            character.Dance(true);
            // Written after Dance(true), so that RemoveObject runs in the pose of this round:
            // dance in the first, jump in the second. Dance(false) comes last, when the hands are
            // already empty.
            character.characterInteraction = pose;
            character.RemoveObject();
            character.Dance(false);
        }
    }

    // As the ground test places a character on the area.
    void Place(Tuftkin& character, StandingArea& area) {
        // Water needs the swimming state set before the calls, while the indoor and outdoor areas
        // go straight to their own placing method. Other area types leave the character as Reset
        // made it.
        switch (area.type()) {
            case StandAreaType::Water:
                character.isOverWater = true;
                character.characterInteraction = Pose::swim;
                character.interactionDirection = Direction::profile;
                character.animationDriver->HoveringOverWater(area);
                character.PlaceObjectInWater(&area);
                break;
            case StandAreaType::CommonHouseFloor:
            case StandAreaType::CharactersHouseStand: character.PlaceObjectInside(&area, false); break;
            case StandAreaType::CommonGround:
            case StandAreaType::BathArea: character.PlaceObjectOutside(&area, false); break;
            default: break;  // not for characters
        }
    }

    // Clears the pose, the direction, the water flag and the last clip name, so a case does not
    // depend on the one before it. What is held and the hot spot in reach are not touched; callers
    // manage those themselves.
    void Reset(Tuftkin& character) {
        character.characterInteraction = Pose::stand;
        character.interactionDirection = Direction::front;
        character.isOverWater = false;
        character.animationDriver->previousAnimationName.clear();
    }

    // Pointers into the loaded world, not owned. They stay empty until CollectPlacesAndAreas runs,
    // and the loops over them would then pass without trying anything.
    std::vector<TuftkinHotSpot*> places;
    std::vector<StandingArea*> areas;


};

TEST_F(RealWorldCharactersTest, EveryNameTheCharactersComposeInTheRealWorldIsInTheirSkeletonsAndTheCatalogue) {
    engine().scenes().RegisterTemplateText("Held", kHeld);
    engine().scenes().RegisterTemplateText("HeldInstrument", kHeldInstrument);
    BootAndLoadWorld();
    // Cleared once the world is up, so that the log from here on holds what the compositions below
    // write.
    engine::Log::Clear();
    CollectPlacesAndAreas();
    // Taken before the first MakeHeld, so the list holds the scenes' own props and not the ones
    // this test makes.
    const std::vector<HeldKind> kinds = HeldKinds();
    for (const std::string& name : kCharacters) {
        SCOPED_TRACE(name);
        Tuftkin& character = Character(name);
        ASSERT_EQ(character.NameText(), name);
        ComposeEverything(character, nullptr);
        MovableObject& food = MakeHeld({Interaction::eat, Item::food}, false);
        // Begun anew for each character, because the skeletons differ. Within one character a
        // suffix is tried once: a second prop with the same suffix is made, skipped and destroyed.
        std::set<std::string> suffixes;
        for (const HeldKind& kind : kinds) {
            MovableObject& held = MakeHeld(kind, false);
            if (suffixes.insert(HeldObjectSuffix(*held.scriptObjectInteraction)).second) {
                ComposeEverything(character, &held);
                UseHands(character, held, food);
            }
            engine().Destroy(&held.object());
        }
        // A crafted instrument plays the clip of its order.
        for (const Item item : {Item::horns, Item::strings, Item::rattles})
            for (int order = 0; order < 5; ++order) {
                // Three items with five orders make fifteen instruments. They bypass the suffix
                // filter, since here the order matters too. The record is set before anything is
                // composed, so the order is known by then.
                auto& instrument = static_cast<Instrument&>(MakeHeld({Interaction::play, item}, true));
                auto record = std::make_shared<InstrumentInfo>();
                record->order = static_cast<WorldManager::SoundOrder>(order);
                instrument.SetThisCraft(record);
                ComposeEverything(character, &instrument);
                UseHands(character, instrument, food);
                engine().Destroy(&instrument.object());
            }
        // Let go of the last instrument, already given up for destruction, before the next step
        // runs.
        character.isHoldingAnObject = false;
        character.currentObjectBeingHeld = nullptr;
        engine().Destroy(&food.object());
        Step();
    }
    // The compositions above check nothing themselves; this one call at the end decides the test,
    // for all characters together.
    ExpectNoMissingName();
}

TEST_F(RealWorldCharactersTest, EverySoundACharacterMakesIsInTheCatalogueWithTheClipsItPlays) {
    BootAndLoadWorld();
    SoundClipAssets* catalogue = SoundClipAssets::Instance();
    ASSERT_NE(catalogue, nullptr);
    // The ASSERT inside the lambda leaves only the lambda, so one missing event does not keep the
    // following ones from being checked. `clips` is a minimum: more clips pass, but an empty entry
    // among them fails.
    auto expectClips = [&](const std::string& event, std::size_t clips) {
        const SoundClipAssets::SoundEvent* found = catalogue->GetSoundEvent(event);
        ASSERT_NE(found, nullptr) << event;
        EXPECT_GE(found->audioClips.size(), clips) << event;
        for (const auto& clip : found->audioClips) EXPECT_TRUE(clip) << event;
    };
    for (const char* event : {"walk", "swim", "dabbleCharacter", "coverWithBlanket", "eat", "hammer", "saw", "screwtool",
                              "release_Outside", "release_Inside", "release_OverWater"})
        expectClips(event, 1);
    // Five clips, one for each order from 0 to 4 that the test above gives its instruments.
    for (const char* event : {"play_horns", "play_strings", "play_rattles"}) expectClips(event, 5);
    for (const std::string& name : kCharacters) {
        expectClips("jumpPlank_" + name, 4);
        for (const char* event : {"pickUp_", "giveMask_"}) expectClips(event + name, 3);
        for (const char* event : {"releseAbove_", "sleep_", "drink_", "trumpet_", "guitar_", "book_", "sing_"})
            expectClips(event + name, 1);
        // This event is keyed by name(), not by the bare name that the events above append.
        expectClips("singMic_" + Character(name).name(), 1);
    }
    // Eating and drinking come with the hands; their clips are there already.
    for (const std::string& name : kCharacters) {
        const engine::SkeletonData& skeleton = *Character(name).thisMeshRenderer->skeleton;
        // Six poses per character, each with one drink clip and six eat clips. The held thing's
        // suffix comes before "_eat", so eating beside a cup on a chair is "sit_front_cup_eat".
        for (const Pose pose : {Pose::sit, Pose::stand})
            for (const Direction direction : {Direction::front, Direction::threeqrt, Direction::profile}) {
                EXPECT_NE(skeleton.FindClip(PoseClip(pose, direction) + "_drink"), nullptr);
                for (const char* suffix : {"", "_balloon", "_object", "_watercan", "_spade", "_cup"})
                    EXPECT_NE(skeleton.FindClip(PoseClip(pose, direction) + suffix + "_eat"), nullptr) << name << suffix;
            }
    }
}

TEST_F(RealWorldCharactersTest, LumsaOnHerChairSitsInHerHouseAndSitsThereAgainInTheNextRun) {
    BootAndLoadWorld();
    OpenHouse(Part::LumsaHouse);
    LookAt(Part::LumsaHouse);
    Tuftkin& lumsa = Character("Lumsa");
    const engine::Vector2 chair = Get<TuftkinHotSpot>("LumsaChair").transform().position().XY();

    DragOver(lumsa, Part::LumsaHouse, chair);
    // The finger is still down here: the chair already shows its pose while she hovers over it,
    // before LetGo seats her.
    EXPECT_EQ(lumsa.thisMeshRenderer->clipName(), "sit_front");
    LetGo(chair);

    DraggablesManager& house = Registry(WorldManager::Locations::LumsaHouse);
    EXPECT_EQ(lumsa.characterInteraction, Pose::sit);
    // Being seated also moves her into the house: its registry, its transform as parent and its
    // sorting layer all have to agree.
    EXPECT_EQ(lumsa.scriptDraggablesManager.Get(), &house);
    EXPECT_EQ(lumsa.transform().parent(), &house.transform());
    EXPECT_EQ(lumsa.GetSortingGroupLayerName(), "HouseMiddle");
    EXPECT_EQ(Sounding("pickUp_Lumsa", lumsa), 1);
    const engine::Vector3 seated = lumsa.transform().position();
    engine().SetApplicationPaused(true);
    // Pausing makes the game save. The default passed to Read is false, so true can only come from
    // a value that was written.
    EXPECT_TRUE(engine().saves().Read("TuftkinLumsa_isOnHotSpot", "TuftkinLumsa", false, engine::SaveSettings::Device()));
    engine().SetApplicationPaused(false);

    PauseAndReloadWorld();
    Step();
    // The world has been loaded again, so she is looked up anew and `lumsa` is not used past this
    // point. `seated` is a copy and can still be compared.
    Tuftkin& again = Character("Lumsa");
    EXPECT_EQ(Get<TuftkinHotSpot>("LumsaChair").occupiedBy.Get(), &again);
    EXPECT_EQ(again.characterInteraction, Pose::sit);
    EXPECT_EQ(again.thisMeshRenderer->clipName(), "sit_front");
    EXPECT_EQ(again.transform().position(), seated);
    EXPECT_EQ(again.scriptDraggablesManager.Get(), &Registry(WorldManager::Locations::LumsaHouse));
    EXPECT_EQ(Sounding("pickUp_Lumsa", again), 0) << "back on the chair without a sound";
    ExpectNoMissingName();
}

// Each seen where it stands in the world, the eight wear eight different furs.
TEST_F(RealWorldCharactersTest, TheEightLookApartWhereTheyStand) {
    LoadWorld();
    // Closed, a house hides its owner behind its facade.
    for (WorldManager::SceneNames part : {Part::LumsaHouse, Part::TovrinHouse, Part::BraskoHouse, Part::MidlaHouse, Part::NerithHouse,
                      Part::DolvikHouse})
        OpenHouse(part);
    StepSeconds(0.5);
    engine::Camera& camera = *engine::Camera::main();
    std::vector<engine::Color> furs;
    for (const std::string& name : kCharacters) {
        Tuftkin& character = Character(name);
        // The camera goes to the part of the world that the character belongs to, found through
        // its parents. Only x changes; height and depth stay as they were.
        const engine::Transform& part = character.GetComponentInParent<SceneCommander>()->transform();
        const engine::Vector3 at = camera.transform().position();
        camera.transform().SetPosition({part.position().x, at.y, at.z});
        const engine::FrameBuffer& frame = engine().GetService<engine::RenderService>()->DrawFrame();
        // Just above the body's middle, between the eyes: fur.
        const engine::Vector3 screen = camera.WorldToScreenPoint(character.transform().position() + engine::Vector3{0, -0.15f, 0});
        // The colour is read from one pixel, with the screen position cut down to whole numbers.
        // The order of `furs` follows kCharacters, which the messages below rely on.
        furs.push_back(frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y)));
        EXPECT_GT(furs.back().a, 0.99f) << name << " is drawn";
    }
    // Each pair is compared once, 28 pairs for eight characters.
    for (std::size_t a = 0; a < furs.size(); ++a)
        for (std::size_t b = a + 1; b < furs.size(); ++b) {
            // The sum of the differences in red, green and blue, without alpha. A difference of
            // 0.05 in each gives 0.15 and passes; 0.03 in each gives 0.09 and fails.
            const float apart = std::abs(furs[a].r - furs[b].r) + std::abs(furs[a].g - furs[b].g) +
                                std::abs(furs[a].b - furs[b].b);
            EXPECT_GT(apart, 0.12f) << kCharacters[a] << " and " << kCharacters[b] << " look alike";
        }
}

}  // namespace
