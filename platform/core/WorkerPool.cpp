/*
 * Splits a job into numbered parts that the caller and the workers draw from one shared counter.
 * The counters, the job number and the stop flag change only under the mutex, which is let go
 * while a part runs.
 */
#include "platform/core/WorkerPool.h"

namespace engine {

WorkerPool::WorkerPool(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobArrived_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::Run(int parts, const std::function<void(int)>& part) {
    std::unique_lock lock(mutex_);
    part_ = &part;
    parts_ = parts;
    nextPart_ = 0;
    ++job_;
    if (parts > 1) jobArrived_.notify_all();
    TakeParts(lock);
    // The caller may run out of parts while workers still run theirs; they use the caller's
    // `part`, so Run waits for the last one.
    jobDone_.wait(lock, [this] { return nextPart_ >= parts_ && partsRunning_ == 0; });
    part_ = nullptr;
}

void WorkerPool::TakeParts(std::unique_lock<std::mutex>& lock) {
    while (nextPart_ < parts_) {
        const int taken = nextPart_++;
        ++partsRunning_;
        lock.unlock();
        (*part_)(taken);
        lock.lock();
        --partsRunning_;
    }
    if (partsRunning_ == 0) jobDone_.notify_all();
}

void WorkerPool::Work() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        jobArrived_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) return;
        seen = job_;
        // A worker that wakes after the job is over finds no part and sleeps again.
        if (part_) TakeParts(lock);
    }
}

}  // namespace engine
