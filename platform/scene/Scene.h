#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// A loaded scene: it owns its objects, kept in creation order.
class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isUnloading() const { return unloading_; }

    // Objects without a parent, in creation order.
    std::vector<Object*> GetRootObjects() const;
    // The first object of this scene with that name, active or not.
    Object* FindObject(std::string_view objectName) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }

private:
    friend class Engine;
    friend class SceneManager;

    void Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object* object);

    std::string name_;
    int handle_;
    bool unloading_ = false;
    std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine
