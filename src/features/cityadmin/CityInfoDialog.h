#pragma once

#include "data/Kinds.h"
#include "features/cityadmin/ResourcePanel.h"
#include "ui/dialog/BaseDialog.h"

enum class CityInfoShowType { Inspect = 0, TopUp = 1 };
/// The dialog's tabs: the resources are its only one.
enum class CityInfoTabIndex { Resources = 0 };

/// The city's resources on the whole screen: opened from the top bar to see what the city makes, or from a need that
/// is short, on that resource's tab with its packs alone.
class CityInfoDialog : public BaseDialog {
public:
    CityInfoDialog();

    void prepareShow(CityInfoShowType type);
    /// After `prepareShow`.
    void switchResourcePanel(resourceRules::NewResourceTabIndex tab);
    NewResourcePanel* panel() const { return panel_; }

    void onShowDidEnd() override;
    void onHideDidEnd() override;

protected:
    void bind() override;

private:
    CityInfoShowType type_ = CityInfoShowType::Inspect;
    engine::Widget* content_ = nullptr;
    NewResourcePanel* panel_ = nullptr;
};

/// A page that explains the figures of the city's people.
class IntroductionDialog : public BaseDialog {
public:
    IntroductionDialog();

protected:
    void bind() override;
};
