#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

class BasketPlace;
class MovableObject;

// A container with a fixed row of places that props are dropped into; it is found by its
// object's name, which is unique. The holding is not saved here: each carried prop saves the
// basket's name and goes back in when it loads.
class Basket : public engine::Component {
public:
    // Every place below the basket, in scene order; they fill in that order.
    std::vector<engine::Ref<BasketPlace>> basketPlaces;
    // Set on a crafted bowl's carrier only.
    bool isMovable = false;

    static engine::FieldList<Basket> Fields();

    // True when a place holds the object now: the one it has, else the first empty one; false
    // when every place is taken.
    bool PlaceInBasket(MovableObject& objectToHold);
    // Empties the place holding the object; false when none does.
    bool RemoveFromBasket(MovableObject& objectToTake);

protected:
    void Awake() override;

private:
    BasketPlace* PlaceHolding(const MovableObject& object) const;
};
