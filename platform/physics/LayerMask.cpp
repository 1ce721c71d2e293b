/*
 * Builds layer bit sets from names, for calling code and for scene data. An unknown name is logged
 * and passed over by GetMask but ends Read with a LoadError, before the output has been written.
 */
#include "platform/physics/LayerMask.h"

#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"
#include "platform/scene/PhysicsLayers.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    // Starts from no layers, so an empty list gives 0 and not the default of everything; layers 0
    // and 3 give 1 + 8 = 9.
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = PhysicsLayers::NameToLayer(name);
        if (layer < 0)
            Log::Warning("No physics layer named " + std::string(name));
        else
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void FieldReader<LayerMask>::Read(LayerMask& out, const nlohmann::json& v, LoadContext&) {
    if (v.is_number_integer()) {
        out.value = v.get<int>();
        return;
    }
    if (!v.is_array()) throw LoadError(std::string("expected a list of layer names, found ") + JsonTypeName(v));
    unsigned mask = 0;
    for (const auto& name : v) {
        const int layer = name.is_string() ? PhysicsLayers::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) throw LoadError("unknown physics layer " + ShownJson(name));
        mask |= 1u << layer;
    }
    out.value = static_cast<int>(mask);
}

}  // namespace engine
