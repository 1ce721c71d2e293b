#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// Plays a headless script, a JSON list of steps on the fixed clock (format in docs/engine.md).
// Services add their own steps (touches, screenshots) with AddStep.
class ScriptPlayer {
public:
    // Runs one step; false when it failed, which stops the script and fails the run.
    using StepHandler = std::function<bool(const nlohmann::json& step)>;
    // What a value must be: the check, and its description for the error ("a whole number from 0").
    struct ValueRule {
        std::function<bool(const nlohmann::json& value)> check;
        std::string expected;
    };
    // The longest a step may last (a wait, or the seconds of a move or drag), so no script runs on
    // for years of game time.
    static constexpr double kLongestStepSeconds = 3600;
    static constexpr int kMostFramesPerStep = 108000;  // an hour at 30 frames per second
    // A duration in seconds, from 0 to kLongestStepSeconds.
    static const ValueRule& Duration();

    explicit ScriptPlayer(Engine& engine);

    // A step: its key with the rule for that key's value, what it does, and the other keys it may
    // hold with their rules. Every step is checked against them before the script runs.
    void AddStep(const std::string& key, ValueRule value, StepHandler handler,
                 std::map<std::string, ValueRule> options = {});
    // Reads and checks every step first; an unknown or malformed step is an error naming it.
    bool Load(const std::filesystem::path& file);
    bool LoadText(std::string_view text, const std::string& shownName = "text");
    // Runs the steps; false when a step failed. Stops early when the game asks to quit.
    bool Run();

    // Steps frames on the fixed clock; for steps that take time.
    void RunFrames(int frames);
    int FramesFor(double seconds) const;

private:
    struct StepKind {
        ValueRule value;
        StepHandler run;
        std::map<std::string, ValueRule> options;
    };
    // Why the step cannot run (an error naming it), or nullopt when it is well formed.
    std::optional<std::string> ProblemOf(const nlohmann::json& step, std::size_t number) const;
    const std::string* StepKey(const nlohmann::json& step) const;

    Engine& engine_;
    std::map<std::string, StepKind> kinds_;
    nlohmann::json steps_ = nlohmann::json::array();
    bool quit_ = false;
};

}  // namespace engine
