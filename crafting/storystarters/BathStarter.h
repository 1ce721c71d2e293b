#pragma once
#include <array>

#include "crafting/storystarters/Storystarter.h"
#include "platform/physics/ContactFilter2D.h"

namespace engine {
class Collider2D;
class Object;
class PolygonCollider2D;
}  // namespace engine

class TuftkinHotSpot;

// The bath: once built, its ground area takes the water's outline and becomes a bath area, its
// front and back show and its place takes bathers. The very first time in a saved world, what
// stood on the old ground tests its standing again.
class BathStarter : public Storystarter {
public:
    static constexpr int maxNumberOfHits = 100;

    // Set in the scene.
    engine::Ref<TuftkinHotSpot> bathHotSpot;
    engine::Ref<engine::Object> bathFront;
    engine::Ref<engine::Object> bathBack;
    engine::Ref<engine::PolygonCollider2D> bathWater;
    engine::Ref<engine::PolygonCollider2D> bathGroundArea;

    static engine::FieldList<BathStarter> Fields();

    void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) override;
    bool isBathMadeFirstTime() const { return isBathMadeFirstTime_; }

protected:
    void OnEnable() override;

private:
    // Every object and place on the ground area tests its standing again.
    void FallTroughPreviousArea();
    int GetOverlapingColliders();
    void TurnGroundIntoBathArea();
    void RememberMadeFirstTime();

    std::array<engine::Collider2D*, maxNumberOfHits> results{};
    engine::ContactFilter2D contactFilter;
    bool isBathMadeFirstTime_ = false;
};
