#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/storage/SaveSettings.h"

// The one-stage save of saved objects that do not stand (fruit trees, the music box, food refill
// points, seed holes): CacheState writes the whole state straight into the in-memory copy of
// fileName, and the pause, exit and application-pause triggers store that copy.
class SaveBehaviour : public engine::Component {
public:
    engine::SaveSettings cacheFile;
    bool isStateCached = false;
    std::string fileName;

    // Writes every key of the object into the in-memory copy of fileName: the store replaces the
    // device file, so a key left out is lost.
    virtual void CacheCurrentState() = 0;

    void CacheState();
    void SaveState();

protected:
    // Sets cacheFile and fileName (the object's name); a subclass runs it first, then may rename.
    void Awake() override;
    // A subclass that overrides these calls them too: they keep the triggers.
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};
