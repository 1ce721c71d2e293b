/*
 * Checks a JSON list of steps in full, then plays it against the engine one step at a time.
 * AddStep fills a table from step key to value rule, handler and options; LoadText tests each step
 * against that table, and Run looks the handlers up in it again. Steps added by services must
 * therefore be registered before the script is loaded. Game time moves when a handler runs frames,
 * so steps such as a key press or a pause take none themselves.
 */
#include "platform/app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/Engine.h"
#include "platform/app/SceneDump.h"
#include "platform/outside/OutsideInput.h"

namespace engine {
namespace {
using nlohmann::json;

ScriptPlayer::ValueRule Exactly(json expected) {
    // The text is made before the value is moved into the check, which leaves the original empty.
    std::string shown = ShownJson(expected);
    return {[expected = std::move(expected)](const json& v) { return v == expected; }, std::move(shown)};
}

const ScriptPlayer::ValueRule kFrameCount{
    [](const json& v) {
        // The type test must come first, as get throws on a value that is not a number. The upper
        // limit also lets the handler read the count as an int.
        return v.is_number_integer() && v.get<std::int64_t>() >= 0 &&
               v.get<std::int64_t>() <= ScriptPlayer::kMostFramesPerStep;
    },
    "a whole number from 0 to " + std::to_string(ScriptPlayer::kMostFramesPerStep)};
const ScriptPlayer::ValueRule kFlag{[](const json& v) { return v.is_boolean(); }, "true or false"};
const ScriptPlayer::ValueRule kFileName{[](const json& v) { return v.is_string() && !v.get_ref<const std::string&>().empty(); },
                                        "a file name"};

std::string Shown(const json& step, std::size_t number) {
    return "Script step " + std::to_string(number) + " (" + ShownJson(step) + ")";
}
}  // namespace

const ScriptPlayer::ValueRule& ScriptPlayer::Duration() {
    // Built on the first call, so code in other files can use the rule without depending on the
    // order in which statics are initialised.
    static const ValueRule rule{
        [](const json& v) { return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kLongestStepSeconds; },
        "a number of seconds from 0 to " + std::to_string(static_cast<int>(kLongestStepSeconds))};
    return rule;
}

ScriptPlayer::ScriptPlayer(Engine& engine) : engine_(engine) {
    // The handlers capture this, so the player must stay at the same address for as long as they
    // may run.
    AddStep("wait", Duration(), [this](const json& s) {
        RunFrames(FramesFor(s.at("wait").get<double>()));
        return true;
    });
    AddStep("frames", kFrameCount, [this](const json& s) {
        RunFrames(s.at("frames").get<int>());
        return true;
    });
    // The press waits in Keys until the next frame begins, so the script needs a later step that
    // runs frames for the game to see it.
    AddStep("key", Exactly("back"), [this](const json&) {
        engine_.keys().Press(Keys::Key::Back);
        return true;
    });
    AddStep("pause", kFlag, [this](const json& s) {
        engine_.SetApplicationPaused(s.at("pause").get<bool>());
        return true;
    });
    AddStep("focus", kFlag, [this](const json& s) {
        engine_.SetApplicationFocus(s.at("focus").get<bool>());
        return true;
    });
    AddStep("dump", kFileName, [this](const json& s) { return WriteSceneDump(engine_, s.at("dump").get<std::string>()); });
    // Ends this script without asking the application to quit.
    AddStep("quit", Exactly(true), [this](const json&) {
        quit_ = true;
        return true;
    });
}

void ScriptPlayer::AddStep(const std::string& key, ValueRule value, StepHandler handler,
                           std::map<std::string, ValueRule> options) {
    // Adding a key a second time replaces the earlier step.
    kinds_[key] = {std::move(value), std::move(handler), std::move(options)};
}

int ScriptPlayer::FramesFor(double seconds) const {
    // Part frames round up: 0.05 s at 30 frames per second is 1.5 and becomes 2 frames. The small
    // subtraction keeps a product that lands a hair above a whole number from costing an extra
    // frame.
    const double frames = std::ceil(seconds * engine_.clock().targetFrameRate() - 1e-9);
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void ScriptPlayer::RunFrames(int frames) {
    // The quit request is read before each frame, so a long wait ends soon after the game asks to
    // quit.
    for (int i = 0; i < frames && !engine_.app().quitRequested(); ++i) engine_.StepFixed();
}

bool ScriptPlayer::Load(const std::filesystem::path& file) {
    Checked<std::string> text = ReadOutsideFile(file);
    if (!text.value) {
        Log::Error("Script not found: " + file.string() + " (" + text.problem + ")");
        return false;
    }
    return LoadText(*text.value, file.string());
}

const std::string* ScriptPlayer::StepKey(const json& step) const {
    // The result points at the key held in kinds_, not at the step, so it stays valid after the
    // loop.
    for (const auto& [key, value] : step.items())
        if (const auto kind = kinds_.find(key); kind != kinds_.end()) return &kind->first;
    return nullptr;
}

std::optional<std::string> ScriptPlayer::ProblemOf(const json& step, std::size_t number) const {
    // StepKey needs an object, so a step of another type, such as a bare number, is reported as
    // unknown.
    const std::string* key = step.is_object() ? StepKey(step) : nullptr;
    if (!key) return "Unknown script step " + std::to_string(number) + ": " + ShownJson(step);
    const StepKind& kind = kinds_.at(*key);
    for (const auto& [name, value] : step.items()) {
        const ValueRule* rule = nullptr;
        if (name == *key) {
            // An option's name is looked up before the other step kinds, so a name this step
            // allows is not taken for a second step. For example, {"frames": 2, "wait": 1} is
            // refused as two steps, since neither lists the other as an option.
            rule = &kind.value;
        } else if (const auto option = kind.options.find(name); option != kind.options.end()) {
            rule = &option->second;
        } else if (kinds_.contains(name)) {
            return Shown(step, number) + " holds two steps, \"" + *key + "\" and \"" + name + "\"";
        } else {
            return Shown(step, number) + ": unknown key \"" + ShownText(name) + "\" for a \"" + *key + "\" step";
        }
        // A rule with no check accepts any value.
        if (rule->check && !rule->check(value))
            return Shown(step, number) + " is malformed: \"" + name + "\" must be " + rule->expected;
    }
    return std::nullopt;
}

bool ScriptPlayer::LoadText(std::string_view text, const std::string& shownName) {
    Checked<json> doc = ParseOutsideJson(text);
    if (!doc.value) {
        Log::Error("Script " + shownName + " is not a JSON list of steps: " + doc.problem);
        return false;
    }
    if (!doc.value->is_array()) {
        Log::Error("A script is a JSON list of steps; " + shownName + " is " + ShownJson(*doc.value));
        return false;
    }
    for (std::size_t i = 0; i < doc.value->size(); ++i) {
        if (const auto problem = ProblemOf((*doc.value)[i], i + 1)) {
            Log::Error(*problem);
            return false;
        }
    }
    // Replaced after every step has passed, so a failed load leaves the earlier steps in place.
    steps_ = std::move(*doc.value);
    return true;
}

bool ScriptPlayer::Run() {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (quit_ || engine_.app().quitRequested()) break;
        const json& step = steps_[i];
        try {
            // StepKey cannot return null here, because LoadText refuses a step without a known
            // key. A false result ends the run with no message from this loop, so the handler has
            // to report its own reason.
            if (!kinds_.at(*StepKey(step)).run(step)) return false;
        } catch (const json::exception& e) {
            // The checks should let no such step through; a failed run is still better than a crash.
            Log::Error(Shown(step, i + 1) + " cannot be read: " + e.what());
            return false;
        }
    }
    return true;
}

}  // namespace engine
