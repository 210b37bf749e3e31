#pragma once
// The class-wide `instance` of a manager component (`CaseLogic::instance`, ...): the manager claims
// it in its creation hook and lets go of it when it is destroyed. Only the holder clears it, so a
// newer manager of the same kind stays registered when an older one goes.
namespace platform {

template <class T>
class SingleInstance {
public:
    // The live manager of this kind: the last one created that still exists; nullptr when none.
    static inline T* instance = nullptr;

protected:
    SingleInstance() = default;
    // A copy (an object cloned with its components) is not the manager until it claims it itself.
    SingleInstance(const SingleInstance&) {}
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance() {
        if (claimed && instance == claimed) instance = nullptr;
    }

    // Called from the creation hook.
    void ClaimInstance() {
        claimed = static_cast<T*>(this);
        instance = claimed;
    }

private:
    T* claimed = nullptr;
};

}  // namespace platform
