/*
 * Turns a JSON list of steps into calls on the engine, in two passes. LoadText looks up the key of
 * each step in the handler table, runs the check registered with it, and keeps the list only when
 * all of them pass. Run then looks the keys up again and calls the handlers in order. Outside
 * steps have to be added before loading, because one unknown key rejects the whole script.
 * Handlers report back to Run through quit_ and failed_.
 */
#include "platform/app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/app/Engine.h"
#include "platform/app/SceneDump.h"

namespace engine {
namespace {
// The upper bound protects the later get<int>(): 3000000000 is refused here instead of being
// narrowed. A number written as 2.0 is refused too, being a float in JSON.
bool IsCount(const nlohmann::json& v) {
    return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= std::numeric_limits<int>::max();
}
bool IsDuration(const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0; }
bool IsFlag(const nlohmann::json& v) { return v.is_boolean(); }
bool IsFileName(const nlohmann::json& v) { return v.is_string() && !v.get<std::string>().empty(); }
}  // namespace

ScriptPlayer::ScriptPlayer(Engine& engine) : engine_(engine) {
    AddStep("wait", [this](const nlohmann::json& s) { RunFrames(FramesFor(s.at("wait").get<double>())); }, IsDuration);
    AddStep("frames", [this](const nlohmann::json& s) { RunFrames(s.at("frames").get<int>()); }, IsCount);
    AddStep("key", [this](const nlohmann::json&) { engine_.keys().Press(Keys::Key::Back); },
            [](const nlohmann::json& v) { return v == "back"; });
    AddStep("pause", [this](const nlohmann::json& s) { engine_.SetApplicationPaused(s.at("pause").get<bool>()); }, IsFlag);
    AddStep("focus", [this](const nlohmann::json& s) { engine_.SetApplicationFocus(s.at("focus").get<bool>()); }, IsFlag);
    AddStep(
        "dump", [this](const nlohmann::json& s) { failed_ = !WriteSceneDump(engine_, s.at("dump").get<std::string>()); },
        IsFileName);
    AddStep("quit", [this](const nlohmann::json&) { quit_ = true; }, [](const nlohmann::json& v) { return v == true; });
}

void ScriptPlayer::AddStep(const std::string& key, StepHandler handler, ValueCheck check) {
    // Adding a key a second time replaces its earlier handler and check.
    handlers_[key] = {std::move(handler), std::move(check)};
}

int ScriptPlayer::FramesFor(double seconds) const {
    // Rounds up, so a wait is not cut short: at 60 frames per second 0.5 s gives 30 frames and
    // 0.51 s gives 31. The small subtraction keeps a product that lands a hair above a whole
    // number from costing an extra frame.
    const double frames = std::ceil(seconds * engine_.clock().targetFrameRate() - 1e-9);
    return static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void ScriptPlayer::RunFrames(int frames) {
    // Asked again before each frame, so a long wait ends soon after the game asks to quit.
    for (int i = 0; i < frames && !engine_.app().quitRequested(); ++i) engine_.StepFixed();
}

bool ScriptPlayer::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Script not found: " + file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str());
}

std::optional<std::string> ScriptPlayer::StepKey(const nlohmann::json& step) const {
    if (!step.is_object()) return std::nullopt;
    // Items come in key order, so a step with two known keys runs as the alphabetically first:
    // {"wait": 1, "frames": 5} is a "frames" step. Other keys are let through, and the handler can
    // read them from the step.
    for (const auto& [key, value] : step.items())
        if (handlers_.contains(key)) return key;
    return std::nullopt;
}

bool ScriptPlayer::IsWellFormed(const std::string& key, const nlohmann::json& step) const {
    const ValueCheck& check = handlers_.at(key).check;
    return !check || check(step.at(key));
}

bool ScriptPlayer::LoadText(const std::string& text) {
    // With exceptions off, unreadable text gives a discarded value, which is no array and so ends
    // in the error below.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        Log::Error("A script is a JSON list of steps");
        return false;
    }
    for (const auto& step : doc) {
        const auto key = StepKey(step);
        if (!key) {
            Log::Error("Unknown script step: " + step.dump());
            return false;
        }
        if (!IsWellFormed(*key, step)) {
            Log::Error("Script step " + step.dump() + " is malformed");
            return false;
        }
    }
    // Reached only after the last check, so a rejected script leaves the previously loaded steps
    // in place.
    steps_ = doc;
    return true;
}

bool ScriptPlayer::Run() {
    for (const auto& step : steps_) {
        if (quit_ || engine_.app().quitRequested()) break;
        try {
            // The key is certain to be found, since LoadText stored only steps that have one and
            // handlers are not removed.
            handlers_.at(*StepKey(step)).run(step);
            if (failed_) return false;
        } catch (const nlohmann::json::exception& e) {
            Log::Error("Script step " + step.dump() + " is malformed: " + e.what());
            return false;
        }
    }
    return true;
}

}  // namespace engine
