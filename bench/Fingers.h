#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"

namespace bench {

// Touch fingers numbered from 1, fed through the driver's queue as the window feeds them.
class Fingers {
public:
    explicit Fingers(engine::Engine& engine) : engine_(engine) {}

    void Add(engine::Vector2 screen) { at_.push_back(screen); }
    void PressAll() {
        for (std::size_t i = 0; i < at_.size(); ++i) Queue(engine::FingerEvent::Kind::Down, i);
    }
    // Every finger moves sideways by `pixels`.
    void SlideAll(float pixels) { MoveAll({pixels, 0}); }
    // Every finger moves up by `pixels`.
    void LiftAll(float pixels) { MoveAll({0, pixels}); }

private:
    void MoveAll(engine::Vector2 by) {
        for (std::size_t i = 0; i < at_.size(); ++i) {
            at_[i].x += by.x;
            at_[i].y += by.y;
            Queue(engine::FingerEvent::Kind::Move, i);
        }
    }
    void Queue(engine::FingerEvent::Kind kind, std::size_t finger) {
        engine::QueueFingerEvent(engine_, {kind, static_cast<engine::FingerId>(finger + 1), at_[finger]});
    }

    engine::Engine& engine_;
    std::vector<engine::Vector2> at_;
};

// Runs `move` once per iteration with a sideways step that alternates in sign, so the fingers
// sway on the spot however long the benchmark runs.
template <class Move>
void SwayEveryIteration(benchmark::State& state, Move move) {
    float step = 4;
    for (auto _ : state) {
        move(step);
        step = -step;
    }
}

}  // namespace bench
