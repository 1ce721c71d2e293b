/*
 * Builds a small game world out of scene text and drives its characters with finger events, one
 * frame at a time. The builders paste JSON fragments together, RegisterScenes files the results
 * under the world's scene names, and LoadWorld loads the world and waits for its scenes to settle.
 * A test calls LoadWorld first, then looks up characters, props and registries, moves them by
 * presses and drags, and reads back clips, sounds and cached keys. Reload goes through a pause and
 * a fresh engine, to show what was stored. TearDown searches the log before the engine goes and
 * checks the static events afterwards.
 */
#include "tests/characters/CharacterFixture.h"

#include <stdexcept>

#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/TinyWorld.h"

namespace test {

namespace {

// Text for a box with a StandingArea on it. The argument more lands inside the braces of the
// StandingArea and components lands behind them, so each must be empty or begin with a comma, or
// the JSON breaks. A centre of (-4.75, -3) with a size of (9.5, 2) spans x -9.5 to 0 and y -4 to
// -2.
std::string Area(const std::string& name, const std::string& type, engine::Vector2 centre, engine::Vector2 size,
                 const std::string& more = "", const std::string& layer = "Playground",
                 const std::string& components = "") {
    // The object itself stays on "Stand area"; the layer argument only fills the field of the
    // StandingArea.
    return R"({"name": ")" + name + R"(", "layer": "Stand area", "position": )" + Pair(centre) +
           R"(, "components": [{"type": "BoxCollider2D", "size": )" + Pair(size) +
           R"(}, {"type": "StandingArea", "standType": ")" + type + R"(", "layer": ")" + layer + "\"" + more + "}" +
           components + "]}";
}

// Unlike Area, this writes the comma before fields itself, so fields must not be empty and must
// not begin with one. The area is a full scene path, such as Stage/Meadow/Ground, and has to name
// an area that StagePart makes.
std::string Place(const std::string& name, engine::Vector2 at, const std::string& area, const std::string& fields,
                  const std::string& children = "", const std::string& kind = "TuftkinHotSpot") {
    return R"({"name": ")" + name + R"(", "layer": "Hot Spot", "position": )" + Pair(at) +
           R"(, "components": [{"type": "BoxCollider2D", "size": [1.2, 1.2]},
             {"type": ")" + kind + R"(", "parentStandingArea": ")" + area + "\", " + fields + R"(}], "children": [)" +
           children + "]}";
}

// Positions count from the parent object. The Cottage stands at y 3, which puts its floor's 0 at 3
// and the HouseChair's 1.2 at 4.2. The caller's objects go into the children lists of the three
// registries, where an empty string leaves a valid empty list.
std::string StagePart(const CharacterWorld& world) {
    // The paths given to Place repeat the nesting below. Renaming Stage, Meadow or Registry also
    // affects the default parent of HandProp and CharacterObject.
    const std::string meadow = "Stage/Meadow/";
    return R"({"objects": [{"name": "Stage", "components": [{"type": "SceneCommander"}], "children": [
      {"name": "Meadow", "components": [{"type": "Playground"}], "children": [
        {"name": "Registry", "components": [{"type": "DraggablesManager", "area": "StagePlayground"}], "children": [)" +
           world.meadow + "]}, " + Area("Ground", "CommonGround", {-4.75f, -3}, {9.5f, 2}) + ", " +
           Area("Bench", "CommonGround", {1, -1}, {2, 0.4f}, R"(, "characterInteraction": "sit")") + ", " +
           Area("Plank", "CommonGround", {3, -2}, {2, 0.4f}, R"(, "characterInteraction": "jump")") + ", " +
           Area("Shallows", "CommonGround", {4.5f, -2}, {1, 0.6f}, R"(, "characterInteraction": "dabble")") + ", " +
           Area("Water", "Water", {6.75f, -3}, {5.5f, 2}, R"(, "characterInteraction": "swim")") + ", " +
           Place("Chair", {-7, 1}, meadow + "Ground", R"("characterInteraction": "sit", "interactionDirection": "front")") + ", " +
           Place("Bed", {-5, 1}, meadow + "Ground",
                 R"("characterInteraction": "lie", "interactionDirection": "front", "itemOwner": "midla")",
                 R"({"name": "Blanket", "components": [{"type": "SpriteRenderer", "sprite": "BlanketMidla"}]})") + ", " +
           Place("SingPlace", {-3, 1}, meadow + "Ground", R"("characterInteraction": "sing", "interactionDirection": "front")") +
           ", " +
           Place("Telescope", {-1, 1}, meadow + "Ground",
                 R"("characterInteraction": "stand", "interactionDirection": "profile", "interactionOrientation": "left",
                    "isTelescope": true)") + ", " +
           Place("Ring", {7, -2.6f}, meadow + "Water", R"("characterInteraction": "waft", "interactionDirection": "front")") +
           R"(, {"name": "Tub", "position": [-6.5, 3.6], "components": [{"type": "Bath"}], "children": [)" +
           Place("TubPlace", {0, 0}, meadow + "Ground", R"("characterInteraction": "bath", "interactionDirection": "front")",
                 "", "BathHotSpot") +
           R"(]}]},
      {"name": "Podium", "components": [{"type": "Stage"}], "children": [
        {"name": "Registry", "components": [{"type": "DraggablesManager", "area": "Stage"}], "children": [)" +
           world.podium + "]}, " + Area("PodiumFloor", "CommonGround", {7, 0.75f}, {4, 0.5f}) + ", " +
           Place("PodiumSeat", {5.6f, 1.8f}, "Stage/Podium/PodiumFloor",
                 R"("characterInteraction": "sit", "interactionDirection": "front")") + ", " +
           Place("PodiumMic", {8.3f, 1.8f}, "Stage/Podium/PodiumFloor",
                 R"("characterInteraction": "sing", "interactionDirection": "front")") +
           R"(]},
      {"name": "Cottage", "position": [0, 3], "components": [{"type": "House")" + world.house + R"(}], "children": [
        {"name": "Registry", "components": [{"type": "DraggablesManager", "area": "DolvikHouse"}], "children": [)" +
           world.cottage + "]}, " +
           Area("Floor", "CommonHouseFloor", {0, 0}, {8, 0.6f}, "", "HouseMiddle", world.floor) + ", " +
           Place("HouseChair", {4, 1.2f}, "Stage/Cottage/Floor",
                 R"("characterInteraction": "sit", "interactionDirection": "threeqrt", "sortingLayer": "HouseMiddle")") +
           "]}]}]}";
}

// Part 1 stands at x 20, part 2 at x 40 and so on, clear of the first part, whose areas end at x
// 9.5.
std::string EmptyPart(const std::string& name, int number) {
    return R"({"objects": [{"name": ")" + name + R"(", "position": [)" + std::to_string(number * 20) +
           R"(, 0], "components": [{"type": "SceneCommander"}]}]})";
}

}  // namespace

// The parent only goes into the path of the feet; it does not place the object. The text must be
// pasted under that same parent, or the path leads nowhere. A prop named Toy with the default
// parent gets Stage/Meadow/Registry/Toy/Feet.
std::string HandProp(const std::string& name, float x, float y, const std::string& interaction, const std::string& item,
                     const std::string& owner, const std::string& kind, const std::string& parent) {
    return R"({"name": ")" + name + R"(", "tag": "InteractiveObject", "position": )" + Pair({x, y}) +
           R"(, "components": [{"type": "BoxCollider2D", "size": [0.8, 0.8]},
             {"type": "SpriteRenderer", "sortingLayerName": "Playground"},
             {"type": ")" + kind + R"(", "isHoldableByTuftkins": true, "standingPoints": [")" + parent + "/" + name +
           R"(/Feet"]},
             {"type": "ObjectInteraction", "objectInteraction": ")" + interaction + R"(", "itemName": ")" + item +
           R"(", "itemOwner": ")" + owner + R"("}],
           "children": [{"name": "Feet", "position": [0, -0.4]}]})";
}

// As in HandProp, parent must be the object the text is pasted under, since the feet, hand, body
// and mouth are all found by paths built from it. The one name made from who serves both the
// object and its skeleton.
std::string CharacterObject(const std::string& who, float x, float y, const std::string& layer, const std::string& parent) {
    const std::string name = "Tuftkin" + who;
    const std::string path = parent + "/" + name;
    // Body and Reach are the same box on different layers, from 0.825 below the origin to 0.425
    // above it. With the origin at y -1.2 the body's centre is at -1.4, the mouth at -1.5 and the
    // feet at -2, which is the top of the ground.
    return R"({"name": ")" + name + R"(", "position": )" + Pair({x, y}) + R"(, "components": [
         {"type": "SortingGroup", "sortingLayerName": ")" + layer + R"(", "sortingOrder": 7},
         {"type": "SkeletonPlayer", "skeleton": ")" + name + R"(", "sortingLayerName": ")" + layer +
           R"(", "startingClip": "stand_front"},
         {"type": "Tuftkin", "nameOfThisTuftkin": ")" + who + R"(", "standingPoints": [")" + path + R"(/LeftFoot", ")" +
           path + R"(/RightFoot"],
          "objectHolder": ")" + path + R"(/Hand", "bodyCollider": ")" + path + R"(/Body", "mouthCollider": ")" + path +
           R"(/Mouth"},
         {"type": "CharacterAnimation"}, {"type": "CharacterSounds"}],
       "children": [
         {"name": "Body", "layer": "Holder", "tag": "Tuftkin", "position": [0, -0.2],
          "components": [{"type": "BoxCollider2D", "size": [1.0, 1.25]}]},
         {"name": "Reach", "layer": "Tuftkin", "position": [0, -0.2], "components": [{"type": "BoxCollider2D", "size": [1.0, 1.25]}]},
         {"name": "Mouth", "layer": "Mouth", "position": [0, -0.3], "components": [{"type": "CircleCollider2D", "radius": 0.18}]},
         {"name": "Hand", "position": [0.42, -0.3]},
         {"name": "LeftFoot", "position": [-0.2, -0.8]}, {"name": "RightFoot", "position": [0.2, -0.8]}]})";
}

void CharacterFixture::SetUp() { EngineFixture::SetUp(); }

// These checks run after each test of a derived class. Reload clears the log, so a test that
// reloads is checked on the lines written since then.
void CharacterFixture::TearDown() {
    // Every clip a character composes is in its skeleton, and every sound in the catalogue.
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find("has no clip"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Sound event not found"), std::string::npos) << line.text;
        if (!isLoadErrorExpected) {
            EXPECT_EQ(line.text.find("Load error"), std::string::npos) << line.text;
        }
    }
    // This has to come before the two event checks, because objects of the world may hold their
    // handlers until the engine is torn down.
    EngineFixture::TearDown();
    // The world's events are static: no handler of this test may outlive it.
    EXPECT_TRUE(WorldManager::draggingObjectEvent.empty());
    EXPECT_TRUE(WorldManager::allDataLoaded.empty());
}

// A closed house switches its rooms off; this does it to its area when the area is made.
class SwitchedOff : public engine::Component {
protected:
    // Expects to sit on the area's own object, which is where Area puts the extra components;
    // without a StandingArea beside it, it does nothing.
    void Awake() override {
        if (StandingArea* area = GetComponent<StandingArea>()) area->ToggleAreaActive(false);
    }
};

// An override in a derived class has to call this one as well, or the House in StagePart has no
// registered type. The field list is what lets CharacterWorld::house set the door from scene text.
void CharacterFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register<House>("House", engine::FieldList<House>().Add("isHouseDoorOpen", &House::isHouseDoorOpen));
    registry.Register<SwitchedOff>("SwitchedOff");
}

void CharacterFixture::RegisterScenes(const CharacterWorld& world) {
    engine::SceneManager& scenes = engine().scenes();
    const auto& names = engine::EnumTraits<WorldManager::SceneNames>::names;
    // The order of the names matters: index 0 gets the whole stage, and each later name gets an
    // empty part, so that no scene name is left without a text.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(names[i]);
        scenes.RegisterSceneText(name, i == 0 ? StagePart(world) : EmptyPart(name, static_cast<int>(i)));
    }
    scenes.RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
}

// The scene texts are registered first, so that a part can be found by name as soon as loading
// asks for it. Without a manager this throws, which fails the test here instead of returning a
// reference to nothing.
WorldManager& CharacterFixture::LoadWorld(const CharacterWorld& world) {
    RegisterScenes(world);
    LoadSceneText("World", kTinyWorld, engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    WorldManager* manager = WorldManager::Instance();
    if (!manager) throw std::runtime_error("the world has no manager");
    return *manager;
}

// The order counts: the pause stores while the old engine still runs, and only then is it
// replaced. References to characters or props taken earlier belong to the old world and must be
// fetched again. LoadWorld registers the scenes anew for the new engine.
WorldManager& CharacterFixture::Reload(const CharacterWorld& world) {
    engine().SetApplicationPaused(true);
    Restart();
    engine::Log::Clear();
    return LoadWorld(world);
}

Tuftkin& CharacterFixture::Character(const std::string& name) { return Get<Tuftkin>("Tuftkin" + name); }
DraggablesManager& CharacterFixture::Registry(WorldManager::Locations location) {
    // The first registry with that area wins; having none is an error, so callers need no null
    // check.
    for (DraggablesManager* registry : engine().FindObjectsOfType<DraggablesManager>())
        if (registry->area == location) return *registry;
    throw std::runtime_error("no registry " + engine::EnumString(location));
}

MovableObject& CharacterFixture::Movable(const std::string& name) { return Get<MovableObject>(name); }

std::string CharacterFixture::Clip(const std::string& character) {
    return Get<engine::SkeletonPlayer>("Tuftkin" + character).clipName();
}

// Each event gets a frame of its own, so a press, a move and a release are never handled together
// in one step. The point is in world units and is converted to the screen here.
void CharacterFixture::Finger(engine::FingerEvent::Kind kind, engine::Vector2 at, int finger) {
    engine::QueueFingerEvent(engine(), {kind, finger, TinyWorldScreen(at)});
    Step();
}

void CharacterFixture::Press(engine::Vector2 at, int finger) { Finger(engine::FingerEvent::Kind::Down, at, finger); }
void CharacterFixture::MoveTo(engine::Vector2 at, int finger) { Finger(engine::FingerEvent::Kind::Move, at, finger); }
void CharacterFixture::Release(engine::Vector2 at, int finger) { Finger(engine::FingerEvent::Kind::Up, at, finger); }

engine::Vector2 CharacterFixture::BodyOf(const std::string& character) {
    return Character(character).bodyCollider->transform().position().XY();
}

// The first move of 0.3 units is about 32 pixels at 108 pixels a unit. The point to is where the
// finger ends, not the feet, and finger 0 stays down, so the caller still has to release it.
void CharacterFixture::DragCharacterTo(const std::string& character, engine::Vector2 to,
                                       const std::vector<engine::Vector2>& via) {
    const engine::Vector2 from = BodyOf(character);
    Press(from);
    MoveTo({from.x + 0.3f, from.y});
    for (const engine::Vector2 point : via) MoveTo(point);
    MoveTo(to);
}

void CharacterFixture::DropCharacterAt(const std::string& character, engine::Vector2 to,
                                       const std::vector<engine::Vector2>& via) {
    DragCharacterTo(character, to, via);
    Release(to);
}

// With no move between them, the press and the release stay a tap and do not become a drag.
void CharacterFixture::Tap(engine::Vector2 at) {
    Press(at);
    Release(at);
}

// The interaction is announced to the character before the prop is told whom it lies on, and
// PlacedOnHotSpot then finishes the drop. A refusal ends only this helper: ASSERT_TRUE returns
// from here, and the calling test runs on with a recorded failure.
void CharacterFixture::GiveProp(const std::string& character, const std::string& prop) {
    Tuftkin& holder = Character(character);
    MovableObject& held = Movable(prop);
    holder.PlaceObjectInHands(*held.scriptObjectInteraction);
    held.collidingCharacter = &holder;
    ASSERT_TRUE(held.PlacedOnHotSpot()) << character << " refused " << prop;
}

// A source counts when its object bears the event's name and it is playing, which includes one
// that is fading out. With a character given, only direct children of its transform count.
int CharacterFixture::Sounding(const std::string& eventName, const std::string& character) {
    const engine::Transform* parent = character.empty() ? nullptr : &Character(character).transform();
    int count = 0;
    for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
        if (source->object().name() == eventName && source->isPlaying() &&
            (!parent || source->transform().parent() == parent))
            ++count;
    return count;
}

std::vector<int> CharacterFixture::SoundingClips(const std::string& eventName) {
    std::vector<int> clips;
    for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
        if (source->object().name() == eventName && source->isPlaying() && source->clip) {
            const std::string& clip = source->clip->name;
            // The number is read from behind the last underscore. A name without one is parsed
            // from its start, and std::stoi throws when no digits stand there.
            clips.push_back(std::stoi(clip.substr(clip.rfind('_') + 1)));
        }
    return clips;
}

// Looks in the file of this one instance, with the same cache settings that SaveOnDevice writes
// with.
bool CharacterFixture::Cached(const std::string& key, const Tuftkin& character) {
    return engine().saves().KeyExists(key, character.InstanceFileName(), engine::SaveSettings::Cache());
}

}  // namespace test
