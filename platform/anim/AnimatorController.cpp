/*
 * Builds an animator's graph from JSON and finds its states and parameters by name. Parse reads
 * parameters, then states, then the default state and the transitions, since the later parts name
 * the earlier ones and are stored as indices into those vectors. A bad name, mode or frame rate
 * throws, so a half-built controller is never returned.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/outside/OutsideInput.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {
namespace {

using Controller = AnimatorController;
constexpr float kHighestFrameRate = 1000;

template <NamedEnum E>
E EnumOr(const nlohmann::json& object, const char* key, E fallback) {
    // Only a missing key gives the fallback; a present but unknown name throws, so a misspelt mode
    // does not silently become the default.
    if (!object.contains(key)) return fallback;
    const auto value = EnumFromName<E>(object.at(key).get<std::string>());
    if (!value) throw std::runtime_error("unknown " + std::string(key) + " \"" + ShownText(object.at(key).get<std::string>()) + "\"");
    return *value;
}

int StateOrThrow(const Controller& c, const std::string& stateName) {
    const int index = c.FindState(stateName);
    // The -1 must not get through: as a transition's source it equals kAnyState and would match
    // every state.
    if (index < 0) throw std::runtime_error("no state \"" + ShownText(stateName) + "\"");
    return index;
}

Controller::State ParseState(const nlohmann::json& s, SpriteLibrary& sprites) {
    Controller::State state;
    state.name = s.at("name").get<std::string>();
    for (const auto& frame : s.value("frames", nlohmann::json::array())) state.frames.push_back(sprites.Get(frame.get<std::string>()));
    // Missing keys keep the struct's defaults, 12 frames a second and looping.
    state.frameRate = s.value("frameRate", state.frameRate);
    state.loop = s.value("loop", state.loop);
    // A frame index is the time times the rate, so a rate beyond any picture's would leave int's range.
    if (!(state.frameRate > 0 && state.frameRate <= kHighestFrameRate))
        throw std::runtime_error("state \"" + ShownText(state.name) + "\" needs a frame rate above 0 and at most " +
                                 std::to_string(static_cast<int>(kHighestFrameRate)));
    for (const auto& e : s.value("events", nlohmann::json::array()))
        state.events.push_back({e.at("name").get<std::string>(), e.value("frame", 0), e.value("atEnd", false)});
    // Sorting needs the frames and a checked rate, as EventTime uses both. With 6 frames at 12 a
    // second, an event on frame 3 comes at 0.25 s and one at the end at 0.5 s. Events at equal
    // times keep their order in the file.
    std::stable_sort(state.events.begin(), state.events.end(), [&state](const auto& a, const auto& b) {
        return state.EventTime(a) < state.EventTime(b);
    });
    return state;
}

Controller::Condition ParseCondition(const Controller& c, const nlohmann::json& k) {
    const std::string parameter = k.at("parameter").get<std::string>();
    Controller::Condition condition;
    // Searches the parameters read so far, so all of them must be in the controller before any
    // transition is parsed.
    condition.parameter = c.FindParameter(parameter);
    if (condition.parameter < 0) throw std::runtime_error("no parameter \"" + ShownText(parameter) + "\"");
    condition.mode = EnumOr(k, "mode", Controller::ConditionMode::If);
    condition.threshold = k.value("threshold", 0.0f);
    return condition;
}

Controller::Transition ParseTransition(const Controller& c, const nlohmann::json& t) {
    Controller::Transition transition;
    const std::string from = t.value("from", "Any");
    // "Any" is tested before the state names, and a missing "from" means the same, so a state
    // called "Any" cannot be chosen as a source.
    transition.from = from == "Any" ? Controller::kAnyState : StateOrThrow(c, from);
    transition.to = StateOrThrow(c, t.at("to").get<std::string>());
    transition.atEnd = t.value("atEnd", false);
    for (const auto& k : t.value("conditions", nlohmann::json::array())) transition.conditions.push_back(ParseCondition(c, k));
    return transition;
}

}  // namespace

// Gives the first match, so of two states with one name the later cannot be reached by name; -1
// means none.
int AnimatorController::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& name, const nlohmann::json& data,
                                                                    SpriteLibrary& sprites) {
    try {
        auto c = std::make_shared<AnimatorController>();
        c->name = name;
        for (const auto& p : data.value("parameters", nlohmann::json::array())) {
            Parameter parameter{p.at("name").get<std::string>(), EnumOr(p, "type", ParameterType::Bool), 0};
            // Accepts a flag or a number and stores both as a float, so true becomes 1.
            if (p.contains("default")) parameter.defaultValue = p.at("default").is_boolean() ? p.at("default").get<bool>() : p.at("default").get<float>();
            c->parameters.push_back(parameter);
        }
        for (const auto& s : data.at("states")) c->states.push_back(ParseState(s, sprites));
        // Without this check the fallback default state, index 0, would point at nothing.
        if (c->states.empty()) throw std::runtime_error("no states");
        c->defaultState = data.contains("defaultState") ? StateOrThrow(*c, data.at("defaultState").get<std::string>()) : 0;
        for (const auto& t : data.value("transitions", nlohmann::json::array())) c->transitions.push_back(ParseTransition(*c, t));
        return c;
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions are not runtime errors, so they are rethrown as the type
        // the header promises.
        throw std::runtime_error(e.what());
    }
}

}  // namespace engine
