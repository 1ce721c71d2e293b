/*
 * Reads PNG files into frames and compares drawn frames with them, pixel by pixel.
 * LooksLikePicture is the entry point for tests: it either writes the drawn frame as the new
 * reference, or loads the reference with ReadPicture, passes both to Compare and turns the result
 * into a test message. PixelsWhere uses the same reader to count pixels that meet a condition.
 */
#include "tests/support/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace test {

std::string PictureDifference::Describe() const {
    if (!sameSize) return "the sizes differ";
    return std::to_string(pixelsBeyond) + " pixels are off, by up to " + std::to_string(largestStep) +
           " steps; the first at (" + std::to_string(firstX) + ", " + std::to_string(firstY) + ") from the top left";
}

std::optional<engine::FrameBuffer> ReadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    // On a little-endian machine this packed format lies in memory as the bytes R, G, B, A, the
    // order the frame buffer uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    engine::FrameBuffer picture;
    picture.Resize(rgba->w, rgba->h);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the frame
    // buffer's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return picture;
}

long PixelsWhere(const std::filesystem::path& file, const std::function<bool(const engine::Color&)>& test) {
    const auto picture = ReadPicture(file);
    if (!picture) return 0;
    long count = 0;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) count += test(picture->At(x, y));
    return count;
}

PictureDifference Compare(const engine::FrameBuffer& drawn, const engine::FrameBuffer& reference, int tolerance) {
    PictureDifference difference;
    difference.sameSize = drawn.width == reference.width && drawn.height == reference.height;
    if (!difference.sameSize) return difference;
    for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
        int step = 0;
        // A pixel's step is its largest channel difference, not the sum: differences of 1, 3, 0
        // and 0 give 3.
        for (std::size_t c = 0; c < 4; ++c) step = std::max(step, std::abs(drawn.rgba[i + c] - reference.rgba[i + c]));
        difference.largestStep = std::max(difference.largestStep, step);
        // Small differences still count in largestStep. With a tolerance of 1, a pixel off by 1
        // raises largestStep but not pixelsBeyond.
        if (step <= tolerance) continue;
        if (difference.pixelsBeyond++ == 0) {
            // Rows follow one another from the top, so in a frame 10 wide pixel 23 is at x 3, y 2.
            const auto pixel = static_cast<int>(i / 4);
            difference.firstX = pixel % drawn.width, difference.firstY = pixel / drawn.width;
        }
    }
    return difference;
}

bool WritingReferencePictures() {
    const char* set = std::getenv("TUFTKINS_WRITE_PICTURES");
    // A variable that is set but empty counts as not set.
    return set && *set;
}

::testing::AssertionResult LooksLikePicture(const engine::FrameBuffer& drawn, const std::filesystem::path& reference,
                                            int tolerance) {
    // In this mode the comparison is skipped, so the test passes whenever the file can be written.
    if (WritingReferencePictures()) {
        std::filesystem::create_directories(reference.parent_path());
        if (!drawn.WritePng(reference)) return ::testing::AssertionFailure() << "could not write " << reference;
        return ::testing::AssertionSuccess() << "wrote " << reference;
    }
    const auto picture = ReadPicture(reference);
    if (!picture) return ::testing::AssertionFailure() << "no reference picture " << reference;
    const PictureDifference difference = Compare(drawn, *picture, tolerance);
    if (difference.Within()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << reference.filename() << ": " << difference.Describe();
}

std::filesystem::path ReferencePicture(const std::string& name) {
    return std::filesystem::path(TUFTKINS_TEST_DIR) / "pictures" / (name + ".png");
}

}  // namespace test
