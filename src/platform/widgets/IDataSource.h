#pragma once
// Fills a recycling list view's cell with the entry it now shows.
namespace platform {

class GameObject;

class IDataSource {
public:
    virtual ~IDataSource() = default;
    virtual void ProvideData(GameObject& cell, int index) = 0;
};

}  // namespace platform
