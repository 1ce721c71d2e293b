#pragma once
#include "core/world/WorldManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

// A story starter in the world: the keyhole of its story-starter key, which opens its workshop,
// and what shows in the world once it is built. The craft store finds each by its type when the
// world has loaded and tells it to show its built state. Each kind of story starter fills the
// showing in; this base shows nothing.
class Storystarter : public engine::Component {
public:
    // Set in the scene; its text also names the workshop scene.
    WorldManager::StorystarterName typeName = WorldManager::StorystarterName::Birdhouse;

    static engine::FieldList<Storystarter> Fields();

    WorldManager::StorystarterName type() const { return typeName; }

    // Shows the built state: at load time from the saved flags and records, otherwise after a
    // workshop visit, when isNewCraft says a new one was just made.
    virtual void SetSpecificStorystarter(bool /*isAtLoadTime*/, bool /*isNewCraft*/) {}
};
