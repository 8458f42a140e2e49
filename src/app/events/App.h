#pragma once

#include <string>

#include "app/events/BusEvent.h"

enum class LanguageZoneType;

enum class NetCloseReason { Error, DuplicateLogin, Normal };

/// The application's own events: the connection, the background, the language and the day. Values are lent for the call
/// only, and a pointer may be null.
namespace LogicTriggerEvent {

using NetConnecting = BusEvent<43>;
using NetConnected = BusEvent<44>;
using NetClosed = BusEvent<45, void(NetCloseReason)>;
using EnteredBackground = BusEvent<46>;
using EnteredForeground = BusEvent<47>;
using RequestTimedOut = BusEvent<48, void(const std::string& type, const std::string& action)>;
using DefaultServerTimedOut = BusEvent<49, void(const std::string& type, const std::string& action)>;
using ServerListTimedOut = BusEvent<50, void(const std::string& type, const std::string& action)>;
using SeasonListTimedOut = BusEvent<51, void(const std::string& type, const std::string& action)>;
using GroupListTimedOut = BusEvent<52, void(const std::string& type, const std::string& action)>;
using LanguageChosen = BusEvent<42, void(LanguageZoneType)>;
using TextInputClosed = BusEvent<147>;
using DisplaySettingSwitched = BusEvent<177, void(int setting, bool on)>;
using NewDayBegan = BusEvent<167>;
using AnnouncementArrived = BusEvent<61>;

}  // namespace LogicTriggerEvent
