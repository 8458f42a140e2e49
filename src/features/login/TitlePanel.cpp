/*
 * Fills the title panel with the client's version, pins the support panel to its right edge, and
 * hands the title picture back to the texture cache on leaving.
 */
#include "features/login/TitlePanel.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "features/login/ContactUsPanel.h"
#include "platform/SupportPlatform.h"

namespace {

constexpr const char* kTitlePicture = "Images/logon_title.png";

}  // namespace

TitlePanel::TitlePanel() : GameWidget("KarthaneUI/game_login_pnl_title.json") {}

void TitlePanel::bind() {
    setText("text_version", SupportPlatform::getVersionName());
    contact_ = require<ContactUsPanel>();
    // A support panel 200 wide on a title 720 wide gets the x 520.
    contact_->setPosition({size().width - contact_->size().width, 0});
    addChild(contact_);
}

void TitlePanel::onExit() {
    GameWidget::onExit();
    // A panel that shows it still keeps it.
    engine::Director::get().textures().remove(kTitlePicture);
}
