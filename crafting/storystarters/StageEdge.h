#pragma once
#include "platform/scene/Component.h"

// The edge of a decoration stage, with a trigger collider on its object: a placed decoration
// whose twin comes into it is taken off.
class StageEdge : public engine::Component {
protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
