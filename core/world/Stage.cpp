/*
 * Keeps the characters on the stage in step with the music box: a change of music reaches those
 * already in the registry, and the stored state decides for those who arrive later.
 */
#include "core/world/Stage.h"

#include "characters/Tuftkin.h"
#include "core/world/DraggablesManager.h"
#include "core/world/WorldManager.h"

void Stage::OnEnable() {
    WorldManager::addedObjectToArea.Subscribe(
        this, [this](DraggablesManager* newArea, DraggableObject* sender) { OnObjectAdded(newArea, sender); });
}

void Stage::OnDisable() { WorldManager::addedObjectToArea.Unsubscribe(this); }

void Stage::MusicChanged(MusicBox::State newState) {
    const bool isMusicPlaying = newState != MusicBox::State::Off;
    if (DraggablesManager* registry = dragablesHolder())
        for (Tuftkin* character : registry->GetTuftkins()) character->Dance(isMusicPlaying);
    currentMusicState = newState;
}

void Stage::OnObjectAdded(DraggablesManager* newArea, DraggableObject* sender) {
    // The null test on newArea matters: a stage that has no registry itself would otherwise match
    // a null area.
    if (currentMusicState == MusicBox::State::Off || !sender || !newArea || newArea != dragablesHolder()) return;
    if (sender->objectType != WorldManager::StandingObjects::Tufkin) return;
    if (auto* character = dynamic_cast<Tuftkin*>(sender)) character->Dance(true);
}
