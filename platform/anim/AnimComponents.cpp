/*
 * Makes the two animation components known to the registry by name, each with the list of members
 * that scene data may fill.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/AnimationAssets.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
    // The quoted names are the keys used in scene data, so they must stay as they are when a
    // member is renamed. The controller is given as a data file's name, and its FieldReader needs
    // the AnimationAssets service to exist by then.
    registry.Register<Animator>("Animator", FieldList<Animator>()
                                                .Add("controller", &Animator::controller)
                                                .Add("speed", &Animator::speed)
                                                .Add("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable));
    // The skeleton is looked up by name in the same way as the controller.
    registry.Register<SkeletonPlayer>("SkeletonPlayer", FieldList<SkeletonPlayer>()
                                                            .Add("skeleton", &SkeletonPlayer::skeleton)
                                                            .Add("sortingLayerName", &SkeletonPlayer::sortingLayerName)
                                                            .Add("sortingOrder", &SkeletonPlayer::sortingOrder)
                                                            .Add("startingClip", &SkeletonPlayer::startingClip)
                                                            .Add("startingLoop", &SkeletonPlayer::startingLoop));
}

}  // namespace engine
