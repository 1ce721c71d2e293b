#include <benchmark/benchmark.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchEngine.h"
#include "bench/Fingers.h"
#include "characters/Tuftkin.h"
#include "core/world/DraggablesManager.h"
#include "core/world/Stage.h"
#include "core/world/WorldManager.h"
#include "game/Registration.h"
#include "platform/anim/SkeletonData.h"
#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Template.h"

namespace {

constexpr int kProps = 300;
const std::vector<std::string> kCharacters{"Lumsa", "Tovrin", "Brasko", "Midla", "Nerith", "Dolvik", "Granma", "Granpa"};

constexpr const char* kToy = R"({"objects": [
  {"name": "Toy", "tag": "InteractiveObject", "components": [
     {"type": "SpriteRenderer", "sprite": "ToyBall", "sortingLayerName": "Playground", "sortingOrder": 6},
     {"type": "BoxCollider2D", "size": [0.84, 0.84]},
     {"type": "MovableObject", "standingPoints": ["Toy/Feet"], "isHoldableByTuftkins": true},
     {"type": "ObjectInteraction", "objectInteraction": "hold", "itemName": "toy"}],
   "children": [{"name": "Feet", "position": [0, -0.42]}]}
]})";

// The real "World" with its eight characters, and the camera over a part.
class CharacterWorld {
public:
    CharacterWorld() : engine_("characters", true) {
        engine::Engine& engine = *engine_;
        RegisterAllComponents(engine.registry());
        engine.scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
        engine.scenes().RegisterTemplateText("BenchToy", kToy);
        engine.scenes().LoadScene("World", engine::LoadSceneMode::Single);
        for (int i = 0; i < 200 && (engine.scenes().HasPendingOperations() || !WorldManager::Instance()); ++i)
            engine.StepFixed();
    }

    engine::Engine& engine() { return *engine_; }
    Tuftkin& Character(const std::string& name) {
        return *engine_->FindObject("Tuftkin" + name)->GetComponent<Tuftkin>();
    }
    engine::Camera& camera() { return *engine::Camera::main(); }
    engine::Vector2 OnScreen(engine::Vector3 world) { return camera().WorldToScreenPoint(world).XY(); }
    void LookAtX(float x) {
        const engine::Vector3 at = camera().transform().position();
        camera().transform().SetPosition({x, at.y, at.z});
    }
    DraggablesManager& Registry(WorldManager::Locations location) {
        for (DraggablesManager* registry : engine_->FindObjectsOfType<DraggablesManager>())
            if (registry->area == location) return *registry;
        throw std::runtime_error("no such registry");
    }
    // The eight standing in a row on the first screen, two units apart from x = -7, in a registry.
    void LineUp(WorldManager::Locations location) {
        DraggablesManager& registry = Registry(location);
        float x = -7;
        for (const std::string& name : kCharacters) {
            Tuftkin& character = Character(name);
            registry.BringObjectIn(character);
            character.transform().SetPosition({x, -2.5f, 0});
            x += 2;
        }
    }
    // Toys resting along the first screen's ground.
    void MakeProps() {
        engine::Transform& stage = Registry(WorldManager::Locations::StagePlayground).transform();
        for (int i = 0; i < kProps; ++i) {
            engine::Object* toy = engine::Template::FromFile("BenchToy").Instantiate(&stage);
            toy->SetName("BenchToy" + std::to_string(i));
            toy->transform().SetPosition({-9 + 0.06f * static_cast<float>(i), -4.6f, 0});
        }
    }

private:
    bench::BenchEngine engine_;
};

// A character dragged over its chair: every drag event previews the same chair, which changes no clip.
void BM_UnchangedPreviewOverAChair(benchmark::State& state) {
    CharacterWorld world;
    Tuftkin& lumsa = world.Character("Lumsa");
    world.LookAtX(lumsa.GetComponentInParent<DraggablesManager>()->transform().position().x);
    bench::Fingers fingers(world.engine());
    fingers.Add(world.OnScreen(lumsa.bodyCollider->transform().position()));
    fingers.PressAll();
    world.engine().StepFixed();
    fingers.SlideAll(20);
    world.engine().StepFixed();
    const engine::Vector3 chair = world.engine().FindObject("LumsaChair")->transform().position();
    const float toChair = world.OnScreen(chair).x - world.OnScreen(lumsa.bodyCollider->transform().position()).x;
    fingers.SlideAll(toChair);
    world.engine().StepFixed();
    if (!lumsa.isHoveringOverHotSpot) state.SkipWithError("the finger is not over the chair");
    for (auto _ : state) lumsa.WhileDragging();
}
BENCHMARK(BM_UnchangedPreviewOverAChair)->Unit(benchmark::kMicrosecond);

