/*
 * Shows the artifact war as a dialog with three interchangeable panels: the artifacts with their
 * holders, a detail page and the fusing recipes. Once the dialog has finished appearing it
 * requests both lists, keeps them, and opens the artifact panel. switchToPanel builds a new panel
 * on each change, hands it a copy of the list it needs and removes the previous one. The panels
 * share a status line that follows the war's start and end in the player store, and the icons in
 * the rows open the artifact's detail dialog.
 */
#include "features/events/artifact/ArtifactEventDialog.h"

#include <utility>

#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "protocol/Event.h"
#include "routes/Events.h"
#include "ui/CityPlaces.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/faces/GoodsFace.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kTick = 0.5f;
constexpr auto kState = "lbl_state";
constexpr auto kTime = "lbl_time";
constexpr Color3 kBeforeColour{255, 255, 255};
constexpr Color3 kDuringColour{13, 207, 22};
constexpr Color3 kEndedColour{255, 0, 0};
constexpr Vec2 kStateAnchor{1, 0.5f};
constexpr Vec2 kEndedAnchor{0.5f, 0.5f};
constexpr float kStateX = 290;
constexpr float kEndedX = 333;
constexpr auto kButtonNormal = "KarthaneUI/common_ui/common_ui_button_scale9_blue.png";
constexpr auto kButtonSelected = "KarthaneUI/nationalwar_ui/national_war_roma_btn_blue_selected.png";
constexpr const char* kButtons[] = {"pnl_btn/btn_artifact", "pnl_btn/btn_detail", "pnl_btn/btn_fuse"};
constexpr const char* kFaces[] = {"pnl_icon", "pnl_icon_1", "pnl_icon_2"};
constexpr const char* kNames[] = {"lbl_name", "lbl_name_1", "lbl_name_2"};

// Worked out afresh on each call, so a tap on a row is judged by the time of the tap and not by
// that of its filling.
bool warOver() {
    return playerStore().artifactEventEndTime < serverSeconds();
}

/// A goods icon that fills its panel; the panel takes the taps.
GoodsFace* faceIn(GameWidget& row, const char* path) {
    // The face is sized to the panel, so the layout file decides how large the icon is.
    auto* panel = row.child(path);
    auto* face = GameWidget::require<GoodsFace>();
    face->setFaceSize(panel->contentSize());
    // The face lets go of touches, so that they reach the panel on which the rows set their tap
    // listeners.
    face->setTouch(false);
    panel->addChild(face);
    panel->setTouchEnabled(true);
    return face;
}

void showGoods(GoodsFace& face, const MemGood& goods) {
    face.refresh(goods.name, goods.description, goods.special, goods.count, goods.gid);
}

}  // namespace

void artifact::showDetail(int gid, const Widget& icon) {
    if (gid <= 0) return;
    // The icon's centre is turned into world coordinates, because the detail dialog does not share
    // the icon's parent and starts its entrance from that point.
    routes::showArtifactDetail(gid, icon.convertToWorldSpace(icon.localBounds().center()));
}

// ---- The panels

void ArtifactEventDialogPanel::bind() {
    setShown(kState, false);
    setShown(kTime, false);
    // Called once directly, or the panel would stay without its status until the first tick.
    updateTime();
    schedule("time", kTick, [this](float) { updateTime(); });
}

void ArtifactEventDialogPanel::updateTime() {
    const std::int64_t now = serverSeconds();
    auto* state = child<Label>(kState);
    state->setEnabled(true);
    // With a start of 1000 and an end of 2000, time 900 counts 100 seconds to the start, 1500
    // counts 500 seconds to the end, and 2000 is already over.
    const bool before = now < playerStore().artifactEventStartTime;
    if (before || now < playerStore().artifactEventEndTime) {
        state->setText(tr(before ? "main_ui_event_time_event_will_start" : "artifact_war_event_during_war"));
        // Anchored at its right edge, the state text ends at the same x however long its
        // translation is.
        state->setAnchorPoint(kStateAnchor);
        state->setPositionX(kStateX);
        setShown(kTime, true);
        setText(kTime, TimeUtil::getDurationStringSeconds(
                           (before ? playerStore().artifactEventStartTime : playerStore().artifactEventEndTime) - now));
        setTextColor(kTime, before ? kBeforeColour : kDuringColour);
        return;
    }
    state->setText(tr("crossserver_ui_lbl_ended_title"));
    state->setColor(kEndedColour);
    // With no countdown beside it, the text is centred on a point of its own.
    state->setAnchorPoint(kEndedAnchor);
    state->setPositionX(kEndedX);
    setShown(kTime, false);
}

