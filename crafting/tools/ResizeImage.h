#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Image;
}

// Gives an interface image its sprite's native size times a scale pair, in whole pixels (the
// workshops' slots call it after they change their image).
class ResizeImage : public engine::Component {
public:
    engine::Ref<engine::Image> imageToResize;
    bool resizeOnStart = true;
    engine::Vector2 predefinedScaleValues{1, 1};

    static engine::FieldList<ResizeImage> Fields();

    // The native size times predefinedScaleValues.
    void Resize();
    // The native size times these factors, each side cut to whole pixels.
    void Resize(float xScale, float yScale);
    // Exactly this size; the native size is not used.
    void Resize(int xPixels, int yPixels);
    // Only the exact argument types above: a double or a long never picks a form by accident.
    template <class X, class Y>
    void Resize(X, Y) = delete;

protected:
    void Awake() override;
};
