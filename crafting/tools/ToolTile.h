#pragma once
#include <string>
#include <vector>

#include "crafting/store/CraftInfo.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class ToolManager;

// One tile of a tool workshop's start page: the picture of one craft of the kind, drawn again
// from its record, with a delete button. The tiles of a page are chained, so a removal can move
// every later craft one tile towards the front.
class ToolTile : public engine::Component {
public:
    // Shown while the tile holds a craft; holds the delete button.
    engine::Ref<engine::Object> stageImage;
    // One image per fixed part, in the order of the record's sprite names.
    std::vector<engine::Ref<engine::Image>> baseParts;

    // Also registers the named action "DeleteCraftImage" that the delete button binds to.
    static engine::FieldList<ToolTile> Fields();

    // Once, when the page makes the tile.
    virtual void Initialize() {}
    // Shows the record. A damaged record shows what it can: a missing name or a sprite the store
    // does not know leaves that image off.
    virtual void SetupCraftImage(const CraftInfoPtr& record);
    void Deactivate();
    void SetNextTile(ToolTile* next) { nextTile_ = next; }
    ToolTile* nextTile() const { return nextTile_.Get(); }
    const CraftInfoPtr& GetCraftData() const { return craftData; }
    bool isEmpty() const { return isEmpty_; }
    // The delete button: the controller removes this tile's craft.
    void DeleteCraftImage();

protected:
    void Awake() override;

    // The kind's sprite of that name at its native size on the image; the image is off when the
    // store does not know the name.
    void ShowPart(engine::Image& image, const std::string& spriteName);
    // Sprite names that the fixed parts show; the rest are the kind's own.
    std::size_t FixedPartCount() const { return baseParts.size(); }

    ToolManager* scriptToolManager = nullptr;
    CraftInfoPtr craftData;

private:
    ToolManager* controller();
    engine::SpritePtr PartSprite(const std::string& spriteName);

    bool isEmpty_ = true;
    engine::Ref<ToolTile> nextTile_;
};
