#pragma once
#include "crafting/storystarters/DecoratedStorystarter.h"

// The balloon at the picnic: its base and its pooled "Decoration" pictures. A new balloon leaves
// the hands of the character holding it before it goes home.
class BalloonStart : public DecoratedStorystarter {
public:
    BalloonStart() : DecoratedStorystarter("Decoration") {}

protected:
    void ShowsNoRecord() override;
    void FreePropForNewBuild(MovableObject& prop) override;
};
