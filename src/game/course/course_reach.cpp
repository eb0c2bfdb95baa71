/*
 * Answers whether a player can get from x 100 to a target point, and on to the portal, by
 * simulating movement frame by frame. Walker steps a body through jumps, gravity, springs,
 * sliding, and landing on platforms, clouds or ground, and flags the target and portal whenever
 * the body comes near them. checkReach runs a best-first search over standing places. Each place
 * taken from a heap ordered by distance to the current aim is tried at several start times with
 * every key program. Each new place a run ends standing on is then queued.
 */
#include "game/course/course_reach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <unordered_set>

#include "game/course/touchables.h"

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr float kRun = 280.f;
// With this gravity a jump peaks about 104 px up after about 25 frames, and a spring launch about
// 376 px up.
constexpr float kJump = -500.f;
constexpr float kGravity = 1200.f;
constexpr float kSpring = -950.f;
constexpr float kRadius = 25.f;
// Seven simulated seconds; a run that is still not standing by then fails.
constexpr int kMaxFrames = 420;
constexpr int kWalkFrames = 4;  // about 19 px of walking between two searched places

struct Body {
    // t is the simulated time that cloud positions come from; platform and cloud hold the index
    // stood on, or -1 for none.
    float x = 0.f, y = 0.f, vy = 0.f, t = 0.f;
    bool onGround = false;
    bool onTerrain = false;
    bool sliding = false;
    bool blocked = false;
    int platform = -1;
    int cloud = -1;
};

// One way of handling the keys from a standing place: an optional jump on
// the first frame, one direction until switchFrame, another after it.
struct Program {
    bool jump = true;
    int dirBefore = 0;
    int switchFrame = 0;
    int dirAfter = 0;
    int dirAt(int frame) const { return frame < switchFrame ? dirBefore : dirAfter; }
};

// Fifteen programs: jumps left, straight up and right. Then, for each side: rising 10 or 22 frames
// before steering, steering then dropping straight, a brief back-up before going, and a plain
// walk.
std::vector<Program> makePrograms() {
    std::vector<Program> list;
    for (int d : {-1, 0, 1}) list.push_back({true, d, 0, d});
    for (int d : {-1, 1}) {
        for (int k : {10, 22}) {
            list.push_back({true, 0, k, d});  // rise first, then steer
            list.push_back({true, d, k, 0});  // steer, then drop straight
        }
        list.push_back({true, -d, 12, d});  // back up while rising, then go
        list.push_back({false, d, 0, d});   // walk
    }
    return list;
}

enum class Outcome { Stood, Failed };

class Walker {
public:
    // Reaches are stored squared to compare with squared distances; the portal counts within 57
    // px.
    Walker(const Course& course, sf::Vector2f target, float targetRadius)
        : c_(course), touchables_(course, kRadius), length_(courseLength(course)), target_(target),
          targetReach_((targetRadius + kRadius) * (targetRadius + kRadius)),
          portalReach_((32.f + kRadius) * (32.f + kRadius)) {}

    bool hitTarget = false;
    bool hitPortal = false;

    sf::Vector2f cloudAt(int i, float t) const {
        const MovingCloud& m = c_.movingClouds[static_cast<std::size_t>(i)];
        // A negative amplitude swings opposite to the same positive one.
        return m.base + m.amplitude * swing(t, m.period);
    }

    float ground(float x) const { return groundHeightAt(c_.groundLine, x); }

    // Runs a program from a standing body until it stands again.
    Outcome run(Body& b, const Program& p) {
        // A jump program stands at its first grounded, non-sliding frame. A walk stands after four
        // such unblocked frames, or at landing if it walked off an edge.
        bool wasInAir = false;
        int walked = 0;
        for (int f = 0; f < kMaxFrames; ++f) {
            if (!frame(b, p.dirAt(f), p.jump && f == 0)) return Outcome::Failed;
            if (!b.onGround || b.sliding) {
                wasInAir = wasInAir || !b.onGround;
                continue;
            }
            if (wasInAir || p.jump) return Outcome::Stood;
            if (b.blocked) return Outcome::Failed;
            if (++walked >= kWalkFrames) return Outcome::Stood;
        }
        return Outcome::Failed;
    }

private:
    // The clouds near a body mostly share their period (all of a course
    // file's do): the last sine is kept for the next cloud asking the same.
    float swing(float t, float period) const {
        if (t != swingTime_ || period != swingPeriod_) {
            swingTime_ = t;
            swingPeriod_ = period;
            swing_ = std::sin(t * 6.2832f / period);
        }
        return swing_;
    }

