/*
 * Adds to the real-world test base a set of small workshop scenes and the helpers that find story
 * starters, keys and the craft store. The lookups search the live objects at every call and throw
 * when none matches, so a missing object ends the test with a message. A key drop is worked out
 * backwards: the target's collider gives the aim, the aim gives the finger position, and the drag
 * and the release both use that position. The workshop hook is static and so outlives each
 * fixture, which is why it is cleared on both sides of a test.
 */
#include "tests/crafting/StorystarterWorldFixture.h"

#include <stdexcept>

#include "core/world/WorldManagerNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace test {

namespace {
using StorystarterName = WorldManager::StorystarterName;
using SceneNames = WorldManager::SceneNames;
}  // namespace

void StorystarterWorldFixture::SetUp() {
    RealWorldFixture::SetUp();
    WorkshopStandIn::atFirstFrame = nullptr;
}

void StorystarterWorldFixture::TearDown() {
    // Clearing the hook also destroys whatever its function captured, and this happens while the
    // world still stands.
    WorkshopStandIn::atFirstFrame = nullptr;
    RealWorldFixture::TearDown();
}

void StorystarterWorldFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    RealWorldFixture::RegisterComponents(registry);
    registry.Register<WorkshopStandIn>("WorkshopStandIn");
}

void StorystarterWorldFixture::RegisterWorkshop(StorystarterName type) {
    const std::string name = engine::EnumString(type);
    // For Bath this gives a scene "Bath" with one object "BathWorkshop". The component type in the
    // text must match the name given in RegisterComponents.
    engine().scenes().RegisterSceneText(
        name, R"({"objects": [{"name": ")" + name + R"(Workshop", "components": [{"type": "WorkshopStandIn"}]}]})");
}

Storystarter& StorystarterWorldFixture::Starter(StorystarterName type) {
    for (Storystarter* starter : engine().FindObjectsOfType<Storystarter>(true))
        if (starter->type() == type) return *starter;
    throw std::runtime_error("no story starter " + engine::EnumString(type));
}

StorystarterKey& StorystarterWorldFixture::Key(StorystarterName type) {
    for (StorystarterKey* key : engine().FindObjectsOfType<StorystarterKey>(true))
        if (key->type() == type) return *key;
    throw std::runtime_error("no key of " + engine::EnumString(type));
}

CraftsManager& StorystarterWorldFixture::Store() {
    CraftsManager* store = CraftsManager::Instance();
    if (!store) throw std::runtime_error("no craft store");
    return *store;
}

engine::Vector2 StorystarterWorldFixture::Aim(StorystarterName type) {
    auto* sign = Starter(type).GetComponent<engine::Collider2D>();
    if (!sign) throw std::runtime_error("the story starter has no collider");
    return sign->bounds().center();
}

engine::Vector2 StorystarterWorldFixture::FingerOver(const StorystarterKey& key, StorystarterName target) {
    // The finger holds the key at its holding point; its top must come over the sign.
    const engine::Vector3 top = key.keyTop->transform().position();
    const engine::Vector3 grip = key.holdingPoint->position();
    const engine::Vector2 aim = Aim(target);
    // With the key's top at (1, 5), its grip at (1, 3) and the aim at (10, 4), the finger goes to
    // (10, 2). The offset is taken from the key's present pose, so it holds only while the key is
    // not turned or scaled.
    return {aim.x - (top.x - grip.x), aim.y - (top.y - grip.y)};
}

engine::Vector2 StorystarterWorldFixture::DragKeyOver(StorystarterKey& key, StorystarterName target) {
    const engine::Vector2 finger = FingerOver(key, target);
    DragOver(key, PartOf(target), finger);
    return finger;
}

void StorystarterWorldFixture::DropKeyOn(StorystarterKey& key, StorystarterName target) {
    LetGo(DragKeyOver(key, target));
}

void StorystarterWorldFixture::TapKey(StorystarterKey& key) {
    // Read once, so the release comes at the point of the press even if the key moves in between.
    const engine::Vector3 at = key.transform().position();
    Finger(engine::FingerEvent::Kind::Down, {at.x, at.y});
    LetGo({at.x, at.y});
}

bool StorystarterWorldFixture::IsHome(const StorystarterKey& key) const {
    // The local position alone would not do, since the same numbers under another parent are
    // another place in the world.
    return key.transform().parent() == key.home().parentObject() &&
           key.transform().localPosition() == key.home().localPosition();
}

bool StorystarterWorldFixture::IsLoaded(const std::string& scene) {
    for (engine::Scene* loaded : engine().scenes().LoadedScenes())
        if (loaded->name() == scene) return true;
    return false;
}

int StorystarterWorldFixture::Playing(const std::string& eventName) {
    int count = 0;
    for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
        count += source->object().name() == eventName && source->isPlaying();
    return count;
}

CraftInfoPtr StorystarterWorldFixture::Record(std::vector<std::string> sprites,
                                              std::vector<engine::Vector2> positions) {
    auto record = std::make_shared<CraftInfo>();
    record->partsSprites = std::move(sprites);
    record->partsGamePositions = std::move(positions);
    return record;
}

SceneNames StorystarterWorldFixture::PartOf(StorystarterName type) {
    switch (type) {
        case StorystarterName::Birdhouse:
        case StorystarterName::SeedMachine: return SceneNames::Garden;
        case StorystarterName::Microphone: return SceneNames::Stage;
        case StorystarterName::SandSculpture: return SceneNames::Lake;
        case StorystarterName::Mask:
        case StorystarterName::Bath: return SceneNames::Campfire;
        // Balloon and JumpPillow end here, and so does any type added without a case of its own.
        default: return SceneNames::Picnic;
    }
}

}  // namespace test
