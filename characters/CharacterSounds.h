#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class MovableObject;
class ObjectInteraction;
class Tuftkin;

// Starts and stops the sound events of what a character does with its hands and feet: walking
// and swimming at the screen edge, playing an instrument, working with a tool, wearing a mask,
// reading a book and singing at a microphone. Every sound sounds from the character, and every
// stop or fade touches only this character's own sources. Only the character calls it.
class CharacterSounds : public engine::Component {
public:
    engine::Ref<Tuftkin> tuftkin;
    bool isPlayingWalkingSound = false;
    bool isPlayingSwimingSound = false;
    bool isPlayingInstrumentSound = false;
    // The instrument event this character started and has not stopped.
    std::string instrumentEventCurrentlyPlaying;
    bool isSingingOnMic = false;

    void PlayInstrument(bool isPlaying);
    void WorkWithTool(bool isWorking);
    void SingOnMicrophone(bool isSinging);
    void WalkTheEdge(bool isMoving, bool isSwiming);
    void HoldMask(bool isHolding);
    void ReadABook(const std::string& soundEventName, bool isReading);
    // The tool put down: the tool event this character started, if any, fades.
    void StopTool();
    // What this character reads a book with: "sing_" Name for Dolvik's books, item "_" Name for others.
    std::string BookEventName(const ObjectInteraction& book) const;

    // The swimming loop of a drag over water (and of a drop into it), which the edge walk in
    // water shares; it fades when the character leaves the water or is picked up there.
    void StartSwimming();
    void StopSwimming();

    // The character's own forms of the sound calls: every sound gets its transform.
    void Play(const std::string& eventName) const;
    void Play(const std::string& eventName, int clipIndex) const;
    void PlayRandom(const std::string& eventName) const;
    void Stop(const std::string& eventName) const;
    void FadeOut(const std::string& eventName) const;
    void FadeIn(const std::string& eventName) const;

protected:
    void Awake() override;

private:
    MovableObject* HeldObject() const;
    // The held instrument's event and clip, when the character may play it now.
    bool InstrumentEvent(std::string& eventName, int& clipIndex) const;
    void StopInstrument();
    void StartWalking();
    void StopWalking();

    // The tool event this character started and has not stopped; a second start would sound twice.
    std::string toolEventCurrentlyPlaying;
    // The instrument that singing interrupted, played again when the singing stops.
    bool isInstrumentWaitingForSong = false;
};
