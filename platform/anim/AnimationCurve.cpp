/*
 * Evaluates keyframe curves and lists the fields of curves and keys for loading. Evaluate relies
 * on the keys being in time order and does not sort them.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Time now lies strictly between the first and last key, so the key found is neither the first
    // nor past the end, and the one before it exists.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span. From (0, 0) to (2, 4) with
    // slopes of 2, time 1 gives s = 0.5 and 0.5 + 2 - 0.5 = 2.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal slopes at both ends make the cubic a straight line. Equal times get slope 0 instead of
    // a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return {{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

const FieldList<Keyframe>& StructFields<Keyframe>::Get() {
    static const FieldList<Keyframe> fields = FieldList<Keyframe>()
                                                  .Add("time", &Keyframe::time)
                                                  .Add("value", &Keyframe::value)
                                                  .Add("inTangent", &Keyframe::inTangent)
                                                  .Add("outTangent", &Keyframe::outTangent);
    return fields;
}

const FieldList<AnimationCurve>& StructFields<AnimationCurve>::Get() {
    static const FieldList<AnimationCurve> fields = FieldList<AnimationCurve>().Add("keys", &AnimationCurve::keys);
    return fields;
}

}  // namespace engine
