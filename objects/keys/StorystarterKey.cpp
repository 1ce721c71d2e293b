/*
 * Runs a story starter's key from pick-up to its return home. Initialize remembers the home place
 * and finds the collider that does the looking. While the key is dragged, currentKeyHole follows
 * what lies under that collider, and the drop then decides from currentKeyHole whether to open a
 * workshop or go home. The dummy picture is hidden on the press and shown again by
 * ReturnToStartPosition, so each path that ends the key's trip has to go through there.
 */
#include "objects/keys/StorystarterKey.h"

#include "core/audio/AudioManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/storystarters/Storystarter.h"
#include "objects/keys/KeySounds.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"

engine::FieldList<StorystarterKey> StorystarterKey::Fields() {
    return engine::FieldList<StorystarterKey>::Extending(MovableObject::Fields())
        .Add("storystarterName", &StorystarterKey::storystarterName)
        .Add("keyPassiv", &StorystarterKey::keyPassiv)
        .Add("keyDrag", &StorystarterKey::keyDrag)
        .Add("keyInHole", &StorystarterKey::keyInHole)
        .Add("dummyKey", &StorystarterKey::dummyKey);
}

void StorystarterKey::Initialize() {
    home_.Remember(*this);
    filter.SetLayerMask({engine::LayerMask::GetMask({"Storystarter"})});
    keyTop = GetComponentInChildren<engine::CircleCollider2D>(true);
}

void StorystarterKey::ShowSprite(const engine::SpritePtr& sprite) {
    if (thisSprite) thisSprite->sprite = sprite;
}

void StorystarterKey::BringObjectInFront() {
    MovableObject::BringObjectInFront();
    if (dummyKey) dummyKey->SetEnabled(false);
}

void StorystarterKey::OnObjectDrag(bool isDragging, DraggableObject* sender) {
    if (sender != this || !isDragging) return;
    ShowSprite(keyDrag);
    AudioManager::PlaySound(KeySounds::pickUp, nullptr);
}

engine::Collider2D* StorystarterKey::GetStorystarterCollider() {
    if (!keyTop) {
        engine::Log::Error("Key object must have top collider");
        return thisCollider.Get();
    }
    raycastResults.fill(nullptr);
    // Only the first hit is used, however many colliders overlap.
    return keyTop->OverlapCollider(filter, raycastResults) > 0 ? raycastResults.front() : nullptr;
}

void StorystarterKey::WhileDragging() {
    engine::Collider2D* found = GetStorystarterCollider();
    if (!found) {
        // Only the drag step that leaves a story starter restores the picture; later steps over
        // nothing find currentKeyHole empty and return.
        if (currentKeyHole) {
            ShowSprite(keyDrag);
            LeaveKeyHole();
        }
        return;
    }
    currentKeyHole = found->GetComponentInParent<Storystarter>();
    // A story starter that still counts this key (after a visit) or another one hears nothing new.
    if (!currentKeyHole || currentKeyHole->isKeyHovering()) return;
    AudioManager::PlaySound(KeySounds::turn, nullptr);
    currentKeyHole->KeyHovering(this);
    ShowSprite(keyInHole);
}

void StorystarterKey::LeaveKeyHole() {
    // Told before the reference is dropped, since nothing else here remembers which story starter
    // was hovered.
    if (currentKeyHole) currentKeyHole->KeyHovering(nullptr);
    currentKeyHole = nullptr;
}

// The tests run in order, so LoadScene is asked only of a story starter of the key's own kind: a
// Birdhouse key over another kind fails the second test and goes home. It returns true either way,
// as the drop is fully handled here.
bool StorystarterKey::PlacedOnHotSpot() {
    // It stays lying over its story starter while the workshop is open.
    if (currentKeyHole && currentKeyHole->type() == storystarterName && currentKeyHole->LoadScene(this)) return true;
    // A drop that opened nothing leaves no key behind: it goes home.
    LeaveKeyHole();
    ReturnToStartPosition(false);
    return true;
}

void StorystarterKey::ReturnToStartPosition(bool isClosingTool) {
    home_.GoHome(*this, keyPassiv, isClosingTool, nullptr);
    if (dummyKey) dummyKey->SetEnabled(true);
    // Cleared here too, for a return that did not pass through LeaveKeyHole.
    currentKeyHole = nullptr;
}
