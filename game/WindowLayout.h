#pragma once
#include "platform/app/Engine.h"
#include "platform/math/Vector.h"

// The game's landscape reference picture: its aspect is kept in every window, and larger windows
// show it at this size, scaled up, so the software drawing costs no more than a full-HD frame.
constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;

// A rectangle from the top left, in window coordinates or in output pixels.
struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Where the game's picture lies in a window: the largest rectangle of the reference aspect,
// centred (the rest is the black letterbox), and the size the game draws it at.
struct WindowLayout {
    engine::ScreenSize window;  // in window coordinates
    PictureRect inWindow;   // for mouse and finger positions
    PictureRect onOutput;   // for drawing; differs from inWindow on high-density screens
    engine::ScreenSize picture;
};

// The largest centred rectangle of the reference aspect inside an area.
PictureRect Letterbox(int areaWidth, int areaHeight);
// The layout for a window of that size whose renderer draws that many pixels. An empty
// window (minimised) gives an empty layout: check `IsShown` before using it.
WindowLayout LayoutWindow(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
bool IsShown(const WindowLayout& layout);
// A window point (top-left origin) as a game screen point: pixels of the picture, origin at the
// bottom left. Points in the letterbox lie outside the picture.
engine::Vector2 WindowToScreen(const WindowLayout& layout, float windowX, float windowY);
