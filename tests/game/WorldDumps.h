#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

// The objects of the scene "World" in a dump, by path.
std::map<std::string, nlohmann::json> WorldObjects(const std::filesystem::path& dump);

// The scenes loaded when the dump was taken.
std::vector<std::string> Scenes(const std::filesystem::path& dump);

bool SamePlace(const nlohmann::json& a, const nlohmann::json& b);

// Every object of "World" in the later dump as in the earlier one, but those that move of themselves.
void ExpectSameWorld(const std::filesystem::path& before, const std::filesystem::path& after);

}  // namespace test