DynamicAnimateVListView* ArtifactEventDialogPanel::addList(Widget* model) {
    // The layout must have a "pnl_item" child, whose size becomes the list's. Each panel with rows
    // passes its own row type as the model.
    auto* holder = child("pnl_item");
    auto* list = require<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
    list->setContentSize(holder->contentSize());
    list->setItemModel(model);
    holder->addChild(list);
    return list;
}

ArtifactEventDialogDetailPanel::ArtifactEventDialogDetailPanel()
    : ArtifactEventDialogPanel("KarthaneUI/artifact_war_dialog_detail_panel.json") {}

ArtifactEventDialogArtifactItem::ArtifactEventDialogArtifactItem()
    : GameWidget("KarthaneUI/artifact_war_dialog_artifact_panel_item.json") {}

void ArtifactEventDialogArtifactItem::bind() {
    for (const char* path : {"lbl_name", "lbl_owner_name", "lbl_pos", "lbl_pos_title"}) child(path);
    face_ = faceIn(*this, "pnl_icon");
    // The goods are looked up when the tap comes, so a row that has been filled again opens what
    // it shows now. The icon opens the detail, while a tap on the row itself goes to the holder.
    onTap("pnl_icon", [this] { artifact::showDetail(goods_.gid, *child("pnl_icon")); });
    setTouchEnabled(true);
    setTapListener([this] { goToHolder(); });
}

void ArtifactEventDialogArtifactItem::prepareShow(const MemGood& goods) {
    // Kept as a copy, since the taps need the id and the holder's tile long after this call.
    goods_ = goods;
    showGoods(*face_, goods);
    setText("lbl_name", goods.name);
    setText("lbl_owner_name", goods.userName);
    const bool over = warOver();
    // Once the war is over the holder's position is hidden, together with its title, and
    // goToHolder ignores the tap as well.
    setShown("lbl_pos", !over);
    setShown("lbl_pos_title", !over);
    if (!over) setText("lbl_pos", tileText(goods.cid));
}

void ArtifactEventDialogArtifactItem::goToHolder() {
    if (warOver()) return;
    cityPlaces::jumpToTile(goods_.cid);
}

ArtifactEventDialogArtifactPanel::ArtifactEventDialogArtifactPanel()
    : ArtifactEventDialogPanel("KarthaneUI/artifact_war_dialog_artifact_panel.json") {}

void ArtifactEventDialogArtifactPanel::bind() {
    // The shared part goes first, as it sets up the status line and its tick; without this call
    // the panel would have neither.
    ArtifactEventDialogPanel::bind();
    list_ = addList(require<ArtifactEventDialogArtifactItem>());
}

void ArtifactEventDialogArtifactPanel::prepareShow(std::vector<MemGood> artifacts) {
    // The list must be stored before setRows, since the row filler reads artifacts_ by index. The
    // filler checks the index against the current size and leaves the row as it is when out of
    // range.
    artifacts_ = std::move(artifacts);
    list_->setRows<ArtifactEventDialogArtifactItem>(artifacts_.size(), [this](auto& row, int index) {
        if (index >= 0 && index < static_cast<int>(artifacts_.size())) row.prepareShow(artifacts_[index]);
    });
}

ArtifactEventDialogFuseItem::ArtifactEventDialogFuseItem()
    : GameWidget("KarthaneUI/artifact_war_dialog_fuse_panel_item.json") {}

void ArtifactEventDialogFuseItem::bind() {
    // The tag ties a face, its name label and its goods together: position 0 is the result, 1 and
    // 2 are the ingredients. The faces are added in that order, so the tag is also the index into
    // faces_.
    for (int tag = 0; tag < static_cast<int>(std::size(kFaces)); ++tag) {
        child(kNames[tag]);
        faces_.push_back(faceIn(*this, kFaces[tag]));
        child(kFaces[tag])->setTag(tag);
        onTap(kFaces[tag], [this, tag] { artifact::showDetail(goodsAt(tag).gid, *child(kFaces[tag])); });
    }
}

// Returns a reference into recipe_, which the next prepareShow overwrites. A tag other than 1 or 2
// gives the artifact that is made.
const MemGood& ArtifactEventDialogFuseItem::goodsAt(int tag) const {
    switch (tag) {
        case 1: return recipe_.needGoods;
        case 2: return recipe_.needOtherGoods;
        default: return recipe_.targetGoods;
    }
}

