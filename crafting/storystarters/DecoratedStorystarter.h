#pragma once
#include "crafting/storystarters/Storystarter.h"
#include "objects/crafts/PooledParts.h"

namespace engine {
class Transform;
}

// A story starter built as a base with decorations placed freely on it (the balloon, the sand
// sculpture): the base's renderer shows the record's first sprite, and every further sprite is a
// pooled decoration at its recorded place.
class DecoratedStorystarter : public Storystarter {
public:
    // Set in the scene; its own sprite renderer shows the base.
    engine::Ref<engine::Transform> decoParentObject;

    static engine::FieldList<DecoratedStorystarter> Fields();

    void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) override;
    // The decorations shown now; each is given back to its pool before the next showing.
    const PooledParts& decorations() const { return decorations_; }

protected:
    explicit DecoratedStorystarter(const char* decorationPool) : decorations_(decorationPool) {}

    // What a kind does when it has no record to show (not built).
    virtual void ShowsNoRecord() {}

private:
    PooledParts decorations_;
};
