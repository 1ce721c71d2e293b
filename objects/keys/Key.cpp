#include "objects/keys/Key.h"

#include "core/audio/AudioManager.h"
#include "core/world/WorldManagerNames.h"
#include "objects/keys/KeySounds.h"
#include "objects/keys/Keyhole.h"
#include "platform/render/SpriteRenderer.h"

engine::FieldList<Key> Key::Fields() {
    return engine::FieldList<Key>::Extending(MovableObject::Fields())
        .Add("toolName", &Key::toolName)
        .Add("keyPassiv", &Key::keyPassiv)
        .Add("keyDrag", &Key::keyDrag)
        .Add("keyInHole", &Key::keyInHole);
}

void Key::Initialize() { home_.Remember(*this); }

void Key::ShowSprite(const engine::SpritePtr& sprite) {
    if (thisSprite) thisSprite->sprite = sprite;
}

void Key::OnObjectDrag(bool isDragging, DraggableObject* sender) {
    if (sender != this || !isDragging) return;
    ShowSprite(keyDrag);
    AudioManager::PlaySound(KeySounds::pickUp, &transform());
}

void Key::HoverOverKeyHole(bool isHovering, Keyhole* keyHole) {
    currentKeyHole_ = keyHole;
    isOverKeyHole_ = isHovering;
    if (isHovering) AudioManager::PlaySound(KeySounds::turn, &transform());
    if (isBeingDragged) ShowSprite(isHovering ? keyInHole : keyDrag);
}

bool Key::PlacedOnHotSpot() {
    // A keyhole that opened nothing (another workshop is open, or its scene is missing) must not
    // keep the key: it would lie there with nothing to send it home.
    Keyhole* keyHole = currentKeyHole_.Get();
    if (!(isOverKeyHole_ && keyHole && keyHole->OpenTool(*this))) ReturnToStartPosition(false);
    // Never on to the ground test: a key does not fall.
    return true;
}

void Key::ReturnToStartPosition(bool isClosingTool) { home_.GoHome(*this, keyPassiv, isClosingTool, &transform()); }
