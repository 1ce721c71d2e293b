/*
 * Fits the reference picture into a window and maps window points back onto it. LayoutWindow does
 * the fit twice, in window coordinates for input and in output pixels for drawing. An empty
 * rectangle stands for nothing to show, and WindowToScreen tests for it before dividing.
 */
#include "game/WindowLayout.h"

#include <algorithm>
#include <cstdint>

PictureRect Letterbox(int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= 0) return {};
    // Integer products keep an exact 16:9 area from losing a pixel to rounding.
    const bool wider = std::int64_t{areaWidth} * kReferenceHeight >= std::int64_t{areaHeight} * kReferenceWidth;
    // An area of 1280x800 is not wider than 16:9, so it keeps its width and gets the height 1280 *
    // 1080 / 1920 = 720, with 40 left above and below.
    const int width = wider ? static_cast<int>(std::int64_t{areaHeight} * kReferenceWidth / kReferenceHeight) : areaWidth;
    const int height = wider ? areaHeight : static_cast<int>(std::int64_t{areaWidth} * kReferenceHeight / kReferenceWidth);
    // A tiny area can round to nothing: 1x1 gives height 0.
    if (width <= 0 || height <= 0) return {};
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

WindowLayout LayoutWindow(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    WindowLayout layout{{windowWidth, windowHeight}, Letterbox(windowWidth, windowHeight), Letterbox(outputWidth, outputHeight), {0, 0}};
    layout.picture = {std::min(layout.onOutput.width, kReferenceWidth), std::min(layout.onOutput.height, kReferenceHeight)};
    return layout;
}

bool IsShown(const WindowLayout& layout) {
    return layout.inWindow.width > 0 && layout.onOutput.width > 0 && layout.picture.width > 0 && layout.picture.height > 0;
}

engine::Vector2 WindowToScreen(const WindowLayout& layout, float windowX, float windowY) {
    if (!IsShown(layout)) return {0, 0};
    const PictureRect& box = layout.inWindow;
    const float x = (windowX - box.x) * layout.picture.width / box.width;
    const float y = (windowY - box.y) * layout.picture.height / box.height;
    // Flips the vertical axis: the box's top edge maps to the picture's full height, its bottom
    // edge to 0.
    return {x, layout.picture.height - y};
}
