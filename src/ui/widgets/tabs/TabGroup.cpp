/*
 * Turns buttons into tabs and keeps their looks, selection and locks consistent. Buttons arrive
 * through addChild or addButton, and their position in buttons_ is their index everywhere else.
 * Setters store a look and repaint the tabs by comparing each index with selected_. A tap ends in
 * onTabTapped, which either reports a locked tab or changes the selection and then tells the
 * switch listener.
 */
#include "ui/widgets/tabs/TabGroup.h"

#include <algorithm>

#include "engine/layout/LayoutOptions.h"
#include "engine/widgets/ImageView.h"
#include "ui/layout/UISoundButton.h"
#include "ui/widgets/LayoutUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kLockName = "img_tab_lock";
/// Our padlock is drawn with its own corner on the tab's lower left corner, small enough to stay clear of a title that
/// fills the tab: centred on the corner, it would lie over the neighbouring tab as well.
constexpr Size kLockSize{34, 34};
constexpr Vec2 kLockAnchor{0, 0};

}  // namespace

void TabGroup::Look::applyTo(Button& button) const {
    // A part that is not set leaves the button as it is, so what one look sets the other must set
    // too, or it stays on when the selection moves.
    if (!picture.empty()) button.loadTextureNormal(picture);
    if (!font) return;
    button.setTitleFontSize(font->size);
    button.setTitleColor(font->color);
    if (font->style) button.titleLabel()->setFontStyle(*font->style);
}

void TabGroup::setNormalTexture(std::string picture) {
    normal_.picture = std::move(picture);
    refreshButtons();
}

void TabGroup::setSelectTexture(std::string picture) {
    select_.picture = std::move(picture);
    refreshButtons();
}

void TabGroup::setNormalFont(const Font& font) {
    normal_.font = font;
    refreshButtons();
}

void TabGroup::setSelectFont(const Font& font) {
    select_.font = font;
    refreshButtons();
}

void TabGroup::readOptions(LayoutOptions& options) {
    if (auto picture = options.file("normal")) setNormalTexture(std::move(*picture));
    if (auto picture = options.file("selected")) setSelectTexture(std::move(*picture));
}

void TabGroup::refreshButtons() {
    for (int index = 0; index < getButtonsCount(); ++index) {
        (index == selected_ ? select_ : normal_).applyTo(*buttons_[index]);
    }
}

void TabGroup::addChild(Node* child, std::optional<int> z, std::optional<int> tag) {
    // Children of other kinds are added as usual; the cast gives null for them, and addButton
    // ignores null.
    GameWidget::addChild(child, z, tag);
    addButton(dynamic_cast<Button*>(child));
}

void TabGroup::addButton(Button* button) {
    if (!button || getButtonIndex(button) >= 0) return;
    // The index is read before the button is stored, so the first one gets 0. It is fixed in the
    // callback from then on, which relies on tabs keeping their order and not being taken out of
    // buttons_.
    button->setTapListener(lifetime().guard([this, index = getButtonsCount()] { onTabTapped(index); }));
    buttons_.emplace_back(button);
    // selectButton accepts only existing tabs, so a new one cannot be the selected one yet.
    normal_.applyTo(*button);
    if (auto* sounding = dynamic_cast<UISoundButton*>(button)) {
        sounding->toggleClickSound(true);
        sounding->setClickSound("music/click_tab_first.ogg");
    }
}

Button* TabGroup::getButtonAt(int index) const {
    return index >= 0 && index < getButtonsCount() ? buttons_[index].get() : nullptr;
}

int TabGroup::getButtonIndex(const Button* button) const {
    const auto found = std::find(buttons_.begin(), buttons_.end(), button);
    return found == buttons_.end() ? -1 : static_cast<int>(found - buttons_.begin());
}

void TabGroup::setText(const std::vector<std::string>& titles) {
    for (std::size_t i = 0; i < std::min(titles.size(), buttons_.size()); ++i) buttons_[i]->setTitleText(titles[i]);
}

void TabGroup::selectButton(int index) {
    if (!getButtonAt(index)) return;
    selected_ = index;
    refreshButtons();
}

void TabGroup::noneSelectAllButtons() {
    // Only the buttons are repainted. Since selected_ stays, the next refreshButtons, for instance
    // from setting a font, gives that tab its selected look again.
    for (Button* button : buttons_) normal_.applyTo(*button);
}

void TabGroup::setButtonLockAt(int index) {
    Button* button = getButtonAt(index);
    // The padlock is found by its name, so locking a tab twice adds only one.
    if (!button || button->childByName(kLockName)) return;
    auto* lock = create<ImageView>("KarthaneUI/common_ui/common_ui_lock.png");
    lock->setName(kLockName);
    lock->setSize(kLockSize);
    lock->setAnchorPoint(kLockAnchor);
    button->addChild(lock);
    LayoutUtil::layout(*lock, kLockAnchor, *button, LayoutUtil::kLeftBottom);
    // The press effect doubles as the lock flag that onTabTapped reads. Other code that switches
    // it off on a tab makes that tab count as locked, padlock or not.
    button->setPressEffectEnabled(false);
}

void TabGroup::removeButtonLockAt(int index) {
    Button* button = getButtonAt(index);
    if (!button) return;
    button->removeChild(button->childByName(kLockName));
    button->setPressEffectEnabled(true);
}

void TabGroup::lockTab(int first) {
    // With four tabs, a first of 1 locks 1, 2 and 3; a first beyond the end does nothing.
    for (int index = first; index < getButtonsCount(); ++index) setButtonLockAt(index);
}

void TabGroup::unlockTab(int first) {
    for (int index = first; index < getButtonsCount(); ++index) removeButtonLockAt(index);
}

void TabGroup::addSwitchTabEventLisntener(std::function<void(int, int)> listener) {
    // There is room for one listener: a second call replaces the first.
    onSwitch_ = std::move(listener);
}

void TabGroup::addSwitchLockTabEventLisntener(std::function<void(int)> listener) {
    onLocked_ = std::move(listener);
}

void TabGroup::onTabTapped(int index) {
    if (!buttons_[index]->isPressEffectEnabled()) {
        // The copy keeps the function alive while it runs, even if it sets another listener.
        if (const auto listener = onLocked_) listener(index);
    } else if (const int previous = selected_; previous != index) {
        // The old index is saved before the selection moves, so the first switch reports -1 as the
        // previous one. The listener already sees the new selection.
        selectButton(index);
        if (const auto listener = onSwitch_) listener(previous, index);
    }
}
