/*
 * Makes components by kind name, fills their fields from JSON and names them for display, using
 * the two maps that Register fills together.
 */
#include "platform/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/scene/Component.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& kind) const {
    auto it = kinds_.find(kind);
    return it == kinds_.end() ? nullptr : it->second.create();
}

// The component must have been made under this same kind, because the stored function static_casts
// it to the kind's type. An unknown kind is skipped without an error.
void ComponentRegistry::ApplyFields(const std::string& kind, Component& component, const nlohmann::json& values,
                                    LoadContext& ctx) const {
    if (auto it = kinds_.find(kind); it != kinds_.end()) it->second.apply(component, values, ctx);
}

std::string ComponentRegistry::KindName(const Component& component) const {
    const std::type_index type(typeid(component));
    if (auto it = namesByType_.find(type); it != namesByType_.end()) return it->second;
    int status = 0;
    // The buffer comes from malloc, hence the free below, which accepts null. An unregistered
    // engine::Door ends up as "Door".
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
