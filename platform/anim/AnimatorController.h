#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EnumNames.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteLibrary;

// A sprite animator's graph, read from a data file (assets/anim/controllers/NAME.json):
//   {"parameters": [{"name": "isSwimming", "type": "Bool", "default": false}, ...],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "frames": ["wee_idle_1", ...], "frameRate": 12, "loop": true,
//                "events": [{"frame": 3, "name": "step"}, {"atEnd": true, "name": "cycle"}]}],
//    "transitions": [{"from": "Idle" | "Any", "to": "Swim", "atEnd": false,
//                     "conditions": [{"parameter": "isSwimming", "mode": "If", "threshold": 0}]}]}
struct AnimatorController {
    enum class ParameterType { Bool, Float, Trigger };
    // If/IfNot test a flag or trigger; the others compare a number with the threshold.
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0;  // flags and triggers: 0 or 1
    };
    struct Event {
        std::string name;
        int frame = 0;
        bool atEnd = false;
    };
    struct State {
        std::string name;
        std::vector<SpritePtr> frames;
        float frameRate = 12;
        bool loop = true;
        std::vector<Event> events;  // in the order they come within one cycle
        float length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }
        float EventTime(const Event& e) const { return e.atEnd ? length() : e.frame / frameRate; }
    };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;
        int to = 0;
        // Waits until the state has played to its end once.
        bool atEnd = false;
        std::vector<Condition> conditions;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int FindState(const std::string& stateName) const;
    int FindParameter(const std::string& parameterName) const;

    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& name, const nlohmann::json& data,
                                                           SpriteLibrary& sprites);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

template <>
struct EnumTraits<AnimatorController::ParameterType> {
    static constexpr std::array<std::string_view, 3> names{"Bool", "Float", "Trigger"};
};
template <>
struct EnumTraits<AnimatorController::ConditionMode> {
    static constexpr std::array<std::string_view, 6> names{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
};

}  // namespace engine
