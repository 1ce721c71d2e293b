/*
 * Reads click actions from scene data: one reader turns a JSON value into an action argument, and
 * the field table ties three JSON names to the members of a binding.
 */
#include "platform/ui/ActionBindingFields.h"

namespace engine {

void FieldReader<ActionArgument>::Read(ActionArgument& out, const nlohmann::json& v, LoadContext&) {
    if (v.is_null()) {
        out = std::monostate{};
    } else if (v.is_number_integer()) {
        out = v.get<int>();
    } else if (v.is_string()) {
        out = v.get<std::string>();
    } else {
        // Also reached by 3.0, which the JSON library holds as a float, and by booleans, arrays
        // and objects.
        throw LoadError(std::string("expected a whole number, a text or null, found ") + JsonTypeName(v));
    }
}

const FieldList<ActionBinding>& StructFields<ActionBinding>::Get() {
    // Built on the first call and then shared; being static keeps the returned reference valid.
    static const FieldList<ActionBinding> fields = FieldList<ActionBinding>()
                                                       .Add("target", &ActionBinding::target)
                                                       .Add("action", &ActionBinding::action)
                                                       .Add("argument", &ActionBinding::argument);
    return fields;
}

}  // namespace engine
