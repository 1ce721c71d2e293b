#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Tracked.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace engine {

class Scene;
class Engine;
struct ObjectDescription;

// A node of a scene: name, activation, physics layer, tag, transform and components.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    std::uint64_t creationOrder() const { return creationOrder_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    Engine& engine() const { return engine_; }
    // The path of names from the scene root, such as "World/Main Camera/Microphone".
    std::string Path() const;

    bool IsBeingDestroyed() const { return destroying_; }
    // Moves this object's root into the scene that survives every scene load.
    void DontDestroyOnLoad();

    template <class T, class... Init>
    T* AddComponent(Init&&... init);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its parents, nearest first.
    template <class T> T* GetComponentInParent(bool includeInactive = true) const;
    // This object first, then its children depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The description this object was made from, when it came from a file; templates re-read it.
    const std::shared_ptr<const ObjectDescription>& description() const { return description_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class SceneBuilder;

    Object(Engine& engine, std::string name);
    void OnParentChanged();
    int RootIndex() const;
    void RefreshActiveInHierarchy();
    // Sets the flag on this object and on every descendant whose state changes with it, in
    // creation order (an object, then its children).
    void MarkActiveInHierarchy(bool active, std::vector<Object*>& changed);
    void AttachComponent(Component* component);
    void ForEachInHierarchy(const std::function<void(Object&)>& visit);

    Engine& engine_;
    std::string name_;
    int instanceId_;
    std::uint64_t creationOrder_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // False while a file is being read: no lifecycle call until every object of it exists.
    bool constructed_ = true;
    bool destroying_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const ObjectDescription> description_;
};

template <class T, class... Init>
T* Object::AddComponent(Init&&... init) {
    auto component = std::make_unique<T>();
    T* raw = component.get();
    (init(*raw), ...);
    AddComponent(std::move(component));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const Object& o = t->object();
        if (!includeInactive && !o.activeInHierarchy()) continue;
        if (T* found = o.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : transform_->children())
        if (T* found = child->object().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* c : GetComponents<T>()) found.push_back(c);
    for (const Transform* child : transform_->children())
        for (T* c : child->object().GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
    return found;
}

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