    // One frame of movement; false when the player falls out or touches a lift.
    bool frame(Body& b, int dir, bool jump) {
        if (jump && b.onGround) {
            b.vy = kJump;
            b.onGround = false;
        }
        const bool groundAtStart = b.onGround;
        const float before = b.t;
        b.t += kDt;
        // A rider is carried by the cloud's movement over this frame before its own movement is
        // added.
        if (b.cloud >= 0) {
            sf::Vector2f d = cloudAt(b.cloud, b.t) - cloudAt(b.cloud, before);
            b.x += d.x;
            b.y += d.y;
        }
        moveSideways(b, dir);
        // Velocity changes before position, so the first jump frame already rises 8 px at vy −480.
        b.vy += kGravity * kDt;
        b.y += b.vy * kDt;
        land(b, groundAtStart);
        slide(b);
        springs(b);
        b.x = std::clamp(b.x, kRadius, length_ - kRadius);
        touchTargets(b);
        // Below y 700 counts as falling out; the pit floors drawn at 900 lie beyond it.
        return b.y <= 700.f && !inLift(b);
    }

    void moveSideways(Body& b, int dir) {
        b.blocked = false;
        if (dir == 0) return;
        const float dx = static_cast<float>(dir) * kRun * kDt;
        const float nx = b.x + dx;
        const float probe = nx + static_cast<float>(dir) * 0.7f * kRadius;
        // The probe sits 17.5 px past the new centre. Ground there more than 14 px above the feet
        // blocks the step, so smaller rises are walked.
        if (b.y + kRadius - 14.f > ground(probe)) {
            b.blocked = true;
            return;
        }
        b.x = nx;
    }

    void land(Body& b, bool groundAtStart) {
        b.onGround = b.onTerrain = false;
        b.platform = b.cloud = -1;
        if (b.vy < 0.f) return;
        const float feet = b.y + kRadius, left = b.x - kRadius, right = b.x + kRadius;
        // Platforms are checked first, then clouds, then ground, and the first match wins; rising
        // bodies returned above never land on any of them.
        for (int i : touchables_.platforms.at({b.x, feet})) {
            const sf::FloatRect& r = c_.platforms[static_cast<std::size_t>(i)];
            if (right > r.left && r.left + r.width > left && feet >= r.top && feet <= r.top + 20.f) {
                b.y = r.top - kRadius;
                b.vy = 0.f;
                b.onGround = true;
                b.platform = i;
                return;
            }
        }
        for (int i : touchables_.clouds.at({b.x, feet})) {
            const MovingCloud& m = c_.movingClouds[static_cast<std::size_t>(i)];
            const float half = m.width / 2.f;
            // Skips clouds too far away to reach even at full sideways swing, before computing
            // their position.
            if (std::fabs(b.x - m.base.x) > std::fabs(m.amplitude.x) + half + kRadius) continue;
            const sf::Vector2f pos = cloudAt(i, b.t);
            if (right > pos.x - half && pos.x + half > left && feet >= pos.y - 4.f && feet <= pos.y + 20.f) {
                b.y = pos.y - kRadius;
                b.vy = 0.f;
                b.onGround = true;
                b.cloud = i;
                return;
            }
        }
        const float g = ground(b.x);
        // A body that started the frame grounded is snapped down onto ground up to 16 px below its
        // feet, which keeps it on down-slopes. A larger drop, such as a pit edge, starts a fall.
        if (feet >= g || (groundAtStart && g - feet < 16.f)) {
            b.y = g - kRadius;
            b.vy = 0.f;
            b.onGround = b.onTerrain = true;
        }
    }

    void slide(Body& b) {
        b.sliding = false;
        if (!b.onTerrain) return;
        const float slope = groundSlopeAt(c_.groundLine, b.x);
        // A slope steeper than 1.2 pushes the body 5 px a frame toward the slope's sign, and run()
        // does not count that frame as standing.
        if (std::fabs(slope) > 1.2f) {
            b.x += (slope > 0.f ? 300.f : -300.f) * kDt;
            b.sliding = true;
        }
    }

