/// The HTTP services: the server list, translation, and the pages that the client opens.
#pragma once

#include <string>

#include "sandbox/Options.h"
#include "sandbox/game/Realm.h"
#include "sandbox/net/WebServer.h"

namespace sandbox {

WebReply answerWeb(const WebRequest& request, const Realm& realm, const Switches& switches);

/// The name under which the server list offers the server of this id ("1" the realm's own); empty for none.
std::string listedServerName(const std::string& serverId);

}  // namespace sandbox
