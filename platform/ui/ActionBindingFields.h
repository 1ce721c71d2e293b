#pragma once
#include "platform/scene/FieldList.h"
#include "platform/ui/Button.h"

namespace engine {

// In a scene: a whole number, a text, or null for no argument.
template <>
struct FieldReader<ActionArgument> {
    static void Read(ActionArgument& out, const nlohmann::json& v, LoadContext& ctx);
};

template <>
struct StructFields<ActionBinding> {
    static const FieldList<ActionBinding>& Get();
};

}  // namespace engine
