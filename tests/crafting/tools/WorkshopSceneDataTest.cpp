/*
 * Loads each real workshop scene from its JSON asset on top of the test world and checks it
 * against the real store. The fixture opens the scene, finds its shelves and names the sprite a
 * part would record; the one parameterised test then walks the shelves step by step and looks each
 * sprite up under the manager's craft name. Slot steps come before free steps, and that order
 * decides which part type is looked for on a shelf.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/tools/ToolManager.h"
#include "crafting/tools/ToolTile.h"
#include "crafting/tools/parts/InstrumentPart.h"
#include "crafting/tools/parts/ToolBasicPart.h"
#include "crafting/tools/parts/ToolPartPointer.h"
#include "crafting/tools/parts/ToolSnapPart.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/KeyFixture.h"

namespace {

using Tool = WorldManager::ToolName;

// How many making steps fill a fixed slot and how many place parts freely; their sum is the number
// of shelves the scene must have.
struct SceneCase {
    Tool kind;
    std::size_t slotSteps;
    std::size_t freeSteps;
};

// Each real workshop scene over the tiny world with the real store: what its tiles and records
// need of the scene.
class WorkshopSceneDataTest : public test::KeyFixture, public ::testing::WithParamInterface<SceneCase> {
protected:
    // Brings up the world first, then adds the scene over it, because the test needs the store as
    // well as the controller. The scene name is the kind plus "Tool", so Bowl reads BowlTool.json.
    // Throws when no ToolManager turns up, so the returned reference is always to a found object.
    ToolManager& Open() {
        foodTool.clear();
        LoadWorld();
        const std::string scene = engine::EnumString(GetParam().kind) + "Tool";
        std::ifstream file(std::string(TUFTKINS_ASSET_DIR) + "/scenes/" + scene + ".json");
        engine().scenes().RegisterSceneText(scene, std::string(std::istreambuf_iterator<char>(file), {}));
        engine().scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        StepUntilScenesSettled();
        auto* manager = engine().FindObjectOfType<ToolManager>();
        if (!manager) throw std::runtime_error("no controller in " + scene);
        return *manager;
    }

    // The shelves of the making page, in step order.
    static std::vector<engine::Object*> Shelves(const ToolManager& manager) {
        std::vector<engine::Object*> shelves;
        for (engine::Transform* child : manager.craftMakingCanvas->transform().children())
            if (child->object().name().ends_with("Items")) shelves.push_back(&child->object());
        return shelves;
    }

    // The sprite a shelf part puts into the record.
    static std::string RecordedSprite(const engine::Component& part) {
        // Instrument parts name their recorded sprite in a field of their own; other parts record
        // what their Image shows. A missing sprite gives an empty name.
        if (const auto* instrument = dynamic_cast<const InstrumentPart*>(&part))
            return instrument->realSprite ? instrument->realSprite->name : "";
        const auto* image = part.GetComponent<engine::Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
};

TEST_P(WorkshopSceneDataTest, EveryShelfPartIsInTheStoresTableAndTheTilesDrawWhatTheRecordHolds) {
    ToolManager& manager = Open();
    const CraftsManager& store = *CraftsManager::Instance();
    const std::vector<engine::Object*> shelves = Shelves(manager);
    ASSERT_EQ(shelves.size(), GetParam().slotSteps + GetParam().freeSteps);
    EXPECT_EQ(manager.snapAreas.size(), GetParam().slotSteps) << "one slot per slot step";
    for (std::size_t step = 0; step < shelves.size(); ++step) {
        // Plant has 2 slot steps and 1 free step: shelves 0 and 1 are slots, shelf 2 is free.
        const bool isFree = step >= GetParam().slotSteps;
        std::vector<engine::Component*> parts;
        if (isFree)
            for (ToolSnapPart* part : shelves[step]->GetComponentsInChildren<ToolSnapPart>(true)) parts.push_back(part);
        else
            for (ToolBasicPart* part : shelves[step]->GetComponentsInChildren<ToolBasicPart>(true)) parts.push_back(part);
        EXPECT_GE(parts.size(), isFree ? 6u : 3u) << shelves[step]->name();
        for (const engine::Component* part : parts) {
            const std::string sprite = RecordedSprite(*part);
            EXPECT_TRUE(store.GetCraftSpriteByName(manager.craftName, sprite)) << part->object().name() << " " << sprite;
        }
    }
    EXPECT_FALSE(manager.baseSprites.empty());
    // Stops here when there are no tiles, since the next check indexes the first one.
    ASSERT_FALSE(manager.tiles().empty());
    EXPECT_EQ(manager.tiles()[0]->baseParts.size(), manager.baseSprites.size())
        << "a tile shows each fixed part the record names";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorkshopSceneDataTest,
                         ::testing::Values(SceneCase{Tool::Bowl, 3, 0}, SceneCase{Tool::Lamp, 3, 0},
                                           SceneCase{Tool::Wee, 4, 0}, SceneCase{Tool::Instrument, 3, 0},
                                           SceneCase{Tool::Food, 1, 1}, SceneCase{Tool::Plant, 2, 1}),
                         [](const auto& info) { return engine::EnumString(info.param.kind); });

}  // namespace
