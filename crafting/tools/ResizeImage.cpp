#include "crafting/tools/ResizeImage.h"

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

engine::FieldList<ResizeImage> ResizeImage::Fields() {
    return engine::FieldList<ResizeImage>()
        .Add("resizeOnStart", &ResizeImage::resizeOnStart)
        .Add("predefinedScaleValues", &ResizeImage::predefinedScaleValues);
}

void ResizeImage::Awake() {
    imageToResize = GetComponent<engine::Image>();
    if (resizeOnStart) Resize();
}

void ResizeImage::Resize() { Resize(predefinedScaleValues.x, predefinedScaleValues.y); }

void ResizeImage::Resize(float xScale, float yScale) {
    // Without a sprite there is no native size to start from, and scaling the present size would
    // shrink or grow the image at every call.
    const engine::Image* image = imageToResize.Get();
    engine::RectTransform* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !image->sprite) return;
    rect->SetSize({std::trunc(static_cast<float>(image->sprite->pixelWidth()) * xScale),
                   std::trunc(static_cast<float>(image->sprite->pixelHeight()) * yScale)});
}

void ResizeImage::Resize(int xPixels, int yPixels) {
    engine::RectTransform* rect = imageToResize ? imageToResize->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->SetSize({static_cast<float>(xPixels), static_cast<float>(yPixels)});
}
