#pragma once
#include <string>

#include "core/world/WorkshopScene.h"
#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

class Key;

// The keyhole of one tool kind, beside that kind's spawn row. Its trigger hears the keys of its
// kind come and go; the key dropped in it opens the kind's workshop over the paused world, and
// the workshop closes through it, which sends the key home.
class Keyhole : public engine::Component {
public:
    WorldManager::ToolName toolName = WorldManager::ToolName::Plant;

    static engine::FieldList<Keyhole> Fields();

    WorldManager::ToolName tool() const { return toolName; }
    // The kind's workshop scene: the kind's name followed by "Tool".
    std::string WorkshopSceneName() const;

    // True when the workshop started to load; false while another is open or loading, or when
    // its scene is missing.
    bool OpenTool(Key& toolKey);
    // Unloads the workshop, resumes the world and sends the key home silently; does nothing when
    // this keyhole has opened nothing.
    void CloseTool();

    Key* currentKey() const { return currentKey_.Get(); }
    bool IsWorkshopOpen() const { return workshop.IsOpen(); }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    // The key of this kind that collider belongs to; none for anything else.
    Key* KeyOfMyKind(const engine::Collider2D& other) const;

    WorkshopScene workshop;
    engine::Ref<Key> currentKey_;
};
