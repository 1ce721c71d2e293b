#pragma once
#include "core/world/SceneArea.h"
#include "objects/stage/MusicBox.h"

class DraggableObject;
class DraggablesManager;

// The stage of the first scene part, a dance floor. While the music box plays a tune every
// character in the stage's registry dances, and one that arrives there starts at once; when the
// music stops, they stand again. Nothing is saved here: the music box reports its own state.
class Stage : public SceneArea {
public:
    MusicBox::State currentMusicState = MusicBox::State::Off;

    // Called by the music box when it starts and at every change.
    void MusicChanged(MusicBox::State newState);
    // The world's notice of an object entering an area.
    void OnObjectAdded(DraggablesManager* newArea, DraggableObject* sender);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
