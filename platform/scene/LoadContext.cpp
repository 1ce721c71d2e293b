/*
 * Keeps the objects and descriptions of a load by path, and the place being read for error
 * messages. While fields are read, references queue up through Defer. ResolveDeferred then runs
 * them in that order, finding targets through the scope chain.
 */
#include "platform/scene/LoadContext.h"

#include "platform/log/Log.h"
#include "platform/scene/Object.h"

namespace engine {

// try_emplace keeps the first entry, so when siblings share a name the path leads to the one added
// first.
void LoadScope::Add(const std::string& path, Object* object) { objects_.try_emplace(path, object); }

Object* LoadScope::Find(const std::string& path) const {
    // A path known here ends the search even if its Ref yields null; the outer scope is asked only
    // for paths missing here.
    if (auto it = objects_.find(path); it != objects_.end()) return it->second.Get();
    return outer_ ? outer_->Find(path) : nullptr;
}

void LoadScope::AddDescription(const std::string& path, ObjectDescriptionPtr description) {
    descriptions_.try_emplace(path, std::move(description));
}

ObjectDescriptionPtr LoadScope::FindDescription(const std::string& path) const {
    if (auto it = descriptions_.find(path); it != descriptions_.end()) return it->second;
    return outer_ ? outer_->FindDescription(path) : nullptr;
}

std::string LoadContext::Where() const {
    std::string where = "file " + file;
    if (!objectPath.empty()) where += ", object " + objectPath;
    if (!component.empty()) where += ", component " + component;
    if (!field.empty()) where += ", field " + field;
    return where;
}

void LoadContext::ReportError(const std::string& message) const { Log::Error("Load error (" + Where() + "): " + message); }

// The place is recorded as text now, because the context's fields will have moved on by the time
// the resolution runs.
void LoadContext::Defer(std::function<void()> resolution) { deferred_.push_back({Where(), std::move(resolution)}); }

void LoadContext::ResolveDeferred() {
    // A resolution must not call Defer, since growing the list would invalidate this loop. A
    // LoadError is logged and the remaining references are still resolved.
    for (auto& d : deferred_) {
        try {
            d.resolve();
        } catch (const LoadError& e) {
            Log::Error("Load error (" + d.where + "): " + e.what());
        }
    }
    deferred_.clear();
}

Object* LoadContext::Resolve(const std::string& path) const { return scope_->Find(path); }

}  // namespace engine
