/*
 * Binds the button to the support mail call, and joins the localized warning title and content
 * into one text, each on its own line.
 */
#include "features/login/ContactUsPanel.h"

#include "platform/SupportPlatform.h"
#include "util/LocalizationManager.h"

ContactUsPanel::ContactUsPanel() : GameWidget("KarthaneUI/game_login_pnl_contact_us.json") {}

void ContactUsPanel::bind() {
    onTap("btn_contact_us", SupportPlatform::sendReportEMail);
    setText("text_warning", tr("login_game_warning_title") + '\n' + tr("login_game_warning_content") + '\n');
}
