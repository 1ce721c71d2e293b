#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Transform.h"

class MovableObject;

// Where a key lies when the world starts, and the way back there. Keys keep nothing across loads:
// every assembly makes them at their scene places, and they take their home from there.
class KeyHome {
public:
    // The key's parent, local position and sorting layer now.
    void Remember(const MovableObject& key);
    // Back under the remembered parent, at the remembered place and layer, showing `keyPassiv`.
    // Unless `isClosingTool`, "key_Fail" sounds at `failSoundAt` (none: the listening point).
    void GoHome(MovableObject& key, const engine::SpritePtr& keyPassiv, bool isClosingTool,
                engine::Transform* failSoundAt) const;

    engine::Transform* parentObject() const { return parentObject_.Get(); }
    engine::Vector3 localPosition() const { return localPosition_; }
    const std::string& startingLayer() const { return startingLayer_; }

private:
    engine::Ref<engine::Transform> parentObject_;
    engine::Vector3 localPosition_;
    std::string startingLayer_;
};
