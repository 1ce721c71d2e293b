#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/ObjectDescription.h"

namespace engine {

class Object;

// Thrown only while a file is read; the loader turns it into one logged error and goes on.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The objects made from one file (or one template copy), by their path in the description.
// A template copy looks in its own scope first and then in the scope of the file it came from.
class LoadScope {
public:
    explicit LoadScope(std::shared_ptr<const LoadScope> outer = nullptr) : outer_(std::move(outer)) {}
    void Add(const std::string& path, Object* object);
    Object* Find(const std::string& path) const;
    // The description at that path among the roots this scope was built from.
    ObjectDescriptionPtr FindDescription(const std::string& path) const;
    void AddDescription(const std::string& path, ObjectDescriptionPtr description);
    const std::shared_ptr<const LoadScope>& outer() const { return outer_; }

private:
    std::shared_ptr<const LoadScope> outer_;
    std::unordered_map<std::string, Ref<Object>> objects_;
    std::unordered_map<std::string, ObjectDescriptionPtr> descriptions_;
};

// Where a field is being read, so every error names the file, the object and the field.
class LoadContext {
public:
    explicit LoadContext(std::shared_ptr<LoadScope> scope) : scope_(std::move(scope)) {}

    const std::shared_ptr<LoadScope>& scope() const { return scope_; }

    std::string file, objectPath, component, field;
    std::string Where() const;
    void ReportError(const std::string& message) const;

    // References are resolved once every object of the file exists.
    void Defer(std::function<void()> resolution);
    void ResolveDeferred();
    Object* Resolve(const std::string& path) const;

private:
    struct Deferred {
        std::string where;
        std::function<void()> resolve;
    };
    std::shared_ptr<LoadScope> scope_;
    std::vector<Deferred> deferred_;
};

}  // namespace engine