    void springs(Body& b) const {
        const float feet = b.y + kRadius;
        for (int i : touchables_.springs.at({b.x, feet})) {
            const sf::Vector2f& s = c_.springs[static_cast<std::size_t>(i)];
            // land() has already zeroed vy, so a body standing at spring height is launched.
            if (std::fabs(b.x - s.x) < 20.f + 0.5f * kRadius && b.vy >= 0.f && s.y - 18.f <= feet &&
                feet <= s.y + 2.f) {
                b.vy = kSpring;
                b.onGround = false;
                b.cloud = -1;
                b.sliding = false;
            }
        }
    }

    bool inLift(const Body& b) const {
        for (const Lift& l : c_.lifts) {
            float top = std::min(l.firstLevel, l.secondLevel);
            // With levels 616 and 530, any y above 515 inside the span fails, so the search never
            // goes down into a lift basin.
            if (l.leftX < b.x && b.x < l.rightX && b.y + 0.6f * kRadius > top) return true;
        }
        return false;
    }

    void touchTargets(const Body& b) {
        auto near = [&](sf::Vector2f p, float reach) {
            float dx = b.x - p.x, dy = b.y - p.y;
            return dx * dx + dy * dy < reach;
        };
        // Flags set during a run that later fails stay set for the whole search.
        if (near(target_, targetReach_)) hitTarget = true;
        if (c_.hasPortal && near(c_.portalPosition, portalReach_)) hitPortal = true;
    }

    const Course& c_;
    Touchables touchables_;
    mutable float swingTime_ = -1.f, swingPeriod_ = 0.f, swing_ = 0.f;
    float length_;
    sf::Vector2f target_;
    float targetReach_;
    float portalReach_;
};

std::uint64_t placeKey(const Body& b, const Walker& w) {
    // Kind sits in bits 60 and up, the index from bit 40, and a 16-px bucket of x + 1000 below
    // that; ground x 100 gives bucket 68. Time is not part of the key, and a rider's offset is
    // measured from its cloud, so one spot on a cloud matches at any time.
    std::uint64_t kind = 0, index = 0;
    float offset = b.x;
    if (b.platform >= 0) {
        kind = 1;
        index = static_cast<std::uint64_t>(b.platform);
    } else if (b.cloud >= 0) {
        kind = 2;
        index = static_cast<std::uint64_t>(b.cloud);
        offset = b.x - w.cloudAt(b.cloud, b.t).x;
    }
    auto bucket = static_cast<std::uint64_t>(std::max(0.f, offset + 1000.f) / 16.f);
    return (kind << 60) | (index << 40) | bucket;
}

// Start times to try from a place: moving clouds nearby make waiting matter.
// Clouds that swing alike (every cloud of a course file does) give the same
// times: each is tried once, in the order first found.
std::vector<float> startTimes(const Course& c, const Body& b) {
    // A cloud counts when it is within its swing plus half its width plus 300 sideways, and its
    // path stays between 160 above and 400 below the body. Each new period adds eight times; for
    // example, 3.2 gives now, +0.4, … +2.8.
    std::vector<float> times, periods;
    auto add = [&times](float t) {
        if (std::find(times.begin(), times.end(), t) == times.end()) times.push_back(t);
    };
    for (std::size_t i = 0; i < c.movingClouds.size(); ++i) {
        const MovingCloud& m = c.movingClouds[i];
        if (std::find(periods.begin(), periods.end(), m.period) != periods.end()) continue;
        const float reach = std::fabs(m.amplitude.x) + m.width / 2.f + 300.f;
        const float top = m.base.y - std::fabs(m.amplitude.y), bottom = m.base.y + std::fabs(m.amplitude.y);
        if (std::fabs(b.x - m.base.x) > reach || top < b.y - 160.f || bottom > b.y + 400.f) continue;
        if (b.cloud == static_cast<int>(i)) continue;  // riding it: handled by waiting on it
        periods.push_back(m.period);
        for (int k = 0; k < 8; ++k) add(b.t + m.period * static_cast<float>(k) / 8.f);
    }
    // A rider tries the seven later eighths of its own cloud's period. Now is added last if no
    // cloud already gave it.
    if (b.cloud >= 0) {
        const MovingCloud& m = c.movingClouds[static_cast<std::size_t>(b.cloud)];
        for (int k = 1; k < 8; ++k) add(b.t + m.period * static_cast<float>(k) / 8.f);
    }
    add(b.t);
    return times;
}

