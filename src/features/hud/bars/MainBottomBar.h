#pragma once

#include <optional>

#include "data/Kinds.h"
#include "ui/GameWidget.h"
#include "ui/dialog/DialogType.h"
#include "ui/guide/TaskGuideTargetDelegate.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

/// The foot of the city and world screens: the round button that goes from the inner city to the outer city, the
/// world map and back, a strip of the features' buttons with their badges, and the chat line.
class MainBottomBar : public GameWidget, public TaskGuideTargetDelegate {
public:
    /// Not drawn while a dialog covers it.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    MainBottomBar();

    void load();
    void scrollViewScrollToLeft();
    /// Sets the switch button's picture for the ground on show.
    void refreshChangeButton(CitySceneType ground);
    void refreshUnreadCount();
    void refreshUnionApplyCount();
    void refreshTaskCount();

    void showArrow(const MemTaskGuideConfig& config) override;
    void hideArrow() override;

protected:
    void bind() override;
    void onEnter() override;

private:
    void bindButtons();
    void onSwitch();
    void openBuildingOf(BuildingKind kind, DialogKind open, const char* missing, void (*show)(int buildingId));
    void checkVisibleButtons();
    void updatePerSecond();
    void setBadge(std::string_view button, std::optional<int> count);

    engine::Button* switch_ = nullptr;
    engine::ScrollView* strip_ = nullptr;
    engine::Node* discountTag_ = nullptr;
    engine::Node* arrow_ = nullptr;
};
