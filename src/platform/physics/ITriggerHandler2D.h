#pragma once
// Implemented by components that want to hear about trigger contacts on their object. Calls come after
// the physics step that found the contact, never during it, so a handler may change the world freely.
namespace platform {

class BoxCollider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    // `other` is the collider on the far side of the contact: the cell for a trigger's own object, the
    // trigger for the object that moved into it.
    virtual void OnTriggerEnter2D(BoxCollider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(BoxCollider2D& other) { (void)other; }
};

}  // namespace platform
