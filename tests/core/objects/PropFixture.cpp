/*
 * Builds a world of several scenes from JSON text, starts it and plays finger input on it.
 * RegisterScenes has to supply the texts before the "World" scene is loaded, because the world's
 * manager loads the others by name. From there LoadWorld waits until loading has settled,
 * LoadWorldUntilAssembled stops once allDataLoaded is raised, and Reload pauses and restarts the
 * engine before loading again. Objects are then looked up by name, and each finger event is
 * followed by one frame. Two counters, fed by static events, record what the world raised;
 * TearDown must unsubscribe them.
 */
#include "tests/core/objects/PropFixture.h"

#include <algorithm>

#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/TinyWorld.h"

namespace test {

namespace {

// Extra fields in `more` go inside the StandingArea component, so the text must begin with a
// comma.
std::string Area(const std::string& name, const std::string& type, engine::Vector2 centre, engine::Vector2 size,
                 const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "layer": "Stand area", "position": )" + Pair(centre) +
           R"(, "components": [{"type": "BoxCollider2D", "size": )" + Pair(size) +
           R"(}, {"type": "StandingArea", "standType": ")" + type + R"(", "layer": "Playground")" + more + "}]}";
}

// The object is named after its location plus "Registry". The fixture's lookup by location and the
// standing point paths in scene text both rely on that name.
std::string Registry(const std::string& location, const std::string& children) {
    return R"({"name": ")" + location + R"(Registry", "components": [{"type": "DraggablesManager", "area": ")" +
           location + R"("}], "children": [)" + children + "]}";
}

std::string StagePart(const PropWorld& world) {
    // These objects become siblings of the meadow and the cottage, outside both registries. The
    // comma goes in only when there are some, since an empty entry would break the list.
    const std::string stage = world.stage.empty() ? "" : ", " + world.stage;
    return R"({"objects": [{"name": "Stage", "components": [{"type": "SceneCommander"}], "children": [
      {"name": "Meadow", "components": [{"type": "Playground"}], "children": [)" +
           Registry("StagePlayground", world.meadow) + ", " + Area("Ground", "CommonGround", {-3.45f, -3.5f}, {10.9f, 3}) +
           ", " + Area("Water", "Water", {4, -3.5f}, {4, 3}) + ", " +
           Area("Slope", "Water", {7.45f, -3.5f}, {2.9f, 3}, R"(, "orientation": "left")") + R"(]},
      {"name": "Cottage", "position": [0, 20], "components": [{"type": "House"}], "children": [)" +
           Registry("DolvikHouse", world.cottage) + ", " +
           R"({"name": "Floor", "layer": "Stand area", "components": [{"type": "BoxCollider2D", "size": [6, 2]},
             {"type": "StandingArea", "standType": "CommonHouseFloor", "layer": "HouseMiddle"}]}]})" + stage + "]}]}";
}

// With the root at x = 120, the garden's ground covers x from 111 to 129, well apart from the
// stage's areas.
std::string GardenPart(const PropWorld& world) {
    return R"({"objects": [{"name": "Garden", "position": [120, 0], "components": [{"type": "SceneCommander"}],
      "children": [{"name": "GardenArea", "components": [{"type": "Playground"}], "children": [)" +
           Registry("Garden", world.garden) + ", " + Area("GardenGround", "CommonGround", {0, -3.5f}, {18, 3}) + "]}]}]}";
}

// Holds a SceneCommander and nothing else, enough for a scene that the tests do not look into.
// Roots are 20 units apart by number: number 3 stands at x = 60.
std::string EmptyPart(const std::string& name, int number) {
    return R"({"objects": [{"name": ")" + name + R"(", "position": [)" + std::to_string(number * 20) +
           R"(, 0], "components": [{"type": "SceneCommander"}]}]})";
}

}  // namespace

// Standing points are named by full path, so setup.parent must be the path under which the text is
// really placed. A single point is called "Feet"; several become "Point0", "Point1" and so on.
std::string Prop(const PropSetup& setup) {
    std::string points;
    std::string children;
    for (std::size_t i = 0; i < setup.points.size(); ++i) {
        const std::string point = setup.points.size() == 1 ? "Feet" : "Point" + std::to_string(i);
        points += std::string(i ? ", " : "") + "\"" + setup.parent + "/" + setup.name + "/" + point + "\"";
        children += std::string(i ? ", " : "") + R"({"name": ")" + point + R"(", "position": )" + Pair(setup.points[i]) + "}";
    }
    // Joined with a comma, so it counts on at least one standing point being there already.
    if (!setup.moreChildren.empty()) children += ", " + setup.moreChildren;
    // setup.fields goes inside the component of the asked kind and moreComponents after the last
    // component, so both must bring their own leading comma.
    return R"({"name": ")" + setup.name + R"(", "layer": ")" + setup.layer + R"(", "tag": "InteractiveObject", "position": )" +
           Pair({setup.x, setup.y}) +
           R"(, "components": [{"type": "BoxCollider2D", "size": [1, 1]},
             {"type": "SpriteRenderer", "sortingLayerName": "Playground"},
             {"type": ")" + setup.kind + R"(", "standingPoints": [)" + points + "]" + setup.fields + R"(},
             {"type": "ObjectInteraction", "objectInteraction": ")" + setup.interaction + R"(", "itemName": ")" +
           setup.item + R"("})" + setup.moreComponents + R"(], "children": [)" + children + "]}";
}

