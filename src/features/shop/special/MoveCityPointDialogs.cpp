/*
 * Handles relocations to an exact tile, whose coordinates are either typed or handed in through
 * enterFrom(). The base class owns the two fields and the numbers behind them, and confirmWith()
 * sends those numbers with the request that fits the goods. The derived dialogs add the offers:
 * one kind of goods in a single block, or two kinds in a panel each. In both cases prepareShow()
 * refreshes the offer, whose callback draws the buttons, and those lead to a purchase or to
 * confirmWith().
 */
#include "features/shop/special/MoveCityPointDialogs.h"

#include "data/stores/CityStore.h"
#include "engine/text/Markup.h"
#include "engine/widgets/ImageView.h"
#include "features/shop/special/SpecialRules.h"
#include "protocol/Goods.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Shop.h"
#include "ui/widgets/goods/OfferBlock.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Goods = VTProtocol::Goods;

namespace {

// Three digits at most can be typed, so a value stays below 1000 before it is clamped to the map.
constexpr int kCoordinateDigits = 3;
constexpr float kCoordinateFontSize = 30;

/// The two panels of the chooser, in the order of their goods.
struct ChoicePanel {
    int gid;
    const char* panel;
    const char* descriptionKey;
};
// bind() and show() of the chooser both walk this table, so a further panel needs its goods here
// and in the chooser's offer_ as well.
constexpr ChoicePanel kChoices[] = {
    {GoodsIds::kPointRelocation, "panel_movecity_two", "goods_choose_movecity_item_second_short"},
    {GoodsIds::kFreeRelocation, "panel_movecity_three", "goods_choose_movecity_item_third_short"},
};

}  // namespace

// ---- The fields and the warning

PointRelocationDialog::PointRelocationDialog(DialogKind type, std::string layoutFile, bool typed)
    : BaseDialog(type, std::move(layoutFile), DialogMotion::slide()), typed_(typed) {}

void PointRelocationDialog::bind() {
    closeOn("panel_header/btn_close");
    child<Label>("lbl_description")->setMarkupEnabled(true);
    // The value is taken by reference because the event handler outlives this call: it has to
    // write into x_ or y_ of the dialog, not into a copy.
    const auto makeField = [this](std::string_view place, int& value) {
        auto* field = require<EditText>();
        field->setParentRect(child(place));
        field->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kCoordinateDigits,
                       EditTextFilterType::Digits, EditTextIMEOption::Done);
        field->setFontSize(kCoordinateFontSize);
        field->setFontColor(kBlack);
        field->setText("0");
        field->setEditEnable(typed_);
        // Only typed fields listen for changes. With a picked tile the fields are read-only and
        // change through enterFrom() alone.
        if (typed_) {
            field->addTextChangedEvent([this, field, &value](EditTextEventType event) {
                if (event == EditTextEventType::Ended) onTyped(field, value);
            });
        }
        return field;
    };
    xField_ = makeField("panel_position_x/panel_num_x", x_);
    yField_ = makeField("panel_position_y/panel_num_y", y_);
}

// Writes the numbers and the fields together, since the request reads the numbers and not the
// text. The fields are made in bind(), so this must come after it.
void PointRelocationDialog::enterFrom(int x, int y) {
    x_ = x;
    y_ = y;
    xField_->setText(std::to_string(x));
    yField_->setText(std::to_string(y));
}

// Runs when editing ends, not at each key, so a half-typed number is left alone. The clamped value
// is written back, so that the field shows what will be sent: a number beyond
// TilePosition::kWorldSize turns into that limit.
void PointRelocationDialog::onTyped(EditText* field, int& value) {
    value = shop::typedCoordinate(field->getStringValue());
    field->setText(std::to_string(value));
}

void PointRelocationDialog::confirmWith(int gid) {
    // The text takes the coordinates now, while the request reads x_ and y_ when the player
    // confirms, so they must not change while the warning is up.
    const std::string content = tr("warning_advance_move_city_content", escapeMarkup(cityStore().city.name), x_, y_);
    showWarning(*this, {.title = tr("warning_move_city_title"), .content = content, .onConfirm = [this, gid] {
                            const auto done = [this] { hideDialog(); };
                            if (gid == GoodsIds::kFreeRelocation) {
                                request(Goods::ChangeCityPositionPointingNoLimitRequest{.xpos = x_, .ypos = y_}, done);
                            } else {
                                request(Goods::ChangeCityPositionPointingRequest{.xpos = x_, .ypos = y_}, done);
                            }
                        }});
}

// ---- Typed, with one kind of goods

TypedRelocationDialog::TypedRelocationDialog(DialogKind type, std::string layoutFile, int gid)
    : PointRelocationDialog(type, std::move(layoutFile), true),
      gid_(gid),
      offer_(gid, [this](const GoodsOffer& offer) { show(offer); }) {}

void TypedRelocationDialog::bind() {
    // The base makes the coordinate fields, which enterFrom() and the typing handler need.
    PointRelocationDialog::bind();
    GoodsUtil::loadGoodsIcon(child<ImageView>("imageview_content_bg/imageview_goods_icon"), gid_);
    setShown("btn_buy", false);
    setShown("btn_confirm", false);
    child(shop::kSingleBlock.cost);
    onTap("btn_buy", [this] { offer_.buy(); });
    onTap("btn_confirm", [this] { confirmWith(gid_); });
}

void TypedRelocationDialog::prepareShow() {
    offer_.refresh();
}

void TypedRelocationDialog::show(const GoodsOffer& offer) {
    shop::showOfferBlock(*this, offer, gid_, shop::kSingleBlock);
}

MoveCityAdvancedDialog::MoveCityAdvancedDialog()
    : TypedRelocationDialog(DialogType::MoveCityAdvancedDialog, "KarthaneUI/goods_special_movecity_advanced.json",
                            GoodsIds::kPointRelocation) {}

MoveCityAdvancedNoLimitDialog::MoveCityAdvancedNoLimitDialog()
    : TypedRelocationDialog(DialogType::MoveCityAdvancedNoLimitDialog,
                            "KarthaneUI/goods_special_movecity_advanced_nolimit.json", GoodsIds::kFreeRelocation) {}

// ---- A picked tile, and a choice of goods

MoveCityChooseItemDialog::MoveCityChooseItemDialog()
    : PointRelocationDialog(DialogType::MoveCityChooseItemDialog,
                            "KarthaneUI/goods_special_choose_movecity_item_dialog.json", false) {}

void MoveCityChooseItemDialog::bind() {
    PointRelocationDialog::bind();
    for (const ChoicePanel& choice : kChoices) {
        // The handlers keep the number itself, so each panel's buttons buy and spend the goods of
        // that panel.
        const int gid = choice.gid;
        shop::bindPanelBlock(
            *this, choice.panel, gid, [this, gid] { offer_.buy(gid); }, [this, gid] { confirmWith(gid); });
        setText(shop::inPanel(choice.panel, "text_description"), tr(choice.descriptionKey));
    }
}

void MoveCityChooseItemDialog::prepareShow() {
    offer_.refresh();
}

void MoveCityChooseItemDialog::show(const GoodsOffer& offer) {
    // One offer covers both goods, so each update redraws both panels.
    for (const ChoicePanel& choice : kChoices) shop::showPanelBlock(*this, offer, choice.gid, choice.panel);
}
