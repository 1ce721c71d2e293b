/*
 * Checks that a pool runs each part of a job once, that Run returns only after the parts are done,
 * and that a job is shared between the caller and threads the pool keeps from one job to the next.
 * The tests read their results right after Run, without any further waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/core/WorkerPool.h"

namespace {

TEST(WorkerPoolTest, EveryPartOfEveryJobRunsOnceAndTheJobEndsWithIt) {
    engine::WorkerPool pool(4);
    EXPECT_EQ(pool.threads(), 4);
    // Part counts go from 0 to 36 and start over, so jobs 0, 37 and 74 have no parts at all and
    // must still return.
    for (int job = 0; job < 200; ++job) {
        const int parts = job % 37;
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
        pool.Run(parts, [&](int part) { runs[static_cast<std::size_t>(part)]++; });
        for (int part = 0; part < parts; ++part) ASSERT_EQ(runs[static_cast<std::size_t>(part)], 1) << "job " << job;
    }
}

TEST(WorkerPoolTest, PartsRunOnTheKeptThreadsAndTheCaller) {
    engine::WorkerPool pool(3);
    std::mutex guard;
    std::set<std::thread::id> seen, seenLater;
    // Each part waits until three are running, so all three threads must take one.
    for (std::set<std::thread::id>* into : {&seen, &seenLater}) {
        std::atomic<int> running{0};
        pool.Run(3, [&](int) {
            ++running;
            while (running < 3) std::this_thread::yield();
            const std::lock_guard lock(guard);
            into->insert(std::this_thread::get_id());
        });
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen.count(std::this_thread::get_id()));
    EXPECT_EQ(seen, seenLater) << "the same threads serve the next job";
}

TEST(WorkerPoolTest, APoolOfOneRunsEverythingOnTheCaller) {
    engine::WorkerPool pool(1);
    std::vector<std::thread::id> ran;
    // push_back takes no lock, since with one thread all five parts run on the caller.
    pool.Run(5, [&](int) { ran.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(ran, std::vector<std::thread::id>(5, std::this_thread::get_id()));
}

}  // namespace
