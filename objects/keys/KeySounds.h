#pragma once

// The sound events of the workshop keys. Tool keys play them attached to themselves, story-starter
// keys at the world's listening point.
namespace KeySounds {
inline constexpr const char* pickUp = "key_Pickup";
inline constexpr const char* turn = "key_Turn";
inline constexpr const char* fail = "key_Fail";
}  // namespace KeySounds
