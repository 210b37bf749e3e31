#pragma once
// A loaded ad, as a placement holds it: shown once through its network, which then raises
// shown or failed-to-show, and dismissed when it leaves the screen. Notifications arrive from
// AdNetwork::Update only. After Destroy() nothing pending or on screen notifies any more; a
// later Show() only answers with failed-to-show.
#include "platform/services/AdTypes.h"
#include "platform/services/Listeners.h"

#include <memory>
#include <string>

namespace platform {

class AdNetwork;

class LoadedAd : public std::enable_shared_from_this<LoadedAd> {
public:
    LoadedAd(AdKind kind, std::string adUnitId, std::weak_ptr<AdNetwork*> network);
    virtual ~LoadedAd() = default;
    LoadedAd(const LoadedAd&) = delete;
    LoadedAd& operator=(const LoadedAd&) = delete;

    Listeners<> OnAdShown;
    Listeners<const std::string&> OnAdFailedToShow;
    Listeners<> OnAdDismissed;

    void Show();
    void Destroy();

    bool IsDestroyed() const { return isDestroyed; }
    AdKind Kind() const { return kind; }
    const std::string& AdUnitId() const { return adUnitId; }

protected:
    virtual void DropListeners();

private:
    friend class AdNetwork;
    virtual void RaiseWatchedToEnd(int /*amount*/, const std::string& /*type*/) {}

    AdKind kind;
    std::string adUnitId;
    std::weak_ptr<AdNetwork*> network;
    bool isDestroyed = false;
    bool wasShown = false;
    unsigned epoch = 0;  // notifications queued under an older epoch are dropped
};

}  // namespace platform
