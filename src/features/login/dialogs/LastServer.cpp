/*
 * Places a failure dialog's two buttons by whether there is a server to return to.
 */
#include "features/login/dialogs/LastServer.h"

#include "app/Login.h"

void offerLastServer(const engine::Widget& dialog, engine::Widget& retry, engine::Widget& lastServer) {
    const bool offered = canReturnToLastServer();
    const float width = dialog.size().width;
    // On a dialog 600 wide with the second button at 420, retry mirrors it at 180; alone it stands
    // at 300.
    retry.setPositionX(offered ? width - lastServer.position().x : width / 2);
    lastServer.setEnabled(offered);
}
