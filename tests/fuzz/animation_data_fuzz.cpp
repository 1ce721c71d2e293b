// The animation data readers: a skeleton file and an animator controller file.
#include <stdexcept>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/outside/OutsideInput.h"
#include "platform/render/SpriteLibrary.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = engine::ParseOutsideJson(fuzz::Text(data, size));
    if (!json.value) return 0;
    engine::SpriteLibrary sprites(std::filesystem::path(TUFTKINS_ASSET_DIR) / "sprites");
    // A refused file is a runtime_error, the readers' answer; anything else escaping is a finding.
    try {
        (void)engine::SkeletonData::Parse("fuzz", *json.value);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)engine::AnimatorController::Parse("fuzz", *json.value, sprites);
    } catch (const std::runtime_error&) {
    }
    fuzz::QuietLog();
    return 0;
}
