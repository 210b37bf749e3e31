#pragma once
// Collects the trigger contacts Box2D reports while it steps (or while a fixture is destroyed) so that
// they are delivered later, at a safe point. Holds weak handles: a collider gone by then is skipped.
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/core/Ref.h"

namespace platform {

class BoxCollider2D;

enum class TriggerPhase { Enter, Exit };

struct TriggerContact2D {
    TriggerPhase phase = TriggerPhase::Enter;
    Ref<BoxCollider2D> first;
    Ref<BoxCollider2D> second;
};

class TriggerContactBuffer : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Hands over everything collected so far; contacts reported afterwards go to the next take.
    std::vector<TriggerContact2D> Take();

private:
    void Record(TriggerPhase phase, b2Contact* contact);

    std::vector<TriggerContact2D> contacts;
};

}  // namespace platform
