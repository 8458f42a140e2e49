#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Subscriber.h"
#include "support/game/UiTest.h"

/// Sends JSON through the real factory, dispatcher and handlers to a player who owns one empty city, and keeps the
/// requests and events that follow.
class HandlerTest : public UiTest {
protected:
    static constexpr int kUserId = 7;
    static constexpr int kCityId = 120'034;
    static constexpr int kMoney = 1000;
    static constexpr std::string_view kSyncResources = "City/synchCityResource";
    static constexpr std::string_view kGetBuildingState = "Building/getBuildingState";

    HandlerTest();
    ~HandlerTest() override;

    /// Delivers a reply to "Type/action". With a "ret" in `body` it is a refusal.
    static void receive(std::string_view typeAndAction, std::string_view body = "{}");
    static void receivePush(int notifyType, std::string_view body = "{}");

    /// From now on the numbers of these events go to `events`.
    template <class... Events>
    void record() {
        (listener.listen<Events>([this] { events.push_back(Events::kNumber); }), ...);
    }
    /// Matches `events`: these and no others, in this order.
    template <class... Events>
    static auto Are() {
        return testing::ElementsAre(Events::kNumber...);
    }

    /// The toasts and dialogs on screen.
    static int notices() { return static_cast<int>(toasts().size()) + view().getDialogCount(); }

    /// Empties `events`, `requests` and the toasts, for the next case of a test.
    void forget();

    Subscriber listener;
    std::vector<int> events;
    /// Each as "Type/action".
    std::vector<std::string> requests;
    Json::Value lastRequest;
};
