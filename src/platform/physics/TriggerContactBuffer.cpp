#include "platform/physics/TriggerContactBuffer.h"

#include <utility>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/BoxCollider2D.h"

namespace platform {

void TriggerContactBuffer::BeginContact(b2Contact* contact) { Record(TriggerPhase::Enter, contact); }

void TriggerContactBuffer::EndContact(b2Contact* contact) { Record(TriggerPhase::Exit, contact); }

void TriggerContactBuffer::Record(TriggerPhase phase, b2Contact* contact) {
    b2Fixture* first = contact->GetFixtureA();
    b2Fixture* second = contact->GetFixtureB();
    // Solid against solid is a collision, not a trigger contact; nothing in the game listens for those.
    if (!first->IsSensor() && !second->IsSensor()) return;
    contacts.push_back({phase, Ref(BoxCollider2D::FromFixture(*first)), Ref(BoxCollider2D::FromFixture(*second))});
}

std::vector<TriggerContact2D> TriggerContactBuffer::Take() { return std::exchange(contacts, {}); }

}  // namespace platform