// The feet are at the lower edge of the 2 high box: a character at y = -1 stands at y = -2, the
// top of the ground. Props are held at "Hand", 0.3 above the middle. As in Prop, the paths hold
// only if parent is the real one.
std::string Character(const std::string& name, float x, float y, const std::string& parent) {
    const std::string path = parent + "/" + name;
    return R"({"name": ")" + name + R"(", "layer": "Holder", "tag": "Tuftkin", "position": )" + Pair({x, y}) +
           R"(, "components": [{"type": "BoxCollider2D", "size": [1, 2]},
             {"type": "SpriteRenderer", "sortingLayerName": "Playground"},
             {"type": "Tuftkin", "standingPoints": [")" + path + R"(/Feet"], "objectHolder": ")" + path + R"(/Hand"}],
           "children": [{"name": "Feet", "position": [0, -1]}, {"name": "Hand", "position": [0, 0.3]},
             {"name": "Reach", "layer": "Tuftkin", "components": [{"type": "BoxCollider2D", "size": [1, 2]}]}]})";
}

std::string BasketObject(const std::string& name, float x, float y, int places, bool carried,
                         const std::string& parent) {
    std::string children = R"({"name": "Bottom", "position": [0, -0.6]})";
    // Places are 1.1 apart and centred: three get x = -1.1, 0 and 1.1, two get -0.55 and 0.55.
    // With props 1 wide, three reach 1.6 to each side and still fit the box's 1.7.
    for (int i = 0; i < places; ++i)
        children += R"(, {"name": "Place)" + std::to_string(i) + R"(", "position": )" +
                    Pair({1.1f * static_cast<float>(i) - 0.55f * static_cast<float>(places - 1), -0.1f}) +
                    R"(, "components": [{"type": "BasketPlace"}]})";
    // This component is what lets the basket be dragged, and it bars the basket from going into
    // another one. It stands on "Bottom", at the lower edge of the 1.2 high box.
    const std::string prop = carried ? R"(, {"type": "MovableObject", "canGoInBasket": false, "standingPoints": [")" +
                                           parent + "/" + name + R"(/Bottom"]})"
                                     : "";
    return R"({"name": ")" + name + R"(", "layer": "Holder", "position": )" + Pair({x, y}) +
           R"(, "components": [{"type": "BoxCollider2D", "size": [3.4, 1.2]},
             {"type": "SpriteRenderer", "sortingLayerName": "Playground"},
             {"type": "SortingGroup", "sortingLayerName": "Playground", "sortingOrder": 3},
             {"type": "Basket"})" + prop + R"(], "children": [)" + children + "]}";
}

void PropFixture::SetUp() {
    EngineFixture::SetUp();
    // Counts the event without looking at its arguments, so additions to any area are added up
    // together.
    WorldManager::addedObjectToArea.Subscribe(this, [this](DraggablesManager*, DraggableObject*) { ++addedToArea; });
    WorldManager::allDataLoaded.Subscribe(this, [this] { ++allDataLoadedRaised; });
}

void PropFixture::TearDown() {
    // Both handlers capture this fixture, so they must be gone before it is destroyed.
    WorldManager::addedObjectToArea.Unsubscribe(this);
    WorldManager::allDataLoaded.Unsubscribe(this);
    EngineFixture::TearDown();
    // The world's events are static: no handler of this test may outlive it.
    EXPECT_TRUE(WorldManager::draggingObjectEvent.empty());
    EXPECT_TRUE(WorldManager::allDataLoaded.empty());
}

void PropFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    // Besides the type, the registration names isHouseDoorOpen, so a House object in scene text
    // can set it.
    registry.Register<House>("House", engine::FieldList<House>().Add("isHouseDoorOpen", &House::isHouseDoorOpen));
}

void PropFixture::RegisterScenes(const PropWorld& world) {
    engine::SceneManager& scenes = engine().scenes();
    const auto& names = engine::EnumTraits<WorldManager::SceneNames>::names;
    // Goes through the enum's own names, so a scene name added there gets at least an empty scene.
    // The index doubles as the number that spaces the empty ones apart.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(names[i]);
        const std::string text = name == "Stage"    ? StagePart(world)
                                 : name == "Garden" ? GardenPart(world)
                                                    : EmptyPart(name, static_cast<int>(i));
        scenes.RegisterSceneText(name, text);
    }
    scenes.RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
}

