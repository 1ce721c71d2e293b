#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace engine {

// What a scene binding passes to an action: nothing, a whole number or a text.
using ActionArgument = std::variant<std::monostate, int, std::string>;

// Actions that scene bindings (a button's click list) may name. A component kind registers its
// actions once, with its kind's registration: NamedActions::Register<Menu>("SetLanguage", ...).
class NamedActions {
public:
    template <class T>
    static void Register(const std::string& name, std::function<void(T&, const ActionArgument&)> action);
    template <class T>
    static void Register(const std::string& name, void (T::*method)());
    template <class T>
    static void Register(const std::string& name, void (T::*method)(int));
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const std::string&));

    // Runs the named action on the first component of the object that has it; false if none has.
    static bool Invoke(Object& target, const std::string& name, const ActionArgument& argument);

private:
    struct Entry {
        std::type_index kind;
        std::string name;
        std::function<Component*(Object&)> find;
        std::function<void(Component&, const ActionArgument&)> run;
    };
    static void Add(Entry entry);
};

template <class T>
void NamedActions::Register(const std::string& name, std::function<void(T&, const ActionArgument&)> action) {
    Add({std::type_index(typeid(T)), name, [](Object& o) -> Component* { return o.GetComponent<T>(); },
         [action](Component& c, const ActionArgument& a) { action(static_cast<T&>(c), a); }});
}

template <class T>
void NamedActions::Register(const std::string& name, void (T::*method)()) {
    Register<T>(name, std::function<void(T&, const ActionArgument&)>([method](T& c, const ActionArgument&) { (c.*method)(); }));
}

template <class T>
void NamedActions::Register(const std::string& name, void (T::*method)(int)) {
    Register<T>(name, std::function<void(T&, const ActionArgument&)>([method](T& c, const ActionArgument& a) {
                    (c.*method)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
                }));
}

template <class T>
void NamedActions::Register(const std::string& name, void (T::*method)(const std::string&)) {
    Register<T>(name, std::function<void(T&, const ActionArgument&)>([method](T& c, const ActionArgument& a) {
                    (c.*method)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string());
                }));
}

}  // namespace engine
