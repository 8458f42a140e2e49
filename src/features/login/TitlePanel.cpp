#include "features/login/TitlePanel.h"

#include "features/login/ContactUsPanel.h"
#include "platform/SupportPlatform.h"

TitlePanel::TitlePanel() : GameWidget("KarthaneUI/game_login_pnl_title.json") {}

void TitlePanel::bind() {
    setText("text_version", SupportPlatform::getVersionName());
    contact_ = require<ContactUsPanel>();
    contact_->setPosition({size().width - contact_->size().width, 0});
    addChild(contact_);
}
