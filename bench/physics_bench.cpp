#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kColumns = 60;
constexpr int kRows = 30;  // 1,800 static boxes
constexpr int kTriggers = 200;
constexpr float kSpacing = 1.2f;

// Counts trigger calls, so the step delivers to a real handler.
class ContactCounter : public engine::Component {
public:
    long calls = 0;

protected:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++calls; }
};

// An engine with a physics world of 1,800 static boxes on a grid and 200 kinematic trigger
// circles spread over it.
class World {
public:
    World() : engine_("physics") {
        physics_ = engine_->AddService(std::make_unique<engine::PhysicsWorld>(*engine_));
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                engine::Object* box = engine_->CreateObject("Box");
                box->transform().SetPosition({column * kSpacing, row * kSpacing, 0});
                box->AddComponent<engine::BoxCollider2D>();
            }
        for (int i = 0; i < kTriggers; ++i) {
            engine::Object* mover = engine_->CreateObject("Mover");
            mover->AddComponent<engine::Rigidbody2D>([](auto& body) { body.bodyType = engine::Rigidbody2D::BodyType::Kinematic; });
            mover->AddComponent<engine::CircleCollider2D>([](auto& circle) {
                circle.SetRadius(0.4f);
                circle.SetIsTrigger(true);
            });
            counters_.push_back(mover->AddComponent<ContactCounter>());
            movers_.push_back(mover);
        }
        MoveTriggers(0);
        physics_->PhysicsStep(0.02f);
    }
    // Each trigger circles its own spot on the grid, so some contacts begin and end every step.
    void MoveTriggers(int step) {
        for (int i = 0; i < kTriggers; ++i) {
            const float angle = 0.15f * static_cast<float>(step) + static_cast<float>(i);
            const float x = static_cast<float>((i * 37) % kColumns) * kSpacing + std::cos(angle);
            const float y = static_cast<float>((i * 11) % kRows) * kSpacing + std::sin(angle);
            movers_[i]->transform().SetPosition({x, y, 0});
        }
    }
    engine::PhysicsWorld& physics() { return *physics_; }
    long calls() const {
        long total = 0;
        for (const ContactCounter* c : counters_) total += c->calls;
        return total;
    }

private:
    bench::BenchEngine engine_;
    engine::PhysicsWorld* physics_ = nullptr;
    std::vector<engine::Object*> movers_;
    std::vector<ContactCounter*> counters_;
};

// One physics step of the service: syncing 2,000 colliders with their transforms and the trigger
// bookkeeping and calls for 200 moving triggers.
void BM_TriggerStepWithTwoHundredMovingTriggers(benchmark::State& state) {
    World world;
    int step = 1;
    for (auto _ : state) {
        state.PauseTiming();
        world.MoveTriggers(step++);
        state.ResumeTiming();
        world.physics().PhysicsStep(0.02f);
    }
    state.counters["contacts"] = world.physics().triggerContacts().count();
    state.counters["calls/step"] = static_cast<double>(world.calls()) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_TriggerStepWithTwoHundredMovingTriggers)->Unit(benchmark::kMicrosecond);

// The same world standing still: the cost of checking 2,000 transforms and the standing pairs.
void BM_TriggerStepWithNothingMoving(benchmark::State& state) {
    World world;
    for (auto _ : state) world.physics().PhysicsStep(0.02f);
}
BENCHMARK(BM_TriggerStepWithNothingMoving)->Unit(benchmark::kMicrosecond);

// The first collider under a point among 2,000.
void BM_OverlapPointAmongTwoThousandColliders(benchmark::State& state) {
    World world;
    int i = 0;
    for (auto _ : state) {
        const engine::Vector2 point{static_cast<float>(i % kColumns) * kSpacing + 0.3f,
                                    static_cast<float>((i * 7) % kRows) * kSpacing + 0.2f};
        benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint(point));
        ++i;
    }
}
BENCHMARK(BM_OverlapPointAmongTwoThousandColliders);

// Every collider under a point among 2,000, in creation order.
void BM_OverlapPointAllAmongTwoThousandColliders(benchmark::State& state) {
    World world;
    int i = 0;
    for (auto _ : state) {
        const engine::Vector2 point{static_cast<float>(i % kColumns) * kSpacing + 0.3f,
                                    static_cast<float>((i * 7) % kRows) * kSpacing + 0.2f};
        benchmark::DoNotOptimize(engine::Physics2D::OverlapPointAll(point));
        ++i;
    }
}
BENCHMARK(BM_OverlapPointAllAmongTwoThousandColliders);

}  // namespace
