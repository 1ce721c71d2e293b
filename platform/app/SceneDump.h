#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// Every loaded object: scene, path, name, active flags, world position, parent path, layer, tag
// and component kinds, in scene load order and creation order.
nlohmann::json DumpScenes(Engine& engine);
bool WriteSceneDump(Engine& engine, const std::filesystem::path& file);

}  // namespace engine
