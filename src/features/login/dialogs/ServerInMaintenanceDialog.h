#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"

/// Says that the server is closed for maintenance, with the server's own notice when it is known which one it is.
class ServerInMaintenanceDialog : public BaseDialog {
public:
    ServerInMaintenanceDialog();

    void prepareShow(std::string serverId) { serverId_ = std::move(serverId); }

    void onExit() override;

protected:
    void bind() override;
    void onShowDidEnd() override;
    void onHideWillBegin() override;

private:
    std::string serverId_;
    engine::Widget* content_ = nullptr;
};
