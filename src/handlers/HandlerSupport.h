#pragma once

#include <string_view>

#include "app/ProgressQueueController.h"
#include "app/Subscriber.h"
#include "data/records/City.h"
#include "protocol/Message.h"
#include "routes/Toast.h"
#include "util/LocalizationManager.h"

/// The steps that the handlers have in common. For their source files only.
///
/// A reply whose whole work is one of the common shapes takes an entry instead of a function of its own:
///
///     confirm<SendPersonMailResponse, "toast_message_mail_send_person_success">,
///     confirm<ReadInboxMailInBatchResponse, "toast_message_mail_setread_success", requestUnreadMails>,
///     reloadOn<DeleteInboxMailResponse, requestUnreadMails>,
///     announce<AddFavouritesResponse, FavoriteAdded>,
namespace handlers {

ProgressQueueController& queues();

template <class... Args>
void toastSuccess(std::string_view key, const Args&... arguments) {
    showToast(ToastType::Success, tr(key, arguments...));
}

/// For after anything that spent or returned resources: the client never works the new amounts out by itself.
void syncResource();

// Asking again for what a reply or push has changed.

/// For after anything that changed what the buildings' badges show.
void requestBuildingState();
void requestCitySoldiers();
void requestUnreadMails();
void requestUnreadCrossReports();
void requestNationalWarInfo();

bool isCurrentCity(int cityId);

/// Those of another city are ignored.
void refreshCityResource(const MemCityResource& resources);

/// Takes premium currency off the player, down to 0.
void spendMoney(int cost);

inline void nothingMore() {}

/// The entry for a reply that is only confirmed to the player, after which the client may have to ask for what it
/// changed.
template <class Reply, VTProtocol::Literal kTextKey, void (*kReload)() = nothingMore>
void confirm(const Reply&) {
    toastSuccess(kTextKey.text);
    kReload();
}

/// The entry for a message that only makes the client ask for something else.
template <class Message, void (*kReload)()>
void reloadOn(const Message&) {
    kReload();
}

/// The entry for a message that only tells the screens, which ask for what they show.
template <class Message, class Event>
void announce(const Message&) {
    trigger<Event>();
}

}  // namespace handlers
