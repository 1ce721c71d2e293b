#include <benchmark/benchmark.h>

#include <algorithm>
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
    // As a swipe carries the camera, half a part a frame, so the strip wraps as it goes.
    void GlideToX(float x) {
        for (float way = x - camera().transform().position().x; way != 0; way = x - camera().transform().position().x) {
            LookAtX(camera().transform().position().x + std::clamp(way, -9.6f, 9.6f));
            engine_->StepFixed();
        }
    }
    DraggablesManager& Registry(WorldManager::Locations location) {
        for (DraggablesManager* registry : engine_->FindObjectsOfType<DraggablesManager>())
            if (registry->area == location) return *registry;
        throw std::runtime_error("no such registry");
    }
    // The eight in a row on the first screen, two units apart from x = -7, in a registry; high
    // enough that no basket or bench stands behind them.
    void LineUp(WorldManager::Locations location) {
        DraggablesManager& registry = Registry(location);
        float x = -7;
        for (const std::string& name : kCharacters) {
            Tuftkin& character = Character(name);
            registry.BringObjectIn(character);
            character.transform().SetPosition({x, 0, 0});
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
// frame every toy moves down onto a body or up off it, so every drag event changes a reach list.
void BM_TenFingersDragPropsOverTheEightCharacters(benchmark::State& state) {
    CharacterWorld world;
    world.GlideToX(0);
    world.LineUp(WorldManager::Locations::StagePlayground);
    engine::Transform& stage = world.Registry(WorldManager::Locations::StagePlayground).transform();
    bench::Fingers fingers(world.engine());
    constexpr int kFingers = 10;
    for (int i = 0; i < kFingers; ++i) {
        const Tuftkin& character = world.Character(kCharacters[static_cast<std::size_t>(i) % kCharacters.size()]);
        const engine::Vector3 body = character.bodyCollider->transform().position();
        // Two characters get a second toy, a little to the right of the first.
        const float aside = i < 8 ? 0 : 0.45f;
        engine::Object* toy = engine::Template::FromFile("BenchToy").Instantiate(&stage);
        toy->SetName("HandedToy" + std::to_string(i));
        toy->transform().SetPosition({body.x + aside, body.y + 1.4f, 0});
        // Pressed inside the toy, clear of the body and of the other toy, it is what the finger takes.
        fingers.Add(world.OnScreen({body.x + (aside > 0 ? aside + 0.2f : 0), body.y + 1.1f, 0}));
    }
    world.engine().StepFixed();
    fingers.PressAll();
    world.engine().StepFixed();
    // Past the drag threshold: the toys' feet go under the fingers, their middles 1.72 above the
    // bodies' middles.
    fingers.LiftAll(20);
    world.engine().StepFixed();
    const auto entries = [&world] {
        std::size_t count = 0;
        for (const std::string& name : kCharacters) count += world.Character(name).currentObjectsInReach.size();
        return count;
    };
    // 1.52 units down brings a toy's middle 0.2 above a body's middle, well onto the body.
    constexpr float kOnto = -152;
    fingers.LiftAll(kOnto);
    world.engine().StepFixed();
    const std::size_t over = entries();
    fingers.LiftAll(-kOnto);
    world.engine().StepFixed();
    if (over != kFingers || entries() != 0) state.SkipWithError("the toys do not go on and off the characters");
    float step = kOnto;
    for (auto _ : state) {
        fingers.LiftAll(step);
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
