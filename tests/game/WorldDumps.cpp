#include "tests/game/WorldDumps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/BinaryRun.h"

namespace test {
namespace {

// The camera follows the finger for the first pixels of any press, before its drag begins, the sky
// and hills follow the camera, and the lake's fish swims on its own; everything else must be where
// it was.
bool MovesOfItself(const std::string& path) {
    return path.starts_with("Main Camera") || path.starts_with("SkyLayer") || path.starts_with("MiddlegroundLayer") ||
           path.starts_with("SceneHolder/Lake/FishHolder");
}

}  // namespace

std::map<std::string, nlohmann::json> WorldObjects(const std::filesystem::path& dump) {
    std::map<std::string, nlohmann::json> objects;
    const auto document = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    if (!document.is_object()) return objects;
    for (const auto& object : document.at("objects"))
        if (object.at("scene") == "World") objects[object.at("path")] = object;
    return objects;
}

std::vector<std::string> Scenes(const std::filesystem::path& dump) {
    const auto document = nlohmann::json::parse(ReadAll(dump), nullptr, false);
    return document.is_object() ? document.at("scenes").get<std::vector<std::string>>() : std::vector<std::string>{};
}

bool SamePlace(const nlohmann::json& a, const nlohmann::json& b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a.at("position")[i].get<double>() - b.at("position")[i].get<double>()) > 1e-3) return false;
    return true;
}

void ExpectSameWorld(const std::filesystem::path& before, const std::filesystem::path& after) {
    const auto was = WorldObjects(before), now = WorldObjects(after);
    ASSERT_FALSE(was.empty()) << before;
    EXPECT_EQ(was.size(), now.size());
    for (const auto& [path, object] : was) {
        if (MovesOfItself(path)) continue;
        const auto found = now.find(path);
        if (found == now.end()) {
            ADD_FAILURE() << path << " is gone";
            continue;
        }
        nlohmann::json a = object, b = found->second;
        EXPECT_TRUE(SamePlace(a, b)) << path << " moved from " << a.at("position") << " to " << b.at("position");
        a.erase("position");
        b.erase("position");
        EXPECT_EQ(a, b) << path;
    }
}

}  // namespace test
