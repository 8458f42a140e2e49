#pragma once

#include <functional>
#include <string>

#include "ui/GameWidget.h"

namespace engine {
class Sprite;
}
class UserFace;

/// A partner of the private tab: the face and name, the last message and its age, and the unread count. Opening it
/// shows the talk; deleting it forgets the talk.
class PrivatePanelItem : public GameWidget {
public:
    using Act = std::function<void(const std::string& partner)>;

    PrivatePanelItem() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_personal_msg_item.json") {}

    void prepareShow(const std::string& partner, Act open, Act remove);

protected:
    void bind() override;

private:
    void refreshTime();

    std::string partner_;
    int lastTime_ = 0;
    Act open_;
    Act remove_;
    UserFace* face_ = nullptr;
    engine::Sprite* emotion_ = nullptr;
};
