#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads kept from job to job, so a frame does not pay for starting them. A job is split into
// parts that the threads and the caller take one at a time; between jobs the threads sleep.
class WorkerPool {
public:
    // `threads` counts the caller: a pool of 1 runs every part on the caller's thread.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    // Runs part(0) to part(parts - 1), each once, and returns when all are done. Parts must not
    // depend on each other's order.
    void Run(int parts, const std::function<void(int)>& part);

private:
    void Work();
    // Takes parts of the current job until none is left.
    void TakeParts(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable jobArrived_, jobDone_;
    const std::function<void(int)>* part_ = nullptr;
    int parts_ = 0, nextPart_ = 0, partsRunning_ = 0;
    std::uint64_t job_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