// One frame of the world on its first screen: the eight characters animate (six off screen),
// Granma and Granpa are dragged by two fingers, and 300 toys rest there.
void BM_FrameOfEightCharactersTwoDraggedAndThreeHundredProps(benchmark::State& state) {
    CharacterWorld world;
    world.MakeProps();
    Tuftkin& granpa = world.Character("Granpa");
    granpa.transform().SetPosition({4, -2.4f, 0});
    bench::Fingers fingers(world.engine());
    for (const char* name : {"Granma", "Granpa"})
        fingers.Add(world.OnScreen(world.Character(name).bodyCollider->transform().position()));
    fingers.PressAll();
    world.engine().StepFixed();
    fingers.SlideAll(20);
    world.engine().StepFixed();
    if (!world.Character("Granma").IsBeingDragged() || !granpa.IsBeingDragged())
        state.SkipWithError("the fingers drag no characters");
    bench::SwayEveryIteration(state, [&world, &fingers](float step) {
        fingers.SlideAll(step);
        world.engine().StepFixed();
    });
}
BENCHMARK(BM_FrameOfEightCharactersTwoDraggedAndThreeHundredProps)->Unit(benchmark::kMicrosecond);

// Ten fingers drag ten toys over the eight characters standing in a row on the first screen; each
// frame every toy moves onto a body or off it, so every drag event changes a reach list.
void BM_TenFingersDragPropsOverTheEightCharacters(benchmark::State& state) {
    CharacterWorld world;
    world.LineUp(WorldManager::Locations::StagePlayground);
    engine::Transform& stage = world.Registry(WorldManager::Locations::StagePlayground).transform();
    bench::Fingers fingers(world.engine());
    std::vector<Tuftkin*> characters;
    for (int i = 0; i < 10; ++i) {
        Tuftkin& character = world.Character(kCharacters[static_cast<std::size_t>(i) % kCharacters.size()]);
        characters.push_back(&character);
        const engine::Vector3 body = character.bodyCollider->transform().position();
        engine::Object* toy = engine::Template::FromFile("BenchToy").Instantiate(&stage);
        toy->SetName("HandedToy" + std::to_string(i));
        // Its feet (the holding point) 0.42 below its middle, which lies on the body.
        toy->transform().SetPosition({body.x, body.y + (i < 8 ? 0 : 0.3f), 0});
        fingers.Add(world.OnScreen({body.x, body.y - 0.42f + (i < 8 ? 0 : 0.3f), 0}));
    }
    world.engine().StepFixed();
    fingers.PressAll();
    world.engine().StepFixed();
    fingers.SlideAll(20);
    world.engine().StepFixed();
    const auto entries = [&characters] {
        std::size_t count = 0;
        for (const Tuftkin* character : characters) count += character->currentObjectsInReach.size();
        return count;
    };
    const std::size_t over = entries();
    // 80 pixels is 0.8 units: from 0.2 past a body's middle into the gap before the next one.
    fingers.SlideAll(80);
    world.engine().StepFixed();
    if (over == 0 || entries() != 0) state.SkipWithError("the toys do not go on and off the characters");
    float step = -80;
    for (auto _ : state) {
        fingers.SlideAll(step);
        world.engine().StepFixed();
        step = -step;
    }
}
BENCHMARK(BM_TenFingersDragPropsOverTheEightCharacters)->Unit(benchmark::kMicrosecond);

// The music box changes its tune with the eight characters on the stage: each is told to dance.
void BM_TuneChangeWithEightCharactersOnTheStage(benchmark::State& state) {
    CharacterWorld world;
    world.LineUp(WorldManager::Locations::Stage);
    Stage& stage = *world.engine().FindObjectsOfType<Stage>().at(0);
    bool first = true;
    for (auto _ : state) {
        stage.MusicChanged(first ? MusicBox::State::Tune1 : MusicBox::State::Tune2);
        first = !first;
    }
    if (world.Character("Granpa").characterInteraction != WorldManager::CharacterInteractionTypes::dance)
        state.SkipWithError("the characters do not dance");
}
BENCHMARK(BM_TuneChangeWithEightCharactersOnTheStage)->Unit(benchmark::kMicrosecond);

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The eight skeletons read from their files; with `decodePictures`, every picture their clips
// name decoded too, which the game leaves to each picture's first show.
void LoadSkeletons(benchmark::State& state, bool decodePictures) {
    const std::string assets = TUFTKINS_ASSET_DIR;
    std::size_t pictures = 0;
    for (auto _ : state) {
        engine::SpriteLibrary sprites(assets + "/sprites");
        std::set<std::string> names;
        for (const std::string& character : kCharacters) {
            const auto json = nlohmann::json::parse(ReadText(assets + "/anim/skeletons/Tuftkin" + character + ".json"));
            const auto skeleton = engine::SkeletonData::Parse(character, json);
            for (const engine::SkeletonData::Clip& clip : skeleton->clips) {
                names.insert(clip.pose);
                if (!clip.item.empty()) names.insert(clip.item);
            }
        }
        if (decodePictures)
            for (const std::string& name : names) benchmark::DoNotOptimize(sprites.Get(name));
        pictures = names.size();
    }
    state.counters["pictures"] = static_cast<double>(pictures);
}

void BM_LoadEightSkeletons(benchmark::State& state) { LoadSkeletons(state, false); }
BENCHMARK(BM_LoadEightSkeletons)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadEightSkeletonsAndDecodeAllTheirPictures(benchmark::State& state) { LoadSkeletons(state, true); }
BENCHMARK(BM_LoadEightSkeletonsAndDecodeAllTheirPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
