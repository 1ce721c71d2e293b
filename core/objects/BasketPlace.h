#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class Basket;
class DraggablesManager;
class MovableObject;

// One place of a basket: holds one prop at its own origin, which travels with the basket.
class BasketPlace : public engine::Component {
public:
    engine::Ref<Basket> scriptBasket;

    bool isEmpty() const { return isEmpty_; }
    MovableObject* currentObjectHeld() const { return currentObjectHeld_.Get(); }

    // The object leaves its registry and sits at the place, keeping its own scale.
    void AddObject(MovableObject& newObject);
    // With a registry, that registry takes the object in; the place is empty after.
    void RemoveObject(DraggablesManager* draggablesHolder);
    // The basket is going away: the object is taken out where it is and runs the ground test.
    void CarrierRemoved();

protected:
    void Awake() override;

private:
    // In a bowl's basket a small character keeps its own size whatever the bowl's scale.
    void FitPlaceScale(const MovableObject& newObject);
    void Empty();

    engine::Ref<MovableObject> currentObjectHeld_;
    bool isEmpty_ = true;
};
