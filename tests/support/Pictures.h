#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/FrameBuffer.h"

namespace test {

// How far a drawn frame is from a reference picture: the pixels whose channels differ by more
// than the tolerance, the largest difference of any channel, and where the first such pixel is.
struct PictureDifference {
    bool sameSize = false;
    long pixelsBeyond = 0;
    int largestStep = 0;
    int firstX = -1, firstY = -1;  // from the top left, as picture viewers count
    bool Within() const { return sameSize && pixelsBeyond == 0; }
    std::string Describe() const;
};

// A PNG read back as a frame; none when it cannot be read.
std::optional<engine::FrameBuffer> ReadPicture(const std::filesystem::path& file);

// How many pixels of a PNG the test holds for; none when it cannot be read.
long PixelsWhere(const std::filesystem::path& file, const std::function<bool(const engine::Color&)>& test);

PictureDifference Compare(const engine::FrameBuffer& drawn, const engine::FrameBuffer& reference, int tolerance);

// Reference pictures are taken anew, rather than compared, while TUFTKINS_WRITE_PICTURES is set:
// only after what the pictures show has changed on purpose, never to hide a drawing fault.
bool WritingReferencePictures();

// Compares the frame with the reference picture (or writes it, see above); the failure names the
// picture and says how far it is off.
::testing::AssertionResult LooksLikePicture(const engine::FrameBuffer& drawn, const std::filesystem::path& reference,
                                            int tolerance = 1);

// Where the reference pictures of the tests are kept.
std::filesystem::path ReferencePicture(const std::string& name);

}  // namespace test
