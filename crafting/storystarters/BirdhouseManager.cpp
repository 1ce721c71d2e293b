/*
 * Makes the finished birdhouse's record from the stage pictures, in list order and without the
 * unset ones, and gives it to the store, which keeps and saves it; the done sound is played
 * separately.
 */
#include "crafting/storystarters/BirdhouseManager.h"

#include "core/audio/AudioManager.h"
#include "crafting/store/CraftInfo.h"
#include "crafting/store/CraftsManager.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kDoneSound = "plantTool_ReleaseFlowerbody";
constexpr int kDoneClip = 1;
}  // namespace

void BirdhouseManager::HandOverRecord(CraftsManager& store) {
    std::vector<const engine::Image*> images;
    for (const engine::Ref<engine::Image>& image : stagePartImages)
        if (image) images.push_back(image.Get());
    store.ChangeBirdhouse(std::make_shared<CraftInfo>(images));
}

// With no object: the workshop's scene unloads right after.
void BirdhouseManager::PlayDoneSound() { AudioManager::PlaySound(kDoneSound, kDoneClip, nullptr); }
