/*
 * Ties the field names used in scene files to the members of AudioSource. The clip and the mixer
 * group are pointers, for which the included headers supply readers that look up a name.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixerFields.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    // The strings belong to the scene format: a member can be renamed freely, but a changed string
    // no longer matches the scenes already written.
    registry.Register<AudioSource>("AudioSource", FieldList<AudioSource>()
                                                      .Add("clip", &AudioSource::clip)
                                                      .Add("loop", &AudioSource::loop)
                                                      .Add("volume", &AudioSource::volume)
                                                      .Add("playOnAwake", &AudioSource::playOnAwake)
                                                      .Add("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
                                                      .Add("spatialBlend", &AudioSource::spatialBlend)
                                                      .Add("maxDistance", &AudioSource::maxDistance));
}

}  // namespace engine
