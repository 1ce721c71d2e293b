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
    // Whether a step's value (the value of its key) is well formed; checked before anything runs.
    using ValueCheck = std::function<bool(const nlohmann::json& value)>;

    explicit ScriptPlayer(Engine& engine);

    void AddStep(const std::string& key, StepHandler handler, ValueCheck check = {});
    // Reads and checks every step first; an unknown or malformed step is an error naming it.
    bool Load(const std::filesystem::path& file);
    bool LoadText(const std::string& text);
    // Runs the steps; false when a step failed. Stops early when the game asks to quit.
    bool Run();

    // Steps frames on the fixed clock; for steps that take time.
    void RunFrames(int frames);
    int FramesFor(double seconds) const;

private:
    struct StepKind {
        StepHandler run;
        ValueCheck check;
    };
    std::optional<std::string> StepKey(const nlohmann::json& step) const;
    bool IsWellFormed(const std::string& key, const nlohmann::json& step) const;

    Engine& engine_;
    std::map<std::string, StepKind> handlers_;
    nlohmann::json steps_ = nlohmann::json::array();
    bool quit_ = false;
    bool failed_ = false;
};

}  // namespace engine
