#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/OptionsReader.h"
#include "engine/widgets/Button.h"
#include "ui/GameWidget.h"

/// A row of buttons of which one is selected. A button that is added as a child becomes a tab, so a layout needs no
/// code to set them up. Selecting from code calls no listener.
class TabGroup : public GameWidget, public engine::OptionsReader {
public:
    struct Font {
        float size = 20;
        engine::Color3 color = engine::kBlack;
        /// Without one the title keeps its own.
        std::optional<engine::FontStyle> style = {};
    };

    using GameWidget::GameWidget;

    // The two looks. Until one is set, the buttons keep their own.
    void setNormalTexture(std::string picture);
    void setSelectTexture(std::string picture);
    void setNormalFont(const Font& font);
    void setSelectFont(const Font& font);

    /// The button may be anywhere in the tree. One that is already a tab is ignored.
    void addButton(engine::Button* button);
    int getButtonsCount() const { return static_cast<int>(buttons_.size()); }
    /// Null out of range.
    engine::Button* getButtonAt(int index) const;
    /// -1 when it is not a tab.
    int getButtonIndex(const engine::Button* button) const;
    /// The titles, from the first tab on.
    void setText(const std::vector<std::string>& titles);
    using GameWidget::setText;

    /// -1 at first.
    int selectedIndex() const { return selected_; }
    virtual void selectButton(int index);
    /// Gives every tab the unselected look, and leaves `selectedIndex` as it is.
    void noneSelectAllButtons();

    /// A locked tab shows a padlock, and a tap on it only goes to the lock listener.
    void setButtonLockAt(int index);
    void removeButtonLockAt(int index);
    /// Locks or unlocks every tab from `first` on.
    void lockTab(int first = 1);
    void unlockTab(int first = 1);

    void addSwitchTabEventLisntener(std::function<void(int previous, int index)> listener);
    void addSwitchLockTabEventLisntener(std::function<void(int index)> listener);

    void addChild(Node* child, std::optional<int> z = {}, std::optional<int> tag = {}) override;
    void readOptions(engine::LayoutOptions& options) override;

private:
    struct Look {
        std::string picture;
        std::optional<Font> font;

        void applyTo(engine::Button& button) const;
    };

    void refreshButtons();
    void onTabTapped(int index);

    std::vector<engine::Ref<engine::Button>> buttons_;
    Look normal_;
    Look select_;
    int selected_ = -1;
    std::function<void(int, int)> onSwitch_;
    std::function<void(int)> onLocked_;
};
