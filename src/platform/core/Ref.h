#pragma once
// A weak handle to a scene object or component: tells whether the target still exists, so code that
// outlives a destroyed object never follows a dangling pointer.
#include <memory>

namespace platform {

// Each scene object and component carries one of these; its lifetime is the target's lifetime.
class LifeToken {
public:
    LifeToken() : token(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<char> Watch() const { return token; }

private:
    std::shared_ptr<char> token;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target(target), alive(target ? target->Life().Watch() : std::weak_ptr<char>()) {}

    T* Get() const { return alive.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<char> alive;
};

}  // namespace platform
