#pragma once
#include <string>

// A workshop scene over the world. Opening loads it additively while the world pauses (so every
// object stores), the world's buttons go inert and the sound turns over from music and effects to
// the workshop's own group, each level over one second; closing reverses all of it.
// One workshop at a time: the session's workshop flag is set as the load starts and cleared at the
// close, so neither a second opener nor the back key leaves or reopens anything meanwhile.
class WorkshopScene {
public:
    // False, with nothing paused, muted or flagged, while a workshop is open or loading, and when
    // no scene of that name exists (an error naming it).
    bool Open(const std::string& sceneName);
    // Unloads the scene this opened and resumes the world; false, doing nothing, when none is open.
    bool Close();
    // A world loaded again under its open workshop (a story video unloads the world meanwhile)
    // takes that workshop back, so closing it works as before; false when it is not loaded.
    bool Adopt(const std::string& sceneName);
    // Pauses the world, makes its buttons inert and turns the sound over to the workshop's group.
    static void TakeOverWorld();

    bool IsOpen() const { return !openScene.empty(); }
    const std::string& openSceneName() const { return openScene; }

private:
    std::string openScene;
};
