/*
 * Paints a 100 by 100 placeholder in a temporary frame buffer, the dark colour first, the pale
 * inside over it and the name last, then moves the pixels into a new texture.
 */
#include "platform/render/MissingSpritePicture.h"

#include "platform/render/FrameBuffer.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextPainting.h"

namespace engine {
namespace {
constexpr int kSize = 100;
constexpr int kFrame = 4;
}  // namespace

std::shared_ptr<Texture> MissingSpritePicture(const std::string& name) {
    FrameBuffer picture;
    picture.Resize(kSize, kSize);
    picture.Clear({0.25f, 0.05f, 0.3f});
    for (int y = kFrame; y < kSize - kFrame; ++y) {
        std::uint8_t* row = picture.Row(y);
        for (int x = kFrame; x < kSize - kFrame; ++x) {
            // Only the colour bytes are written; alpha stays as Clear left it.
            row[x * 4 + 0] = 250, row[x * 4 + 1] = 200, row[x * 4 + 2] = 240;
        }
    }
    TextLayoutSettings settings;
    settings.pixelSize = 14;
    settings.horizontal = HorizontalAlignment::Center;
    settings.vertical = VerticalAlignment::Middle;
    // 100 - 8 - 4 = 88 pixels a side, placed at 6, which leaves 2 pixels to the frame all round.
    settings.box = {kSize - 2 * kFrame - 4.0f, kSize - 2 * kFrame - 4.0f};
    settings.color = {0.25f, 0.05f, 0.3f};
    PaintText(picture, LayOutText(name, settings), {kFrame + 2.0f, kFrame + 2.0f});
    auto texture = std::make_shared<Texture>();
    texture->width = kSize;
    texture->height = kSize;
    texture->rgba = std::move(picture.rgba);
    ++texture->version;
    return texture;
}

}  // namespace engine
