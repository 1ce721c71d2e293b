/*
 * Turns a character's pose, direction and held prop into sound events, which it starts and fades
 * through AudioManager with the character's own transform. Walking, swimming, instrument and tool
 * sounds leave a flag or an event name behind while they run, so repeated calls do not start them
 * twice. Singing comes before the instrument: it fades it, blocks PlayInstrument and lets it start
 * again after the song. Mask and book sounds keep no such state and begin afresh at each call that
 * allows them.
 */
#include "characters/CharacterSounds.h"

#include "characters/Tuftkin.h"
#include "core/audio/AudioManager.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/WorldManagerNames.h"
#include "objects/crafts/Instrument.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Interaction = WorldManager::ObjectInteractionTypes;
using Item = WorldManager::Items;

constexpr const char* kWalk = "walk";
constexpr const char* kSwim = "swim";

// These share one event per item and pick a clip by the instrument's own index; other instruments
// have an event per character instead.
bool IsCraftedInstrument(Item item) { return item == Item::horns || item == Item::strings || item == Item::rattles; }

// The tools whose work the character's own clips and the tool itself sound.
bool IsSilentTool(Item item) { return item == Item::extinguisher || item == Item::spade || item == Item::watercan; }
}  // namespace

void CharacterSounds::Awake() { tuftkin = GetComponent<Tuftkin>(); }

MovableObject* CharacterSounds::HeldObject() const {
    // The flag decides, not the reference: a prop still referenced while isHoldingAnObject is
    // false counts as empty hands.
    return tuftkin && tuftkin->isHoldingAnObject ? tuftkin->currentObjectBeingHeld.Get() : nullptr;
}

void CharacterSounds::Play(const std::string& eventName) const { AudioManager::PlaySound(eventName, &transform()); }

void CharacterSounds::Play(const std::string& eventName, int clipIndex) const {
    AudioManager::PlaySound(eventName, clipIndex, &transform());
}

void CharacterSounds::PlayRandom(const std::string& eventName) const {
    AudioManager::PlayRandomSound(eventName, &transform());
}

void CharacterSounds::Stop(const std::string& eventName) const { AudioManager::StopSound(eventName, transform()); }

void CharacterSounds::FadeOut(const std::string& eventName) const {
    AudioManager::FadeOutEventSound(eventName, transform());
}

void CharacterSounds::FadeIn(const std::string& eventName) const { AudioManager::FadeInEventSound(eventName, transform()); }

// Writes the two outputs only when it returns true, so a caller must not use them after false.
bool CharacterSounds::InstrumentEvent(std::string& eventName, int& clipIndex) const {
    const MovableObject* held = HeldObject();
    const ObjectInteraction* interaction = held ? held->scriptObjectInteraction.Get() : nullptr;
    if (!interaction || interaction->type() != Interaction::play) return false;
    // HeldObject gives null without a character, so a prop found above means tuftkin is set here.
    const Pose pose = tuftkin->characterInteraction;
    if (tuftkin->interactionDirection == Direction::back || pose == Pose::lie || pose == Pose::jump ||
        pose == Pose::swim || pose == Pose::bath)
        return false;
    const std::string item = engine::EnumString(interaction->item());
    // Held horns give "play_horns" with the clip from GetSoundIndex, while a guitar held by Lumsa
    // gives "guitar_Lumsa" with clip 0.
    if (IsCraftedInstrument(interaction->item())) {
        eventName = engine::EnumString(interaction->type()) + "_" + item;
        const auto* instrument = dynamic_cast<const Instrument*>(held);
        // A crafted item whose object is not an Instrument falls back to the first clip.
        clipIndex = instrument ? instrument->GetSoundIndex() : 0;
    } else {
        eventName = item + "_" + tuftkin->NameText();
        clipIndex = 0;
    }
    return true;
}

void CharacterSounds::PlayInstrument(bool isPlaying) {
    // Calls made during a song are dropped, not queued; SingOnMicrophone asks again when the song
    // ends.
    if (isSingingOnMic || !tuftkin) return;
    std::string eventName;
    int clipIndex = 0;
    if (!isPlaying || !InstrumentEvent(eventName, clipIndex)) {
        StopInstrument();
        return;
    }
    // The same event plays on undisturbed, so the character may call this over and over without
    // layering the sound.
    if (eventName == instrumentEventCurrentlyPlaying) return;
    Play(eventName, clipIndex);
    instrumentEventCurrentlyPlaying = eventName;
    isPlayingInstrumentSound = true;
}

void CharacterSounds::StopInstrument() {
    if (!isPlayingInstrumentSound) return;
    isPlayingInstrumentSound = false;
    // The name is needed for the fade, so it is cleared only afterwards.
    FadeOut(instrumentEventCurrentlyPlaying);
    instrumentEventCurrentlyPlaying.clear();
}

