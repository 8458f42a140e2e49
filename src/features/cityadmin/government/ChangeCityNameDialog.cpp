/*
 * Renames the current city through two dialogs that share the input field, the name rule and the
 * request. A timer reads the field every half second and switches the confirm button, while
 * confirm sends whatever the field holds at the tap. The second dialog has its own layout and also
 * needs the rename goods, whose offer reports through show. In both, bind must run before
 * prepareShow, which writes into the field that bind sets up.
 */
#include "features/cityadmin/government/ChangeCityNameDialog.h"

#include "data/stores/CityStore.h"
#include "engine/widgets/ImageView.h"
#include "protocol/City.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/CityAdmin.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace City = VTProtocol::City;

namespace {

constexpr int kLongestName = 15;
/// The shared layout's field is sized for the player's own name; the city's is written smaller.
constexpr float kGoodsFontSize = 20;
constexpr int kShortestName = 3;
// The confirm button can lag this long behind the typing.
constexpr float kCheckSeconds = 0.5f;

// Read from the store at each check, so the comparison follows the city's name as it stands then.
const std::string& cityName() {
    return cityStore().city.name;
}

}  // namespace

// ---- The first, free rename

ChangeCityNameDialog::ChangeCityNameDialog()
    : ChangeCityNameDialog("KarthaneUI/city_goverment_dlg_city_first_change_name_dialog.json",
                           "panel_content/panel_confirm/btn_confirm") {}

// The path is kept as a bare pointer and used for as long as the dialog lives, so pass a string
// literal.
ChangeCityNameDialog::ChangeCityNameDialog(std::string layout, const char* confirmPath)
    : BaseDialog(DialogType::ChangeCityNameDialog, std::move(layout), DialogMotion::slide()),
      confirmPath_(confirmPath) {}

// Length counts characters, not bytes: three Chinese characters take nine bytes in UTF-8 and count
// as 3. The comparison is exact, so "Rome" to "rome" is a change, while "Ro" is too short.
bool ChangeCityNameDialog::isAcceptableName(const std::string& typed, const std::string& current) {
    return typed != current && StringUtil::countUTF8(typed) >= kShortestName;
}

void ChangeCityNameDialog::bind() {
    closeOn("panel_header/btn_close");
    setShown("panel_content/panel_input/text_notification", false);
    input_ = require<EditText>();
    Widget* place = child("panel_content/panel_input/panel_input/panel_content");
    input_->setParentRect(place);
    input_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kLongestName,
                    EditTextFilterType::None, EditTextIMEOption::Done);
    input_->setFontSize(25);
    place->addChild(input_);
    onTap("panel_content/panel_input/panel_input/btn_clear", [this] { input_->setText(""); });
    onTap(confirmPath_, [this] { confirm(); });
    schedule("name", kCheckSeconds, [this](float) { checkName(); });
}

// When the city's present name is filled in, confirm stays disabled until the player edits it.
void ChangeCityNameDialog::prepareShow(const std::string& name) {
    input_->setText(name);
}

void ChangeCityNameDialog::checkName() {
    setUsable(confirmPath_, isAcceptableName(input_->getStringValue(), cityName()));
}

// The name is not checked again here; the button's state is what holds an unacceptable one back.
// The dialog closes when the response arrives, not at the tap.
void ChangeCityNameDialog::confirm() {
    request(City::ChangeCityNameRequest{.cityId = cityStore().getCurrentCityId(), .newName = input_->getStringValue()},
            [this](const City::ChangeCityNameResponse&) { hideDialog(); });
}

// ---- A later rename, with the goods

ChangeCityNameUseGoodDialog::ChangeCityNameUseGoodDialog()
    : ChangeCityNameDialog("KarthaneUI/game_main_ui_info_dlg_user_change_name_dialog.json", "btn_confirm") {}

// Does not call the base bind, whose paths belong to the other layout, so it must set input_ and
// start the name check itself.
void ChangeCityNameUseGoodDialog::bind() {
    closeOn("panel_header/btn_close");
    setText("label_change_username", tr("goods_special_changename_city_txt_title"));
    setText("label_message", tr("goods_special_changename_city_txt_condition"));
    setShown("text_notification", false);
    child("imageview_content_bg/imageview_own_bg/text_own_count");
    child("imageview_content_bg/text_requirement");
    child("btn_buy/imageview_cost/lbl_cost");
    input_ = child<EditText>("panel_input/panel_content/txt_name");
    input_->setMaxLength(kLongestName);
    input_->setFontSize(kGoodsFontSize);
    onTap("panel_input/btn_clear", [this] { input_->setText(""); });
    onTap("btn_confirm", [this] { confirm(); });
    onTap("btn_buy", [this] { charter_.buy(); });
    // Both buttons start disabled: show enables buying once there is an offer, and checkName
    // enables confirming.
    setUsable("btn_buy", false);
    setUsable("btn_confirm", false);
    GoodsUtil::loadGoodsIcon(child<ImageView>("imageview_content_bg/imageview_goods_icon"), kRenameGoods, true);
    schedule("name", kCheckSeconds, [this](float) { checkName(); });
}

void ChangeCityNameUseGoodDialog::prepareShow(const std::string& name) {
    // The text goes in before the refresh, because show ends in checkName, which reads the field.
    input_->setText(name);
    charter_.refresh();
}

void ChangeCityNameUseGoodDialog::show(const GoodsOffer& charter) {
    const MemGood& good = charter.good();
    setText("imageview_content_bg/text_requirement", tr("goods_special_txt_use") + " " + good.name + " x 1");
    setText("imageview_content_bg/imageview_own_bg/text_own_count", StringUtil::formatIntWithComma(good.count));
    // Buying needs an offer and is closed once the goods are owned. Without an offer the price
    // label keeps its text.
    setUsable("btn_buy", !charter.isOwned() && charter.offer());
    if (charter.offer())
        setText("btn_buy/imageview_cost/lbl_cost", StringUtil::formatIntWithComma(charter.offer()->oriPrice));
    // Swaps the two buttons at once, rather than at the next half-second check.
    checkName();
}

void ChangeCityNameUseGoodDialog::checkName() {
    // Use and Buy share one place: the one that the player can take shows.
    setShown("btn_confirm", charter_.isOwned());
    setShown("btn_buy", !charter_.isOwned());
    // Confirming needs both the goods and an acceptable name, so a good name alone leaves the
    // button disabled until the goods are owned.
    setUsable("btn_confirm", charter_.isOwned() && isAcceptableName(input_->getStringValue(), cityName()));
}
