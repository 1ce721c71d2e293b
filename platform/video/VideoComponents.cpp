/*
 * Makes VideoPlayer known to the component registry under a type name of its own, with a table
 * that pairs field names with member pointers. The headers of the audio source, renderer and image
 * bring in the full types that VideoPlayer.h only forward declares.
 */
#include "platform/video/VideoComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace engine {

void RegisterVideoComponents(ComponentRegistry& registry) {
    // The strings are separate from the C++ identifiers: renaming a member leaves the registered
    // name as it is.
    registry.Register<VideoPlayer>("VideoPlayer", FieldList<VideoPlayer>()
                                                      .Add("clip", &VideoPlayer::clip)
                                                      .Add("isLooping", &VideoPlayer::isLooping)
                                                      .Add("playOnAwake", &VideoPlayer::playOnAwake)
                                                      .Add("pixelsPerUnit", &VideoPlayer::pixelsPerUnit)
                                                      .Add("targetRenderer", &VideoPlayer::targetRenderer)
                                                      .Add("targetImage", &VideoPlayer::targetImage)
                                                      .Add("audioSource", &VideoPlayer::audioSource));
}

}  // namespace engine
