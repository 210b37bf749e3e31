#pragma once
// A seeded monkey over the real scene: random taps, drags and wheel steps on whatever is visible
// and takes pointer input, key presses and typed text, now and then a pause or a wait, each with
// the frames it needs. After every event it checks what must always hold of the player's data;
// at the first broken rule it prints the seed, the event number and the last twenty events.
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"

namespace platform {
class GameObject;
class PointerInput;
}  // namespace platform

namespace app {

class GameHost;
class HeadlessRunner;

class Monkey {
public:
    static constexpr size_t EventsShown = 20;

    Monkey(GameHost& host, HeadlessRunner& runner, uint64_t seed);

    // Runs up to `events` events; false at the first broken rule, after writing the report to err.
    bool Run(int64_t events, std::ostream& err);

private:
    std::string NextEvent();
    std::string Tap();
    std::string Drag();
    std::string Wheel();
    std::string Key();
    std::string Text();
    std::string Wait();

    // Objects with a pointer handler that are active, enabled and hit at their centre.
    std::vector<platform::GameObject*> Targets() const;
    platform::GameObject* PickTarget();
    glm::vec2 RandomPoint();
    std::string RandomText();
    platform::PointerInput& Input() const;
    // Empty when every rule holds, else which rule broke and how.
    std::string BrokenRule();
    // Whether the object is, or lies inside, a control that ends the run (see runEnders).
    bool EndsTheRun(const platform::GameObject* object) const;

    GameHost& host;
    HeadlessRunner& runner;
    uint64_t seed;
    std::mt19937_64 random;
    std::deque<std::string> recent;
    uint64_t errorsSeen = 0;
    // An import's replace control and the notice after it: the save is replaced and the game asks
    // to be started again, so nothing after it is played. Their own scenario covers them.
    std::vector<const platform::GameObject*> runEnders;
    // Spins that ended without a drop since the last check: every spin must grant a cell.
    int spinsWithoutDrop = 0;
    platform::Subscription spinEnds;
};

}  // namespace app
