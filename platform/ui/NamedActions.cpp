/*
 * Keeps one program-wide list of actions, found by name and by the component type that the target
 * object has.
 */
#include "platform/ui/NamedActions.h"

namespace engine {
namespace {
// Entry is private to NamedActions, so this helper takes it as a template parameter. The list is
// created on first use, whatever registers first.
template <class Entry>
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void NamedActions::Add(Entry entry) {
    auto& entries = Entries<Entry>();
    // Registering the same type and name again replaces the action in its old place.
    for (Entry& e : entries)
        if (e.kind == entry.kind && e.name == entry.name) {
            e = std::move(entry);
            return;
        }
    entries.push_back(std::move(entry));
}

bool NamedActions::Invoke(Object& target, const std::string& name, const ActionArgument& argument) {
    for (const Entry& e : Entries<Entry>()) {
        // Several types may share a name: the earliest registered one present on the object wins.
        if (e.name != name) continue;
        if (Component* c = e.find(target)) {
            e.run(*c, argument);
            return true;
        }
    }
    return false;
}

}  // namespace engine
