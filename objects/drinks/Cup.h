#pragma once
#include "core/objects/MovableObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}

// A cup that stands in a house or at the picnic. A full cup given to a character is drunk as soon
// as the character takes it (seated or standing); dragging the drinking character, or taking the
// cup away, ends the drink. It remembers whether it is full and the colour of its drink.
class Cup : public MovableObject {
public:
    // Set in the scene: the drink inside, whose colour is the drink's and whose opacity shows
    // whether the cup is full.
    engine::Ref<engine::SpriteRenderer> liquid;
    bool isWithLiquid = false;
    // The holder is drinking now.
    bool isDrinkedFrom = false;

    static engine::FieldList<Cup> Fields();

    // Empties a full cup; true when it was full.
    bool DrinkLiquid();
    // The holder stops drinking and shows the cup in its hands again.
    void PutGlassDown();

    void CacheCurrentState() override;
    void LoadCurrentCashedState() override;
    void Initialize() override;
    void PlaceSpeficObject() override;
    void RemoveSpecificObject() override;

protected:
    void LateUpdate() override;

private:
    engine::Routine WaitForDrinkingToFinish();
    void RestartDrinking();
};
