#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "game/course/course_reach.h"

// The play-through check of a course someone made (in the maker, or a
// mod's course file): is its goal within reach? A course file may hold two
// thousand pieces in any arrangement, so the search has a budget, and past
// it the answer is "couldn't tell".

// Seconds a check may take, on top of the search's own limit on places:
// zelktool answers within two seconds; in the game the check runs beside a
// round already under way and may take longer.
constexpr float kCourseCheckSeconds = 1.5f;
constexpr float kPlayCheckSeconds = 4.f;

// The check here and now; `cancel`, when given, stops it early.
ReachResult checkMadeCourse(const Course& course, float seconds = kCourseCheckSeconds,
                            const std::atomic<bool>* cancel = nullptr);

// The same check on a thread of its own, on its own copy of the course, so
// that no frame waits for it. Stopping it (destroying it too) raises a flag
// the search looks at between tries, and waits only for that: a moment.
class CourseCheck {
public:
    CourseCheck() = default;
    CourseCheck(const CourseCheck&) = delete;
    CourseCheck& operator=(const CourseCheck&) = delete;
    ~CourseCheck() { stop(); }

    // Stops a check under way first.
    void start(Course course, float seconds = kPlayCheckSeconds);
    // Returns what the search had found when it stopped (its answer
    // "couldn't tell" when cut short), for nothing else but to be looked at.
    std::optional<ReachResult> stop();
    bool running() const { return thread_.joinable(); }
    // The result once the search has ended, given once; the check is then idle.
    std::optional<ReachResult> takeResult();

private:
    struct Shared {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        ReachResult result;
    };
    std::unique_ptr<Shared> shared_;
    std::thread thread_;
};
