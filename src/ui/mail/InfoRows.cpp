/*
 * Binds the rows of a mail list to their layouts and turns touches into callbacks. A general row
 * leaves its content and read state to a logic object that it owns and that writes back into the
 * row's widgets. Taps and box changes go out through listeners that the list may leave unset. The
 * row that asks for more has only a highlight and one callback.
 */
#include "ui/mail/InfoRows.h"

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "ui/guide/GuideManager.h"

using namespace engine;

namespace {

constexpr auto kSelectOn = "KarthaneUI/mail_ui/mail_ui_select_checkbox_front.png";
constexpr auto kSelectOff = "KarthaneUI/mail_ui/mail_ui_select_checkbox_bg.png";
constexpr auto kSelectMark = "KarthaneUI/mail_ui/mail_ui_select_checkbox_mark.png";

}  // namespace

// Rows

void BaseInfoItem::bind() {
    dest_ = child<Label>("text_dest");
    from_ = child<Label>("text_from");
    time_ = child<Label>("text_create_time");
    title_ = child<Label>("text_title");
    description_ = child<Label>("text_description");
    select_ = child<CheckBox>("checkbox_select");
    favourite_ = child<CheckBox>("checkbox_favorite");
    readMark_ = child<ImageView>("imageview_isread");
    attachment_ = child("imageview_hasattach");
    pressed_ = child("imageview_pressed");
    for (const char* watermark :
         {"imageview_watermark_union", "imageview_watermark_nationalwar", "imageview_watermark_system_1",
          "imageview_watermark_system_2", "imageview_watermark_system_3"}) {
        child(watermark);
    }
    title_->setFontStyle(FontStyle::Bold);
    child("btn_view_detail_bg")->setTouchListener([this](Widget*, TouchEvent event) {
        // The highlight follows the finger and goes out on any event other than Began or Moved, so
        // a touch that ends without a tap clears it too.
        pressed_->setVisible(event == TouchEvent::Began || event == TouchEvent::Moved);
        if (event != TouchEvent::Ended) return;
        guideSignal("touch_mail_item");
        // The row is marked read before the callback runs, so whoever opens it already finds it
        // read.
        setRead(true);
        if (open_) open_(*this);
    });
    select_->setToggleListener([this](bool selected) {
        showSelectBox(selected);
        if (boxListener_) boxListener_(*this, Box::Select, selected);
    });
    favourite_->setToggleListener([this](bool selected) {
        if (boxListener_) boxListener_(*this, Box::Favourite, selected);
    });
}

void BaseInfoItem::onExit() {
    // The logic refers back to this row, so it goes when the row leaves the scene. From then on
    // isRead answers false and setRead does nothing until prepareShow gives a new logic.
    logic_.reset();
    GameWidget::onExit();
}

void BaseInfoItem::prepareShow(std::unique_ptr<BaseInfoLogic> logic) {
    // The new logic is stored before it fills the row, so calls it makes back into the row, such
    // as isRead, reach it and not the previous one. Null leaves the widgets as they were.
    logic_ = std::move(logic);
    if (logic_) logic_->prepareShow();
}

void BaseInfoItem::setSelectState(bool selected) {
    select_->setSelected(selected);
    showSelectBox(selected);
    if (boxListener_) boxListener_(*this, Box::Select, selected);
}

void BaseInfoItem::showSelectBox(bool selected) {
    // The front picture changes with the state while the mark stays the same, so this must run
    // whenever the selection changes.
    select_->loadTextures(selected ? kSelectOn : kSelectOff, kSelectMark);
}

void BaseInfoItem::setInFavoriteBox(bool inCollection) {
    inCollection_ = inCollection;
    // A row shown inside the favourites offers no box to add it to them.
    favourite_->setVisible(!inCollection);
}

void BaseInfoItem::setFavouriteBox(bool favourite) {
    // Sets the box to match the record and, unlike setSelectState, does not itself call the box
    // listener.
    favourite_->setSelected(favourite);
}

void BaseInfoItem::setRead(bool read) {
    if (logic_) logic_->setRead(read);
}

void BaseInfoItem::showRead(const char* picture, bool read) {
    readMark_->loadTexture(picture);
    // Only the looks change here; the read state itself stays with the logic. Unread titles are
    // bold.
    title_->setFontStyle(read ? FontStyle::Plain : FontStyle::Bold);
}

void BaseInfoItem::place(Widget* widget, float x, float y) {
    widget->setVisible(true);
    // Anchored at the middle of its left side, so x is the widget's left edge and y its vertical
    // centre.
    widget->setAnchorPoint({0, 0.5f});
    widget->setPosition({x, y});
}

void BaseInfoItem::showWatermarks(bool union_, bool nationalWar, bool system) {
    setShown("imageview_watermark_union", union_);
    setShown("imageview_watermark_nationalwar", nationalWar);
    for (const char* watermark :
         {"imageview_watermark_system_1", "imageview_watermark_system_2", "imageview_watermark_system_3"}) {
        setShown(watermark, system);
    }
}

// The load-more row

void HasMoreItemWidget::bind() {
    child<Label>("text_load_more")->setFontStyle(FontStyle::Bold);
    pressed_ = child("imageview_pressed");
    pressed_->setVisible(false);
    child("btn_load_more")->setTouchListener([this](Widget*, TouchEvent event) {
        if (event == TouchEvent::Began) {
            setBtnPressed();
            return;
        }
        // Moving keeps the highlight as it is; the events that remain end the touch.
        if (event == TouchEvent::Moved) return;
        setBtnNotPressed();
        // The highlight is cleared first, and only a completed tap asks for more.
        if (event == TouchEvent::Ended && loadMore_) loadMore_();
    });
}

void HasMoreItemWidget::setBtnPressed() {
    pressed_->setVisible(true);
}

void HasMoreItemWidget::setBtnNotPressed() {
    pressed_->setVisible(false);
}