// Where a rider of a cloud stands at a later time.
Body waitUntil(const Body& b, float t, const Walker& w) {
    Body out = b;
    if (b.cloud >= 0) {
        sf::Vector2f d = w.cloudAt(b.cloud, t) - w.cloudAt(b.cloud, b.t);
        out.x += d.x;
        out.y += d.y;
    }
    out.t = t;
    return out;
}

}  // namespace

std::string ReachResult::describe() const {
    std::ostringstream s;
    s << "start on ground " << startOnGround << ", target reached " << reachedTarget << ", portal reached "
      << reachedPortal << ", farthest x " << farthestX << ", places searched " << nodes << ", tries " << tries;
    return s.str();
}

ReachResult checkReach(const Course& course, sf::Vector2f target, const ReachBudget& budget, float targetRadius) {
    ReachResult result;
    Walker walker(course, target, targetRadius);
    Body start;
    // The feet start at 520; startOnGround needs ground within 2 px of them and a ground height
    // under 600.
    start.x = 100.f;
    start.y = 495.f;
    const float g = walker.ground(start.x);
    result.startOnGround = g < 600.f && std::fabs(g - (start.y + kRadius)) <= 2.f;
    // A still stand lets the start settle. The search is skipped only when that fails off the
    // ground, and then only a target touched on the way counts.
    if (walker.run(start, Program{false, 0, 0, 0}) != Outcome::Stood && !start.onGround) {
        result.reachedTarget = walker.hitTarget;
        result.answer = walker.hitTarget ? ReachAnswer::Reachable : ReachAnswer::OutOfReach;
        return result;
    }

    static const std::vector<Program> programs = makePrograms();
    // Best first: the place nearest the goal, then nearest the portal.
    auto aim = [&] { return walker.hitTarget && course.hasPortal ? course.portalPosition : target; };
    sf::Vector2f aimedAt = aim();
    // Ordering by larger distance turns the standard max-heap into one that pops the place nearest
    // the aim.
    auto farther = [&aimedAt](const Body& a, const Body& b) {
        auto d2 = [&aimedAt](const Body& p) {
            return (p.x - aimedAt.x) * (p.x - aimedAt.x) + (p.y - aimedAt.y) * (p.y - aimedAt.y);
        };
        return d2(a) > d2(b);
    };
    std::unordered_set<std::uint64_t> seen{placeKey(start, walker)};
    std::vector<Body> open{start};
    bool gaveUp = false;
    // Stops once the target is reached and either the portal has been reached too or the course
    // has none.
    while (!open.empty() && !(walker.hitTarget && (walker.hitPortal || !course.hasPortal))) {
        // The budget caps the places taken from the heap, not the number of program runs.
        if (result.nodes >= budget.places) {
            gaveUp = true;
            break;
        }
        // Hitting the target moves the aim to the portal, so the heap is rebuilt with the new
        // distances.
        if (aim() != aimedAt) {
            aimedAt = aim();
            std::make_heap(open.begin(), open.end(), farther);
        }
        std::pop_heap(open.begin(), open.end(), farther);
        Body place = open.back();
        open.pop_back();
        ++result.nodes;
        result.farthestX = std::max(result.farthestX, place.x);
        for (float t : startTimes(course, place)) {
            if (budget.stop && budget.stop()) {
                gaveUp = true;
                break;
            }
            const Body from = waitUntil(place, t, walker);
            for (const Program& p : programs) {
                Body b = from;
                ++result.tries;
                if (walker.run(b, p) != Outcome::Stood) continue;
                // A key already seen is dropped, even when it is reached at another time.
                if (!seen.insert(placeKey(b, walker)).second) continue;
                open.push_back(b);
                std::push_heap(open.begin(), open.end(), farther);
            }
        }
        if (gaveUp) break;
    }
    result.reachedTarget = walker.hitTarget;
    result.reachedPortal = walker.hitPortal;
    // An exhausted heap without the target means OutOfReach; running out of budget or being
    // stopped means CouldNotTell.
    if (walker.hitTarget)
        result.answer = ReachAnswer::Reachable;
    else
        result.answer = gaveUp ? ReachAnswer::CouldNotTell : ReachAnswer::OutOfReach;
    return result;
}
