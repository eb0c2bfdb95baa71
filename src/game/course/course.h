#pragma once
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <vector>

// The static description of one round's ground and objects. A round copies
// it into its live lists at every start, so play never alters a course.

struct MovingCloud {
    sf::Vector2f base;
    sf::Vector2f amplitude;
    float period = 1.f;
    float width = 100.f;
    sf::Vector2f position;  // x is the centre, y the top surface
    sf::Vector2f lastMove;
};

struct DashPanel {
    float x = 0, y = 0;
    float direction = 1.f;  // +1 or -1
};

struct Hazard {
    float x = 0, y = 0;
    float phase = 0;
};

struct Lift {
    float leftX = 0, rightX = 0;
    float firstLevel = 0, secondLevel = 0;
    float period = 1.f;
};

struct Jet {
    float x = 0, y = 0;
    float period = 1.f;
    float phase = 0;
};

// Crawlers walk the ground; Buzzers hover and fire at a player below.
enum class BadnikKind : int { Crawler = 0, Buzzer = 1 };

struct BadnikSpawn {
    BadnikKind kind = BadnikKind::Crawler;
    float x = 0, y = 0;
};

constexpr float kNoWater = 100000.f;
constexpr float kPitFloor = 900.f;

struct Course {
    std::vector<sf::Vector2f> groundLine;  // sorted by x
    std::vector<sf::FloatRect> platforms;  // left, top, width, height
    std::vector<MovingCloud> movingClouds;
    std::vector<DashPanel> dashPanels;
    std::vector<sf::Vector2f> springs;
    std::vector<Hazard> hazards;
    std::vector<Lift> lifts;
    std::vector<sf::Vector2f> spikes;
    sf::Vector2f goal;
    bool hasPortal = false;
    sf::Vector2f portalPosition;
    sf::Vector2f portalReturn;
    float waterLevel = kNoWater;
    std::vector<sf::Vector2f> airVents;
    std::vector<Jet> jets;
    bool autoObjects = true;
    std::vector<BadnikSpawn> badniks;
    std::vector<sf::Vector2f> gems;
};

sf::FloatRect makePlatform(float x, float y, float width, float height);
MovingCloud makeMovingCloud(sf::Vector2f base, sf::Vector2f amplitude, float period, float width);

// x of the last ground point (0 for an empty ground line).
float courseLength(const Course& course);

// Ground height at x: linear between the points around x, flat beyond the ends.
float groundHeightAt(const std::vector<sf::Vector2f>& groundLine, float x);
float groundSlopeAt(const std::vector<sf::Vector2f>& groundLine, float x);
