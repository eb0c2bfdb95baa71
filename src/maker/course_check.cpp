/*
 * Runs the reach search on a made course with a stop test that combines a deadline and an optional
 * cancel flag. CourseCheck runs that search on a worker thread over its own copy of the course. It
 * shares a heap block of two flags and the result with the owner. Each path that frees the block
 * joins the thread first, so the worker never outlives it.
 */
#include "maker/course_check.h"

#include <chrono>
#include <system_error>

ReachResult checkMadeCourse(const Course& course, float seconds, const std::atomic<bool>* cancel) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    ReachBudget budget;
    budget.stop = [deadline, cancel] {
        // A relaxed load is enough for a stop signal; the result itself is read only after join.
        return (cancel && cancel->load(std::memory_order_relaxed)) || Clock::now() >= deadline;
    };
    return checkReach(course, course.goal, budget);
}

void CourseCheck::start(Course course, float seconds) {
    stop();
    shared_ = std::make_unique<Shared>();
    try {
        // The worker holds a raw pointer; shared_ keeps the block alive until the join in stop or
        // takeResult.
        thread_ = std::thread([shared = shared_.get(), course = std::move(course), seconds] {
            shared->result = checkMadeCourse(course, seconds, &shared->cancel);
            // The release store pairs with the acquire load in takeResult, making the result
            // visible once done reads true.
            shared->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // Thread creation can throw; resetting shared_ leaves the check idle, with running()
        // false.
        shared_.reset();  // no thread to be had: the course goes unchecked, as when time runs out
    }
}

std::optional<ReachResult> CourseCheck::stop() {
    // Without a thread there is nothing to stop or report.
    if (!thread_.joinable()) return std::nullopt;
    shared_->cancel.store(true, std::memory_order_relaxed);
    thread_.join();
    ReachResult result = shared_->result;
    shared_.reset();
    return result;
}

std::optional<ReachResult> CourseCheck::takeResult() {
    // Joins only once done is set, so this never waits on a search still under way.
    if (!thread_.joinable() || !shared_->done.load(std::memory_order_acquire)) return std::nullopt;
    thread_.join();
    ReachResult result = shared_->result;
    shared_.reset();
    return result;
}