void ArtifactEventDialogFuseItem::prepareShow(const MemArtifactMerge& recipe) {
    // Stored first, because goodsAt reads the member and not the argument.
    recipe_ = recipe;
    for (int tag = 0; tag < static_cast<int>(faces_.size()); ++tag) {
        showGoods(*faces_[tag], goodsAt(tag));
        setText(kNames[tag], goodsAt(tag).name);
    }
}

ArtifactEventDialogFusePanel::ArtifactEventDialogFusePanel()
    : ArtifactEventDialogPanel("KarthaneUI/artifact_war_dialog_fuse_panel.json") {}

void ArtifactEventDialogFusePanel::bind() {
    ArtifactEventDialogPanel::bind();
    list_ = addList(require<ArtifactEventDialogFuseItem>());
}

void ArtifactEventDialogFusePanel::prepareShow(std::vector<MemArtifactMerge> recipes) {
    // As with the artifacts, the recipes are stored before the rows that read them are set.
    recipes_ = std::move(recipes);
    list_->setRows<ArtifactEventDialogFuseItem>(recipes_.size(), [this](auto& row, int index) {
        if (index >= 0 && index < static_cast<int>(recipes_.size())) row.prepareShow(recipes_[index]);
    });
}

// ---- The dialog

ArtifactEventDialog::ArtifactEventDialog()
    : BaseDialog(DialogType::ArtifactEventDialog, "KarthaneUI/artifact_war_dialog.json", DialogMotion::popUp()) {}

void ArtifactEventDialog::bind() {
    child("pnl_content");
    child<Label>("img_title_back/img_title/lbl_title");
    closeOn("btn_close");
    onTap("pnl_btn/btn_artifact", [this] { switchToPanel(ArtifactEventDialogPanelType::Artifact); });
    onTap("pnl_btn/btn_detail", [this] { switchToPanel(ArtifactEventDialogPanelType::Detail); });
    onTap("pnl_btn/btn_fuse", [this] { switchToPanel(ArtifactEventDialogPanelType::Fuse); });
}

void ArtifactEventDialog::onShowDidEnd() {
    // The request waits for the end of the entrance. Both lists are stored before the switch,
    // which copies from them.
    request(VTProtocol::Event::GetArtifactEventInfoRequest{},
            [this](const VTProtocol::Event::GetArtifactEventInfoRespons& reply) {
                artifacts_ = reply.goodsList;
                recipes_ = reply.artifactMergeList;
                switchToPanel(ArtifactEventDialogPanelType::Artifact);
            });
}

void ArtifactEventDialog::switchToPanel(ArtifactEventDialogPanelType type) {
    // A tap on the open panel's button changes nothing. The type starts as None, so the first
    // switch always goes through.
    if (type == type_) return;
    // The buttons all go back to normal first, and replace then marks the chosen one, so no more
    // than one looks selected.
    for (const char* button : kButtons) child<Button>(button)->loadTextureNormal(kButtonNormal);
    type_ = type;
    const auto replace = [this](const char* title, const char* button, ArtifactEventDialogPanel* panel) {
        setText("img_title_back/img_title/lbl_title", tr(title));
        child<Button>(button)->loadTextureNormal(kButtonSelected);
        // The old panel is taken out before its pointer is overwritten, or it would stay beneath
        // the new one. The first switch has none to remove.
        if (panel_) panel_->removeFromParent();
        panel_ = panel;
        child("pnl_content")->addChild(panel);
    };
    switch (type) {
        case ArtifactEventDialogPanelType::Artifact: {
            auto* panel = require<ArtifactEventDialogArtifactPanel>();
            // The panel is filled from the dialog's own lists, so going back and forth sends no
            // new request.
            panel->prepareShow(artifacts_);
            replace("artifact_war_event_title", kButtons[0], panel);
            break;
        }
        case ArtifactEventDialogPanelType::Fuse: {
            auto* panel = require<ArtifactEventDialogFusePanel>();
            panel->prepareShow(recipes_);
            setShown("pnl_btn", true);
            replace("artifact_war_event_btn_fuse", kButtons[2], panel);
            break;
        }
        case ArtifactEventDialogPanelType::Detail:
            replace("boss_event_btn_detail", kButtons[1], require<ArtifactEventDialogDetailPanel>());
            break;
        case ArtifactEventDialogPanelType::None: break;
    }
}
