#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/FieldList.h"

namespace engine {

class Component;

// Every component kind a scene file may name: its factory and its field list.
// Each subsystem registers its kinds in one registration function.
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string kind, FieldList<T> fields = {}) {
        Kind entry;
        entry.name = kind;
        entry.create = [] { return std::make_unique<T>(); };
        entry.apply = [fields = std::move(fields)](Component& c, const nlohmann::json& values, LoadContext& ctx) {
            fields.Apply(static_cast<T&>(c), values, ctx, {"type", "enabled"});
        };
        namesByType_[std::type_index(typeid(T))] = kind;
        kinds_[std::move(kind)] = std::move(entry);
    }

    bool Has(const std::string& kind) const { return kinds_.contains(kind); }
    std::unique_ptr<Component> Create(const std::string& kind) const;
    void ApplyFields(const std::string& kind, Component& component, const nlohmann::json& values, LoadContext& ctx) const;
    // The registered kind name of a component, or its C++ type name for unregistered ones.
    std::string KindName(const Component& component) const;

private:
    struct Kind {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const nlohmann::json&, LoadContext&)> apply;
    };
    std::unordered_map<std::string, Kind> kinds_;
    std::unordered_map<std::type_index, std::string> namesByType_;
};

}  // namespace engine
