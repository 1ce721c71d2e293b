#pragma once
#include "core/objects/Basket.h"
#include "platform/math/Vector.h"

class Bowl;
class DraggablesManager;

// The basket inside a crafted bowl: it goes where the bowl goes, and tips its props out when the
// bowl leaves the world.
class BasketCarrier : public Basket {
public:
    Bowl* parentBowl() const { return parentBowl_.Get(); }
    // The bowl's local scale when the carrier was made.
    engine::Vector3 basketScale() const { return basketScale_; }

    // Every held prop is taken out where it is and runs the ground test; the registry is not used.
    void PlaceItemsOut(DraggablesManager* parentDraggablesManager);

protected:
    void Awake() override;

private:
    engine::Ref<Bowl> parentBowl_;
    engine::Vector3 basketScale_{1, 1, 1};
};
