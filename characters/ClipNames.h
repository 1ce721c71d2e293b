#pragma once
#include <string>

#include "core/world/WorldManager.h"

class ObjectInteraction;

// The pieces of a character's clip names, from the value names of the shared enumerations.

// How many numbered clips a pose has: jumping and dancing come in four, a mask worn standing
// front in three.
inline constexpr int kPoseVariants = 4;
inline constexpr int kMaskVariants = 3;

// pose "_" direction, such as "sit_front".
std::string PoseClip(WorldManager::CharacterInteractionTypes pose, WorldManager::InteractionDirections direction);

// What a held object adds to a clip name: "_" item for play, work and drink ("_guitar"), "_mask",
// "_balloon" or "_object" for hold and eat, "_" item "_" owner for read ("_book_midla"), nothing
// for none.
std::string HeldObjectSuffix(const ObjectInteraction& interaction);