// Returns as soon as "World" itself is loaded, when the other scenes may still be on their way.
// The callers below decide how long to wait.
WorldManager& PropFixture::StartWorld(const PropWorld& world) {
    RegisterScenes(world);
    LoadSceneText("World", kTinyWorld, engine::LoadSceneMode::Single);
    WorldManager* manager = WorldManager::Instance();
    // The result is a reference, so a world without a manager has to end the test here.
    if (!manager) throw std::runtime_error("the world has no manager");
    return *manager;
}

WorldManager& PropFixture::LoadWorld(const PropWorld& world) {
    WorldManager& manager = StartWorld(world);
    StepUntilScenesSettled();
    // An index equal to the count means that loading went past the last scene instead of stopping
    // at one of them.
    EXPECT_EQ(manager.currentLoadingSceneIndex(), manager.sceneCount());
    // A failed load may show just as a log line, so the whole log is searched. Lines left from
    // before this load would count too.
    for (const engine::Log::Line& line : engine::Log::Lines())
        EXPECT_EQ(line.text.find("Load error"), std::string::npos) << line.text;
    return manager;
}

WorldManager& PropFixture::LoadWorldUntilAssembled(const PropWorld& world) {
    // Read before the world starts, so a raise during the start is counted as well. Comparing
    // counts instead of testing for zero keeps this right on a second load: from 1, the wait ends
    // at 2.
    const int before = allDataLoadedRaised;
    WorldManager& manager = StartWorld(world);
    // The limit of 100 frames turns a world that does not assemble into a failed expectation
    // instead of an endless loop.
    for (int frame = 0; frame < 100 && allDataLoadedRaised == before; ++frame) Step();
    EXPECT_GT(allDataLoadedRaised, before);
    return manager;
}

WorldManager& PropFixture::Reload(const PropWorld& world) {
    // The pause has to come before the restart, so that the running world still gets it, as when a
    // player leaves the app.
    engine().SetApplicationPaused(true);
    Restart();
    // Cleared so that LoadWorld judges the new run alone. addedToArea starts again from zero as
    // well, while allDataLoadedRaised goes on counting. References to objects of the old world
    // must be fetched anew after this call.
    engine::Log::Clear();
    addedToArea = 0;
    return LoadWorld(world);
}

MovableObject& PropFixture::Movable(const std::string& name) { return Get<MovableObject>(name); }
Tuftkin& PropFixture::Character(const std::string& name) { return Get<Tuftkin>(name); }

DraggablesManager& PropFixture::Registry(WorldManager::Locations location) {
    // StagePlayground, for example, looks up the object "StagePlaygroundRegistry".
    return Get<DraggablesManager>(std::string(engine::EnumName(location)) + "Registry");
}

void PropFixture::Finger(engine::FingerEvent::Kind kind, engine::Vector2 at) {
    // The finger's id is fixed at 0, so these helpers play one finger at a time: a press should be
    // released before the next.
    engine::QueueFingerEvent(engine(), {kind, 0, TinyWorldScreen(at)});
    Step();
}

void PropFixture::Press(engine::Vector2 at) { Finger(engine::FingerEvent::Kind::Down, at); }
void PropFixture::MoveTo(engine::Vector2 at) { Finger(engine::FingerEvent::Kind::Move, at); }
void PropFixture::Release(engine::Vector2 at) { Finger(engine::FingerEvent::Kind::Up, at); }

// Takes four frames plus one for each point in `via`. The small first move starts the drag near
// `from`, and the points in between let a test lead the prop over something without dropping it
// there.
void PropFixture::DragAndDrop(engine::Vector2 from, engine::Vector2 to, const std::vector<engine::Vector2>& via) {
    Press(from);
    MoveTo({from.x + 0.3f, from.y});
    for (const engine::Vector2 point : via) MoveTo(point);
    MoveTo(to);
    Release(to);
}

void PropFixture::Tap(engine::Vector2 at) {
    Press(at);
    Release(at);
}

engine::Vector2 PropFixture::At(const engine::Component& component) { return component.transform().position().XY(); }

// Looks in the device's storage, while Cached below asks the cache, and there in the object's own
// instance file. A key can be in one and not in the other.
bool PropFixture::Stored(const std::string& key, const std::string& file) {
    return engine().saves().KeyExists(key, file, engine::SaveSettings::Device());
}

bool PropFixture::Cached(const std::string& key, const MovableObject& object) {
    return engine().saves().KeyExists(key, object.InstanceFileName(), engine::SaveSettings::Cache());
}

// Sources are matched by their object's name, which is the event's name. Two sources playing the
// same clip give its name twice.
std::vector<std::string> PropFixture::PlayingClips(const std::string& eventName) {
    std::vector<std::string> clips;
    for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
        if (source->object().name() == eventName && source->isPlaying() && source->clip) clips.push_back(source->clip->name);
    // The order in which sources are found means nothing to a test, so expected lists are to be
    // written in alphabetical order.
    std::ranges::sort(clips);
    return clips;
}

}  // namespace test
