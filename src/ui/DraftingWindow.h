#pragma once

#include <string_view>
#include <vector>

#include <json/value.h>

#include "app/Subscriber.h"
#include "data/records/Building.h"
#include "data/records/Hero.h"
#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "protocol/Message.h"
#include "ui/GameWidget.h"

/// The window of a building that drafts, the barracks' or the wall's, as its drafting tabs and dialogs see it: what it
/// keeps from the server, and the anchor of the orders sent from them. The window applies an order's reply even when
/// the tab or dialog that sent it has gone.
class DraftingWindow {
public:
    virtual ~DraftingWindow() = default;

    virtual bool isWall() const = 0;
    virtual int draftingBuildingId() const = 0;
    virtual const std::vector<MemBarrackArmy>& armies() const = 0;
    virtual const std::vector<MemBarrackQueue>& draftQueues() const = 0;
    virtual const MemChiefHero* chief() const = 0;
    /// Seconds left on the running queue.
    virtual float secondsLeft() const = 0;
    /// The tab on show below the window's tab bar, or null.
    virtual GameWidget* currentTab() const = 0;
    /// The wall's room for defences; none in a barracks.
    virtual int freeRoom() const { return 0; }
    virtual int allRoom() const { return 0; }

    /// Sends an order and lets the window apply its reply.
    template <class Request>
    void order(const Request& request) {
        using Reply = VTProtocol::ReplyOf<Request>;
        sendRequest(request);
        anchor().await<Reply>([this](const Reply& reply) { applyOrder(Reply::kAction, reply.getData()); });
    }
    /// The same for an order that spends gems: a second one before the answer is not sent.
    template <class Request>
    void spend(const Request& request) {
        using Reply = VTProtocol::ReplyOf<Request>;
        anchor().request(request, [this](const Reply& reply) { applyOrder(Reply::kAction, reply.getData()); },
                         {.hold = &spending_});
    }

protected:
    virtual Subscriber& anchor() = 0;
    virtual void applyOrder(std::string_view action, const Json::Value& reply) = 0;

private:
    SpendHold spending_;
};

/// The code that a barracks' training queues and orders carry: its place in the inner city.
inline int draftQueueCode(const MemBuilding& barracks) {
    constexpr int kInnerCity = 100;
    return kInnerCity + barracks.x * 10 + barracks.y;
}

/// The open barracks' or wall's window, or null.
DraftingWindow* draftingWindow(bool wall);

/// A drafting tab, which its window asks to refill after new lists have come.
class DraftingTab {
public:
    virtual ~DraftingTab() = default;
    virtual void refill() = 0;
};
