#pragma once
// Where a recycling list view gets its cell objects from and gives them back to when they scroll
// out of view. The source pools them; the list view only places them under its content.
namespace platform {

class GameObject;

class ICellSource {
public:
    virtual ~ICellSource() = default;
    // A cell to show entry `index`, already in the scene; nullptr when none can be had.
    virtual GameObject* GetObject(int index) = 0;
    virtual void ReturnObject(GameObject& cell) = 0;
};

}  // namespace platform
