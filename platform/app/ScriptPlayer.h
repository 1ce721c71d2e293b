#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// Plays a headless script, a JSON list of steps on the fixed clock (format in docs/engine.md).
// Services add their own steps (touches, screenshots) with AddStep.
class ScriptPlayer {
public:
    using StepHandler = std::function<void(const nlohmann::json& step)>;

    explicit ScriptPlayer(Engine& engine);

    void AddStep(const std::string& key, StepHandler handler);
    // Reads and checks every step first; an unknown or malformed step is an error naming it.
    bool Load(const std::filesystem::path& file);
    bool LoadText(const std::string& text);
    // Runs the steps; false when a step failed. Stops early when the game asks to quit.
    bool Run();

    // Steps frames on the fixed clock; for steps that take time.
    void RunFrames(int frames);
    int FramesFor(double seconds) const;

private:
    std::optional<std::string> StepKey(const nlohmann::json& step) const;

    Engine& engine_;
    std::map<std::string, StepHandler> handlers_;
    nlohmann::json steps_ = nlohmann::json::array();
    bool quit_ = false;
};

}  // namespace engine
