/*
 * Builds scene objects and keeps their activation in step with their place in the tree. An object
 * is active in the hierarchy when its own flag and its parent's hierarchy state are both true.
 * SetActive and a change of parent both end in RefreshActiveInHierarchy, which first marks the
 * affected subtree and then has the engine activate or deactivate each marked object. Nothing of
 * this happens while constructed_ is false.
 */
#include "platform/scene/Object.h"

#include <atomic>

#include "platform/app/Engine.h"

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
std::atomic<std::uint64_t> nextCreationOrder{1};
}  // namespace

Object::Object(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), instanceId_(nextInstanceId++), creationOrder_(nextCreationOrder++) {
    // The transform is attached first, so it is the first entry in components_ and transform_ is
    // valid for the object's later calls.
    transform_ = new Transform();
    AttachComponent(transform_);
}

Object::~Object() = default;

std::string Object::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) path = t->object().name() + "/" + path;
    return path;
}

void Object::SetActive(bool active) {
    // Compares the object's own flag, not the hierarchy state: under an inactive parent the new
    // value is stored, and the refresh then finds nothing to change.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void Object::RefreshActiveInHierarchy() {
    if (!constructed_ || !IsAlive()) return;
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->object().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // The whole subtree takes its new state before any call runs, so a creation or enabling call
    // that looks among its children sees the active ones.
    std::vector<Object*> changed;
    MarkActiveInHierarchy(now, changed);
    // The list holds plain pointers, so an object destroyed by one of these calls must stay
    // allocated until the loop ends for IsAlive to be readable.
    for (Object* o : changed) {
        // A call above may have moved or switched the object meanwhile; it then had its own calls.
        if (!o->IsAlive() || o->activeInHierarchy_ != now) continue;
        if (now)
            engine_.Activate(*o);
        else
            engine_.Deactivate(*o);
    }
}

void Object::MarkActiveInHierarchy(bool active, std::vector<Object*>& changed) {
    activeInHierarchy_ = active;
    changed.push_back(this);
    for (Transform* child : transform_->children()) {
        Object& o = child->object();
        const bool childActive = active && o.activeSelf_;
        // Descends only where the state changes. When a parent is switched on, a child whose own
        // flag is off stays inactive, and its subtree is left alone.
        if (o.constructed_ && o.IsAlive() && o.activeInHierarchy_ != childActive)
            o.MarkActiveInHierarchy(childActive, changed);
    }
}

void Object::OnParentChanged() {
    const Transform* parent = transform_->parent();
    Scene* target = parent ? parent->object().scene_ : scene_;
    // The scene is changed before the refresh, so activation calls already see the new one. An
    // object that lost its parent stays in its current scene.
    if (target && target != scene_) engine_.MoveToScene(*this, *target);
    RefreshActiveInHierarchy();
}

// Gives 0 both for the first root and for an object that is not a root or has no scene.
int Object::RootIndex() const {
    if (!scene_) return 0;
    const auto roots = scene_->GetRootObjects();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == this) return static_cast<int>(i);
    return 0;
}

void Object::DontDestroyOnLoad() {
    Object& root = transform_->root()->object();
    engine_.MoveToScene(root, engine_.scenes().dontDestroyScene());
}

// Takes ownership of the raw pointer and sets the back reference that Component's methods rely on.
void Object::AttachComponent(Component* component) {
    component->object_ = this;
    components_.emplace_back(component);
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.release();
    AttachComponent(raw);
    engine_.MarkOrderDirty();
    // Activate gets the whole object, including components that were enabled earlier, not just the
    // new one.
    if (constructed_ && activeInHierarchy_) engine_.Activate(*this);
    return raw;
}

void Object::ForEachInHierarchy(const std::function<void(Object&)>& visit) {
    visit(*this);
    // A copy, so a visit may change the child list during the walk. It is taken after this
    // object's own visit and so includes children added there.
    const auto children = transform_->children();
    for (Transform* child : children) child->object().ForEachInHierarchy(visit);
}

}  // namespace engine
