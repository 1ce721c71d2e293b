#pragma once
#include "core/objects/MovableObject.h"

namespace engine {
class Object;
}

// The birdhouse in the garden, built in its workshop, with its bird; untouchable until it is
// built. The bird stays hidden until the birdhouse is first shown built.
class Birdhouse : public MovableObject {
public:
    // Set in the scene: the bird of this birdhouse, inactive until shown.
    engine::Ref<engine::Object> scriptBird;

    static engine::FieldList<Birdhouse> Fields();

    // Shows the bird, once for the life of the birdhouse.
    void PlaceBird(bool isAtLoadTime);
    bool isBirdEnabled() const { return isBirdEnabled_; }

    void LoadSpecificObject() override;

private:
    bool isBirdEnabled_ = false;
};
