#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/save/ObjectPooler.h"
#include "core/world/WorldManagerNames.h"
#include "objects/garden/GardenNames.h"
#include "tests/support/EngineFixture.h"

namespace {

using ToolName = WorldManager::ToolName;

// The least copies each pool of the craft store must hold: ten crafts per tool kind, and each of
// the three instrument pools alone may serve all ten; ten picked fruit or vegetables and the
// eleventh that evicts one; ten taken seeds, the eleventh and the one waiting in the machine.
std::map<std::string, int> StorePoolMinimums() {
    std::map<std::string, int> minimums;
    for (std::string_view kind : engine::EnumTraits<ToolName>::names)
        if (kind != "Instrument") minimums[std::string(kind)] = 10;
    for (std::string_view type : engine::EnumTraits<WorldManager::InstrumentType>::names)
        minimums[std::string(type) + "Instrument"] = 10;
    for (std::string_view kind : engine::EnumTraits<FruitTree::Type>::names) minimums[std::string(kind)] = 11;
    for (std::string_view kind : engine::EnumTraits<Seed::Type>::names) minimums[std::string(kind)] = 11;
    minimums["seed"] = 12;
    return minimums;
}

// Every file the craft store writes.
std::set<std::string> StoreFileNames() {
    std::set<std::string> names;
    for (std::string_view kind : engine::EnumTraits<ToolName>::names) names.insert(std::string(kind) + "Tool");
    for (std::string_view name : engine::EnumTraits<WorldManager::StorystarterName>::names)
        names.insert(std::string(name) + "Storystarter");
    for (std::string_view kind : engine::EnumTraits<FruitTree::Type>::names) names.insert(std::string(kind));
    for (std::string_view kind : engine::EnumTraits<Seed::Type>::names) names.insert(std::string(kind));
    return names;
}

class CraftPoolsSceneDataTest : public test::EngineFixture {};

// Pooled copies save into a file named after them, so a copy named like a file of the store would
// write its keys into that file; and two of the store's pools whose copies share a name would
// number their copies in one file from two lists.
TEST_F(CraftPoolsSceneDataTest, TheWorldsPoolsServeTheStoreAndNoCopyIsNamedLikeAFileOfIt) {
    engine().scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
    engine().scenes().LoadScene("World", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    const ObjectPooler* pooler = ObjectPooler::Instance();
    ASSERT_NE(pooler, nullptr);
    ASSERT_FALSE(pooler->objects.empty());

    const std::map<std::string, int> minimums = StorePoolMinimums();
    const std::set<std::string> storeFiles = StoreFileNames();
    ASSERT_EQ(storeFiles.size(), 33u);
    std::map<std::string, std::string> storePoolOfCopy;
    for (const ObjectPooler::PooledObject& pool : pooler->objects) {
        SCOPED_TRACE(pool.name);
        const std::string& copy = pool.thisObject.name();
        EXPECT_FALSE(copy.empty()) << "a pool of nothing";
        EXPECT_FALSE(storeFiles.contains(copy)) << "its copies are named like a file of the craft store";
        const auto minimum = minimums.find(pool.name);
        if (minimum == minimums.end()) continue;
        if (!pool.isAlowedToGrow) {
            EXPECT_GE(pool.pooledAmount, minimum->second);
        }
        const auto [other, isOwnName] = storePoolOfCopy.emplace(copy, pool.name);
        EXPECT_TRUE(isOwnName) << "its copies share their name with the pool " << other->second;
    }
}

}  // namespace
