#pragma once
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

// Position, rotation about z (degrees) and scale of an object, relative to its parent.
// World values are composed on demand from the chain of parents.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    float rotation() const;
    // The scale as seen in the world: the product of the scales along the chain.
    Vector3 lossyScale() const;
    void SetPosition(Vector3 world);
    void SetRotation(float worldDegrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    Transform* root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Keeps world position, rotation and scale by default; with false keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class Object;
    friend class Engine;
    void DetachFromParent();

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