// The tool sounds exactly while the character stands facing front, whatever the tool is doing:
// each call starts or fades it at most once.
void CharacterSounds::WorkWithTool(bool /*isWorking*/) {
    if (!tuftkin) return;
    const MovableObject* held = HeldObject();
    const ObjectInteraction* interaction = held ? held->scriptObjectInteraction.Get() : nullptr;
    const bool isTool = interaction && interaction->type() == Interaction::work && !IsSilentTool(interaction->item());
    const std::string eventName = isTool ? engine::EnumString(interaction->item()) : "";
    const bool sounds = isTool && tuftkin->characterInteraction == Pose::stand &&
                        tuftkin->interactionDirection == Direction::front;
    // When one tool replaces another the names differ, so the old event fades and its name is
    // cleared. That lets the next check start the new tool within the same call. A tool already
    // sounding under the same name passes both checks untouched.
    if (!sounds || toolEventCurrentlyPlaying != eventName) StopTool();
    if (sounds && toolEventCurrentlyPlaying.empty()) {
        Play(eventName);
        toolEventCurrentlyPlaying = eventName;
    }
}

void CharacterSounds::StopTool() {
    if (toolEventCurrentlyPlaying.empty()) return;
    FadeOut(toolEventCurrentlyPlaying);
    toolEventCurrentlyPlaying.clear();
}

std::string CharacterSounds::BookEventName(const ObjectInteraction& book) const {
    const std::string name = tuftkin ? tuftkin->NameText() : std::string();
    if (book.owner() == WorldManager::ItemOwners::dolvik) return "sing_" + name;
    return engine::EnumString(book.item()) + "_" + name;
}

void CharacterSounds::SingOnMicrophone(bool isSinging) {
    // A repeated start must stop here: the instrument is already quiet by then, so saving its flag
    // a second time would lose the restart after the song.
    if (isSinging == isSingingOnMic) return;
    const std::string song = "singMic_" + name();
    if (isSinging) {
        // The instrument is quiet while the character sings, and plays again after.
        isInstrumentWaitingForSong = isPlayingInstrumentSound;
        // StopInstrument clears the flag saved on the line above, so it has to come second.
        StopInstrument();
        isSingingOnMic = true;
        Play(song);
        return;
    }
    // Cleared before PlayInstrument below, which returns at once while this is set.
    isSingingOnMic = false;
    FadeOut(song);
    if (!isInstrumentWaitingForSong) return;
    isInstrumentWaitingForSong = false;
    // The prop or the pose may have changed during the song, so PlayInstrument decides anew. The
    // fade-in follows only if it really started something.
    PlayInstrument(true);
    if (isPlayingInstrumentSound) FadeIn(instrumentEventCurrentlyPlaying);
}

void CharacterSounds::StartSwimming() {
    if (isPlayingSwimingSound) return;
    Play(kSwim);
    isPlayingSwimingSound = true;
}

// Fades without looking at the flag, unlike StopWalking; WalkTheEdge checks the flag before it
// calls this.
void CharacterSounds::StopSwimming() {
    FadeOut(kSwim);
    isPlayingSwimingSound = false;
}

void CharacterSounds::StartWalking() {
    if (isPlayingWalkingSound) return;
    Play(kWalk);
    isPlayingWalkingSound = true;
}

void CharacterSounds::StopWalking() {
    if (!isPlayingWalkingSound) return;
    FadeOut(kWalk);
    isPlayingWalkingSound = false;
}

// At most one of the two loops runs. Stopping on land leaves a swim alone: the character may
// still be over the water it swam in.
void CharacterSounds::WalkTheEdge(bool isMoving, bool isSwiming) {
    // A character walking from land into water goes from (true, false) to (true, true): the swim
    // starts and the walk fades in one call. Both starts check their flags, so further calls in
    // the same state change nothing.
    if (isMoving && isSwiming) {
        StartSwimming();
        StopWalking();
    } else if (isMoving) {
        StartWalking();
        if (isPlayingSwimingSound) StopSwimming();
    } else if (isSwiming) {
        if (isPlayingSwimingSound) StopSwimming();
    } else {
        StopWalking();
    }
}

void CharacterSounds::HoldMask(bool isHolding) {
    if (!tuftkin) return;
    const std::string eventName = "giveMask_" + tuftkin->NameText();
    // The mask sounds only for a character standing on the ground, facing front and out of the
    // hand. Every other state, and taking the mask off, falls through to the fade.
    if (isHolding && tuftkin->IsStandingOnGround() && !tuftkin->IsBeingDragged() &&
        tuftkin->characterInteraction == Pose::stand && tuftkin->interactionDirection == Direction::front) {
        // Cutting the previous clip first keeps a second call from sounding over it.
        Stop(eventName);
        PlayRandom(eventName);
        return;
    }
    FadeOut(eventName);
}

void CharacterSounds::ReadABook(const std::string& soundEventName, bool isReading) {
    if (!tuftkin) return;
    const Pose pose = tuftkin->characterInteraction;
    // Sitting and lying allow reading in any direction; standing allows it unless the back is
    // turned. A character that swims or jumps gets the fade below.
    const bool canRead = pose == Pose::sit || pose == Pose::lie ||
                         (pose == Pose::stand && tuftkin->interactionDirection != Direction::back);
    if (isReading && canRead) {
        Stop(soundEventName);
        PlayRandom(soundEventName);
        return;
    }
    FadeOut(soundEventName);
}
