/*
 * Records where a key lies and puts it back there on request, so Remember has to run before
 * GoHome.
 */
#include "objects/keys/KeyHome.h"

#include "core/audio/AudioManager.h"
#include "core/objects/MovableObject.h"
#include "objects/keys/KeySounds.h"
#include "platform/render/SpriteRenderer.h"

void KeyHome::Remember(const MovableObject& key) {
    parentObject_ = key.transform().parent();
    localPosition_ = key.transform().localPosition();
    if (key.thisSprite) startingLayer_ = key.thisSprite->sortingLayerName;
}

void KeyHome::GoHome(MovableObject& key, const engine::SpritePtr& keyPassiv, bool isClosingTool,
                     engine::Transform* failSoundAt) const {
    // The parent is restored first, since the remembered position is local to it; set under
    // another parent, the same numbers would mean another place.
    key.transform().SetParent(parentObject_.Get(), false);
    key.transform().SetLocalPosition(localPosition_);
    if (key.thisSprite) {
        key.thisSprite->sortingLayerName = startingLayer_;
        key.thisSprite->sprite = keyPassiv;
    }
    if (!isClosingTool) AudioManager::PlaySound(KeySounds::fail, failSoundAt);
}
