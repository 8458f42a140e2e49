#pragma once

#include <functional>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/flags/UnionFlagParts.h"

class DynamicCycleListView;
namespace engine {
class Label;
}
class FlagFace;
class UnionFlagNode;
class UnionFlagStyle;
class WorldUnionFlag;

/// The chooser's tabs, in the order of their buttons.
enum class ChooseFlagStep { Style = 0, Colors = 1, Icon = 2, IconColor = 3 };

/// A part of a flag id, as `ChooseFlagDialog::getFlagSubId` names them.
enum class FlagPart { Style = 0, BackColor = 1, SecondColor = 2, Icon = 3, IconColor = 4 };

/// One tab of the chooser: one strip of choices for each part of the flag it sets, each with its "n/count" label.
class ChooseFlagPanel : public GameWidget {
public:
    using OnChoice = std::function<void(FlagPart part, int choice)>;

    ChooseFlagPanel(ChooseFlagStep step, OnChoice onChoice) : step_(step), onChoice_(std::move(onChoice)) {}

    ChooseFlagStep step() const { return step_; }
    /// Centres every strip on the part of `parts` it sets, and tints the icons in the flag's icon colour.
    void prepareShow(const UnionFlagParts& parts);
    void refresh(const UnionFlagParts& parts) { prepareShow(parts); }
    /// The strip that sets `part`, if this tab has one.
    DynamicCycleListView* strip(FlagPart part) const;

protected:
    void bind() override;

private:
    struct Strip {
        FlagPart part;
        DynamicCycleListView* list = nullptr;
        engine::Label* label = nullptr;
    };

    ChooseFlagStep step_ = ChooseFlagStep::Style;
    OnChoice onChoice_;
    std::vector<Strip> strips_;
    int iconColor_ = 0;
};

/// Composes an alliance's flag part by part, or at random. Founding an alliance takes the flag back for nothing; the
/// alliance's own flag costs gold and changes only once the server agrees.
class ChooseFlagDialog : public BaseDialog {
public:
    static constexpr int kPrice = 1000;
    /// Who takes the flag: the founding panel, or the alliance's hall after the server has agreed.
    using Receiver = std::function<void(int flagId)>;

    ChooseFlagDialog();

    /// `showCost` is true for the alliance's own flag, which costs gold and is sent to the server.
    void prepareShow(int flagId, bool showCost);
    void setTarget(Receiver receiver) { receiver_ = std::move(receiver); }

    void setStyle(int style);
    void setFlagColor(int color1, int color2);
    void setIcon(int icon);
    void setIconColor(int iconColor);
    void setPart(FlagPart part, int value);
    void randomFlag();
    void confirm();
    void switchToPanel(ChooseFlagStep step);

    int flagId() const { return parts_.id(); }
    int getFlagSubId(int part) const;
    ChooseFlagPanel* getCurrentPanel() const { return panel_; }
    /// The flag as the world map shows it.
    const WorldUnionFlag& worldPreview() const { return *worldFlag_; }

protected:
    void bind() override;

private:
    void refreshFlagView();

    UnionFlagParts parts_;
    int initialFlagId_ = 0;
    bool showCost_ = false;
    Receiver receiver_;
    ChooseFlagPanel* panel_ = nullptr;
    UnionFlagNode* flag_ = nullptr;
    UnionFlagStyle* style_ = nullptr;
    FlagFace* icon_ = nullptr;
    WorldUnionFlag* worldFlag_ = nullptr;
};
