#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/objects/MovableObject.h"
#include "crafting/store/CraftInfo.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class CraftSpawnPoint;

// A thing made in a workshop (food, plant, mask, lamp, bowl, instrument, a small character), or
// house food. Copies of one template share one save file; the craft number in every key tells
// them apart. A new craft stands at a spawn point of its kind, with its star, until it is first
// dragged; every later load puts it back where it was saved, joining that location's registry
// with the area's notice. Handed back into a character's hands at load, it leaves its collider to
// the house rule.
class CraftedObject : public MovableObject {
public:
    CraftedObject();

    // The craft number: the record's position in the store's list of its kind; 0 for house food.
    int craftID = 0;
    // Set in the scene: the sparkle shown while a new craft waits at its spawn point.
    engine::Ref<engine::Object> magicStarAnimator;
    // The point it was placed at as a new craft, or that it stood on at load, until it leaves it.
    engine::Ref<CraftSpawnPoint> parentSpawnPoint;

    static engine::FieldList<CraftedObject> Fields();

    const CraftInfoPtr& thisCraft() const { return thisCraft_; }
    void SetThisCraft(CraftInfoPtr craft) { thisCraft_ = std::move(craft); }

    // Unless loading, the object caches, so its keys are written anew under the new number.
    void SetCraftID(int newID, bool isLoadingTime) override;
    int GetCraftID() override { return craftID; }
    // Writes the keys of where it is now only: what it cached in another place is dropped, so a
    // rebuilt object file holds exactly the keys of each craft's state.
    void CacheCurrentState() override;
    // Its own first drag lets its spawn point go.
    void OnObjectDrag(bool isDragging, DraggableObject* sender) override;
    // Before the store returns it to its pool: its parts go back, the star goes off, the spawn
    // point lets it go, and it leaves the hands, the basket or the registry it is in.
    void RemoveFromTheWorld() override;

    // The last steps of every set-up: the record and the point are kept; with a point, the
    // point's registry takes the object in, the star comes on and the object caches. Without one
    // (world load) it stays where its saved state put it.
    void TakeCraft(CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint);
    // A copy from the pool made a new craft: the template's colours, alpha, scale and layer, no
    // running tween, nothing left of an earlier sinking, the star off; a kind adds its own.
    virtual void LookAsTemplate();
    void ToggleStar(bool isOn);
    // Held, carried, or resting under a location's registry.
    bool HasAPlaceInTheWorld() const;

protected:
    void Awake() override;
    std::string SaveKeyPrefix() const override { return name() + std::to_string(craftID); }
    // What a kind does when its number changes, before it caches (a bowl names its carrier).
    virtual void CraftNumberChanged(bool /*isLoadingTime*/) {}
    // The kind's own first step of leaving the world (pooled parts back, a bowl tips out).
    virtual void LeaveWithOwnParts() {}
    // Out of the hands when held, out of the basket when carried, and out of the registry.
    void LeaveWhereItIs();
    void LeaveSpawnPoint();

private:
    CraftInfoPtr thisCraft_;
    // The template's look, taken when the copy is first enabled.
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> templateColours;
    engine::Vector3 templateScale{1, 1, 1};
    float templateRotation = 0;
    std::string templateLayer;
};
