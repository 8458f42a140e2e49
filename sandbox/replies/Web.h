/// The HTTP services: the server list, translation, and the pages that the client opens.
#pragma once

#include "sandbox/Options.h"
#include "sandbox/game/Realm.h"
#include "sandbox/net/WebServer.h"

namespace sandbox {

WebReply answerWeb(const WebRequest& request, const Realm& realm, const Switches& switches);

}  // namespace sandbox
