#include <gmock/gmock.h>

#include "game/WindowLayout.h"

namespace {

TEST(WindowLayoutTest, LetterboxIsTheLargestCentred16By9Rectangle) {
    struct Case {
        int width, height;
        PictureRect box;
    };
    for (const Case& c : {
             Case{1280, 720, {0, 0, 1280, 720}},       // exactly 16:9: no bars
             Case{1280, 900, {0, 90, 1280, 720}},      // taller: bars above and below
             Case{1600, 720, {160, 0, 1280, 720}},     // wider: bars left and right
             Case{1366, 768, {0, 0, 1365, 768}},       // rounding never makes the picture larger than the area
             Case{3840, 2160, {0, 0, 3840, 2160}},
             Case{1, 1000, {}},                        // too narrow for one row: nothing to show
             Case{0, 720, {}},
             Case{1280, 0, {}},
         })
        EXPECT_EQ(Letterbox(c.width, c.height), c.box) << c.width << "x" << c.height;
}

TEST(WindowLayoutTest, PictureIsTheLetterboxUpToTheReferenceSize) {
    const WindowLayout small = LayoutWindow(1280, 900, 1280, 900);
    EXPECT_EQ(small.picture.width, 1280);
    EXPECT_EQ(small.picture.height, 720);
    EXPECT_TRUE(IsShown(small));

    const WindowLayout large = LayoutWindow(3840, 2160, 3840, 2160);
    EXPECT_EQ(large.picture.width, 1920);
    EXPECT_EQ(large.picture.height, 1080);
    EXPECT_EQ(large.onOutput, (PictureRect{0, 0, 3840, 2160})) << "drawn scaled up to the whole output";

    EXPECT_FALSE(IsShown(LayoutWindow(0, 0, 0, 0))) << "minimised";
}

TEST(WindowLayoutTest, WindowPointsBecomeScreenPointsFromTheBottomLeftOfThePicture) {
    struct Case {
        WindowLayout layout;
        float x, y;
        engine::Vector2 screen;
    };
    const WindowLayout plain = LayoutWindow(1280, 720, 1280, 720);
    const WindowLayout tall = LayoutWindow(1280, 900, 1280, 900);
    const WindowLayout wide = LayoutWindow(1600, 720, 1600, 720);
    // A high-density screen: positions come in window coordinates, the picture has more pixels.
    const WindowLayout dense = LayoutWindow(960, 540, 1920, 1080);
    const WindowLayout huge = LayoutWindow(3840, 2160, 3840, 2160);
    for (const Case& c : {
             Case{plain, 0, 0, {0, 720}},
             Case{plain, 80, 80, {80, 640}},
             Case{tall, 80, 170, {80, 640}},
             Case{tall, 640, 45, {640, 765}},  // in the upper bar: above the picture
             Case{wide, 240, 80, {80, 640}},
             Case{dense, 40, 40, {80, 1000}},
             Case{huge, 240, 240, {120, 960}},
         })
        EXPECT_EQ(WindowToScreen(c.layout, c.x, c.y), c.screen) << c.x << "," << c.y;
}

}  // namespace
