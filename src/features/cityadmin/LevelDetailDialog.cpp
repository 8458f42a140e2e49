/*
 * Shows a table with a row for each level of a building, a tower or a technology. prepareShow just
 * stores what to ask for, and the request goes out once the dialog has finished opening. The reply
 * ends up in levels_, from which freshPanel builds and measures the rows, fits the scroll area and
 * separators to their total height, and then stacks the rows from the top.
 */
#include "features/cityadmin/LevelDetailDialog.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/LevelRules.h"
#include "protocol/Building.h"
#include "protocol/Technic.h"
#include "ui/dialog/types/City.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kRowWidth = 600;
constexpr float kTextWidth = 475;
constexpr float kRowMargin = 20;
/// The height of the view of rows; a taller table scrolls.
constexpr float kViewHeight = 727;
// Below the order of the row's own texts, so that the background added last is still drawn behind
// them.
constexpr int kBackground = -10;
constexpr const char* kStripe = "KarthaneUI/mail_ui/mail_ui_attach_top_banner.png";
constexpr const char* kCurrent = "KarthaneUI/main_ui/building_level_detail.png";

}  // namespace

// ---- A level

void LevelDetailItem::prepareShow(int background, int row, const std::string& text) {
    setText("lbl_level", tr("building_detail_txt_level", row));
    auto* detail = find<Label>("lbl_detail");
    if (!detail) return;
    detail->setText(text);
    // The text is laid out at a fixed width first, and its measured height then sizes the label
    // and the row. Text 80 high gives a row of 600 by 100, with the texts centred at 50.
    detail->setContentSize({kTextWidth, 0});
    const float textHeight = detail->textSize().height;
    detail->setContentSize({kTextWidth, textHeight});
    const Size rowSize{kRowWidth, textHeight + kRowMargin};
    setContentSize(rowSize);
    detail->setPositionY(rowSize.height / 2);
    if (auto* level = find<Widget>("lbl_level")) level->setPositionY(rowSize.height / 2);
    const std::string look = levelRules::cityLook(row);
    setShown("img_city", !look.empty());
    if (!look.empty()) setImage("img_city", look);
    // -1 means no background, 0 the picture for the current level, and other values the stripe.
    if (background == -1) return;
    auto* back = create<ImageView>();
    back->loadTexture(background == 0 ? kCurrent : kStripe);
    back->setAnchorPoint({0, 0});
    // The picture is stretched to the row: one 300 wide is scaled by 2 to fill 600.
    back->setScaleX(rowSize.width / back->size().width);
    back->setScaleY(rowSize.height / back->size().height);
    addChild(back, kBackground);
}

// ---- The table

LevelDetailDialog::LevelDetailDialog()
    : BaseDialog(DialogType::LevelDetailDialog, "KarthaneUI/building_level_detail_dlg.json", DialogMotion::popUp()) {}

void LevelDetailDialog::bind() {
    closeOn("img_back/btn_close");
    rows_ = child<ScrollView>("img_back/pnl_item");
    child("img_back/img_sep_vertical");
    child("img_back/pnl_item/img_sep_bottom");
    setShown("img_back/lbl_title", false);
}

// Must be called before the dialog finishes opening, since onShowDidEnd reads these values for its
// request.
void LevelDetailDialog::prepareShow(int id, int level, Of of) {
    id_ = id;
    level_ = level;
    of_ = of;
}

void LevelDetailDialog::onShowDidEnd() {
    // Shared by both replies. The title stays hidden until the rows are in place, so it does not
    // stand above an empty table.
    const auto show = [this](std::vector<MemBuildingLevel> levels) {
        levels_ = std::move(levels);
        freshPanel();
        setShown("img_back/lbl_title", true);
    };
    if (of_ == Of::Technology) {
        return request(
            VTProtocol::Technic::GetTechnicDetailInfoRequest{.tid = id_},
            [show](const VTProtocol::Technic::GetTechnicDetailInfoRespons& reply) { show(reply.technicList); });
    }
    request(VTProtocol::Building::GetBuildingDetailInfoRequest{.bid = id_},
            [this, show](const VTProtocol::Building::GetBuildingDetailInfoResponse& reply) {
                // The reply is const, so the list is copied before the tower texts are rewritten
                // in it.
                std::vector<MemBuildingLevel> levels = reply.buildingList;
                // Towers use the same request as buildings and differ in their title and in the
                // rewriting of each level's text.
                if (of_ == Of::Tower) {
                    setText("img_back/lbl_title", tr("enemyinfo_defence_tower_detail"));
                    for (MemBuildingLevel& level : levels) level.info = levelRules::towerText(level.info);
                }
                show(std::move(levels));
            });
}

void LevelDetailDialog::freshPanel() {
    const std::vector<int> backgrounds = levelRules::rowBackgrounds(static_cast<int>(levels_.size()), level_);
    std::vector<LevelDetailItem*> items;
    float total = 0;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        // The bars stand for line breaks and must be replaced before prepareShow measures the
        // text, or the row would get the wrong height.
        StringUtil::replaceAll(levels_[i].info, "|", "\n");
        auto* item = create<LevelDetailItem>();
        if (!item) continue;
        item->prepareShow(backgrounds[i], static_cast<int>(i) + 1, levels_[i].info);
        // Heights are summed in a first pass, because no row can be placed until the inner height
        // is known.
        total += item->getTotalHeight();
        items.push_back(item);
    }
    const Size view = rows_->size();
    auto* bottom = rows_->find<Widget>("img_sep_bottom");
    auto* side = find<Widget>("img_back/img_sep_vertical");
    // A table over 727 high scrolls, with the bottom line at the end of the content and the side
    // line as tall as the view. A table of 500 does not: its bottom line goes to 727 - 2 - 500 =
    // 225 and its side line is 502 tall.
    if (total > kViewHeight) {
        rows_->setInnerSize({view.width, total});
        if (bottom) bottom->setPositionY(0);
        if (side) side->setContentSize({2, kViewHeight});
    } else {
        rows_->setInnerSize(view);
        if (bottom) bottom->setPositionY(kViewHeight - 2 - total);
        if (side) side->setContentSize({2, total + 2});
    }
    // Read after the inner size is set above. From an inner height of 900, rows of 100 and 150 go
    // to 800 and 650.
    float top = rows_->innerSize().height;
    for (LevelDetailItem* item : items) {
        top -= item->getTotalHeight();
        item->setPosition({0, top});
        rows_->addChild(item);
    }
}
