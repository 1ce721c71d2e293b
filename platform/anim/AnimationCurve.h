#pragma once
#include <vector>

#include "platform/scene/FieldList.h"

namespace engine {

// One point of a curve: its value at a time, and the slopes leaving it to the left and right.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time through keyframes, smooth between them (cubic Hermite with the keys'
// tangents), held at the first and last value outside them.
struct AnimationCurve {
    std::vector<Keyframe> keys;  // in time order

    float Evaluate(float time) const;
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
};

template <>
struct StructFields<Keyframe> {
    static const FieldList<Keyframe>& Get();
};

// In a scene file: {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}, ...]}.
template <>
struct StructFields<AnimationCurve> {
    static const FieldList<AnimationCurve>& Get();
};

}  // namespace engine
