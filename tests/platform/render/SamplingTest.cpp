// Nearest-pixel sampling: each pixel shows the texel under its centre, wherever a picture lands
// between pixels and however it is scaled or mirrored. Rows that walk their picture one texel a
// pixel are read in place; the others are sampled pixel by pixel. Both must agree.
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "platform/render/QuadDrawing.h"

namespace {

constexpr int kColumns = 40;

// A picture of kColumns columns, each its own colour, two rows high.
engine::Texture Columns() {
    engine::Texture t;
    t.Resize(kColumns, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kColumns; ++x) {
            std::uint8_t* p = &t.rgba[(y * kColumns + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 6), p[1] = static_cast<std::uint8_t>(255 - x * 6), p[2] = 128, p[3] = 255;
        }
    return t;
}

struct Placement {
    float left;   // where the picture's left edge lands, in pixels
    float scale;  // pixels per texel; negative mirrors
};

void PrintTo(const Placement& p, std::ostream* out) { *out << "left " << p.left << ", scale " << p.scale; }

class SamplingTest : public testing::TestWithParam<Placement> {};

TEST_P(SamplingTest, EveryPixelShowsTheTexelUnderItsCentre) {
    const engine::Texture texture = Columns();
    engine::FrameBuffer frame;
    frame.Resize(200, 4);
    frame.Clear({0, 0, 0, 1});
    const Placement place = GetParam();
    engine::TexturedQuad quad;
    quad.texture = &texture;
    const float width = kColumns * place.scale;
    quad.origin = {place.scale > 0 ? place.left : place.left - width, 1};
    quad.across = {width, 0};
    quad.up = {0, 2};
    engine::DrawQuad(frame, quad, engine::LightField{});

    const float span = std::abs(width);
    int checked = 0;
    // Pixels whose centre is within a hundredth of a texel edge could go either way; skip them.
    for (int x = 0; x < frame.width; ++x) {
        const float u = (x + 0.5f - place.left) / span;
        if (u < 0 || u >= 1) continue;
        const float texel = (place.scale > 0 ? u : 1 - u) * kColumns;
        if (std::abs(texel - std::round(texel)) < 0.01f) continue;
        const int column = static_cast<int>(texel);
        const std::uint8_t* px = frame.Row(1) + x * 4;
        EXPECT_EQ(px[0], column * 6) << "pixel " << x;
        EXPECT_EQ(px[1], 255 - column * 6) << "pixel " << x;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Placements, SamplingTest,
                         testing::Values(Placement{10, 1}, Placement{10.26f, 1}, Placement{10.49f, 1}, Placement{10.51f, 1},
                                         Placement{10.98f, 1}, Placement{150.3f, 1}, Placement{-7.4f, 1}, Placement{10.3f, 2},
                                         Placement{10.7f, 0.5f}, Placement{60.2f, -1}, Placement{12.1f, 1.0004f}));

}  // namespace

namespace {

// A picture of four 10x10 quarters, each its own colour; turned any way, each quarter lands where
// the turn takes it, whether u, v or neither stays the same along a row.
TEST(TurnedQuadTest, EachQuarterLandsWhereTheTurnTakesIt) {
    struct Quarter {
        float u, v;
        std::uint8_t rgb[3];
    };
    // u runs left to right, v bottom to top; texture rows run top to bottom.
    const Quarter quarters[] = {{0.25f, 0.75f, {255, 0, 0}}, {0.75f, 0.75f, {0, 255, 0}},
                                {0.25f, 0.25f, {0, 0, 255}}, {0.75f, 0.25f, {255, 255, 255}}};
    engine::Texture texture;
    texture.Resize(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const Quarter& q = quarters[(y < 10 ? 0 : 2) + (x < 10 ? 0 : 1)];
            std::uint8_t* p = &texture.rgba[(y * 20 + x) * 4];
            p[0] = q.rgb[0], p[1] = q.rgb[1], p[2] = q.rgb[2], p[3] = 255;
        }
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f, 30.0f, -135.0f}) {
        SCOPED_TRACE(degrees);
        // Rounded to a millionth, so quarter turns are exact and leave u or v the same along a row.
        const auto exact = [](float v) { return std::round(v * 1e6f) / 1e6f; };
        const float c = exact(std::cos(degrees * 3.14159265f / 180)), s = exact(std::sin(degrees * 3.14159265f / 180));
        engine::TexturedQuad quad;
        quad.texture = &texture;
        quad.across = {20 * c, 20 * s};
        quad.up = {-20 * s, 20 * c};
        quad.origin = engine::Vector2{50, 50} - (quad.across + quad.up) * 0.5f;
        engine::FrameBuffer frame;
        frame.Resize(100, 100);
        frame.Clear({0, 0, 0, 1});
        engine::DrawQuad(frame, quad, engine::LightField{});
        for (const Quarter& q : quarters) {
            const engine::Vector2 at = quad.origin + quad.across * q.u + quad.up * q.v;
            const std::uint8_t* px = frame.Row(static_cast<int>(at.y)) + static_cast<int>(at.x) * 4;
            EXPECT_THAT((std::vector<int>{px[0], px[1], px[2]}), testing::ElementsAre(q.rgb[0], q.rgb[1], q.rgb[2]))
                << "quarter at u " << q.u << ", v " << q.v;
        }
    }
}

}  // namespace
