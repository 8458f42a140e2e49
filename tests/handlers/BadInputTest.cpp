/*
 * Builds each listed reply class from an empty JSON object and dispatches it with the login,
 * player and city cleared, so that a handler that relies on a field or on a login fails here.
 */
#include "app/GameController.h"
#include "data/stores/GameState.h"
#include "data/stores/Writable.h"
#include "net/NetMessageController.h"
#include "protocol/ReplyClass.h"
#include "support/game/HandlerTest.h"

namespace {

using BadInputTest = HandlerTest;

TEST_F(BadInputTest, EveryMessageMayArriveEmptyBeforeLogin) {
    gameState().clearLogin();
    writablePlayer().user = {};
    writableCity().city = {};
    for (const VTProtocol::ReplyClass& entry : VTProtocol::allReplyClasses()) {
        forget();
        view().removeAllDialogs();
        const AppMessagePtr message = entry.build(Json::Value(Json::objectValue));
        if (message) GameController::getInstance().messages().dispatch(*message);
        step();
    }
}

}  // namespace
