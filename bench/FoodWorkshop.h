#pragma once
#include <stdexcept>

#include "core/world/WorldManager.h"
#include "objects/keys/Key.h"
#include "objects/keys/Keyhole.h"
#include "platform/app/Engine.h"

namespace bench {

// The world's food keyhole and key, by which the benchmarks open the food workshop.
inline Keyhole& FoodKeyhole(engine::Engine& engine) {
    for (Keyhole* keyhole : engine.FindObjectsOfType<Keyhole>())
        if (keyhole->tool() == WorldManager::ToolName::Food) return *keyhole;
    throw std::runtime_error("the world has no food keyhole");
}

inline Key& FoodKey(engine::Engine& engine) {
    for (Key* key : engine.FindObjectsOfType<Key>())
        if (key->tool() == WorldManager::ToolName::Food) return *key;
    throw std::runtime_error("the world has no food key");
}

}  // namespace bench
