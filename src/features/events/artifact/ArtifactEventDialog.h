#pragma once

/// The artifact war: the artifacts with their holders, the war's time line, and the recipes that fuse them.

#include <vector>

#include "data/records/Exchange.h"
#include "data/records/Goods.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;
class GoodsFace;

enum class ArtifactEventDialogPanelType { None = 0, Detail = 1, Artifact = 2, Fuse = 3 };

/// What the three panels share: the state of the war and its time left, told again every half second.
class ArtifactEventDialogPanel : public GameWidget {
public:
    using GameWidget::GameWidget;
    void updateTime();

protected:
    void bind() override;
    /// A list of the panel's size in "pnl_item", whose rows are clones of `model`.
    DynamicAnimateVListView* addList(engine::Widget* model);
};

class ArtifactEventDialogDetailPanel : public ArtifactEventDialogPanel {
public:
    ArtifactEventDialogDetailPanel();
};

/// An artifact and who holds it; a tap goes to the holder's city while the war lasts.
class ArtifactEventDialogArtifactItem : public GameWidget {
public:
    ArtifactEventDialogArtifactItem();
    void prepareShow(const MemGood& goods);

protected:
    void bind() override;

private:
    void goToHolder();

    MemGood goods_;
    GoodsFace* face_ = nullptr;
};

class ArtifactEventDialogArtifactPanel : public ArtifactEventDialogPanel {
public:
    ArtifactEventDialogArtifactPanel();
    void prepareShow(std::vector<MemGood> artifacts);

protected:
    void bind() override;

private:
    std::vector<MemGood> artifacts_;
    DynamicAnimateVListView* list_ = nullptr;
};

/// A recipe: the artifact made, and the two goods that make it.
class ArtifactEventDialogFuseItem : public GameWidget {
public:
    ArtifactEventDialogFuseItem();
    void prepareShow(const MemArtifactMerge& recipe);

protected:
    void bind() override;

private:
    const MemGood& goodsAt(int tag) const;

    MemArtifactMerge recipe_;
    std::vector<GoodsFace*> faces_;
};

class ArtifactEventDialogFusePanel : public ArtifactEventDialogPanel {
public:
    ArtifactEventDialogFusePanel();
    void prepareShow(std::vector<MemArtifactMerge> recipes);

protected:
    void bind() override;

private:
    std::vector<MemArtifactMerge> recipes_;
    DynamicAnimateVListView* list_ = nullptr;
};

class ArtifactEventDialog : public BaseDialog {
public:
    ArtifactEventDialog();

    void prepareShow() {}
    void switchToPanel(ArtifactEventDialogPanelType type);
    ArtifactEventDialogPanel* getCurrentPanel() const { return panel_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    ArtifactEventDialogPanel* panel_ = nullptr;
    ArtifactEventDialogPanelType type_ = ArtifactEventDialogPanelType::None;
    std::vector<MemGood> artifacts_;
    std::vector<MemArtifactMerge> recipes_;
};

namespace artifact {

/// Opens the detail of the goods from the icon that shows it, unless there are no goods.
void showDetail(int gid, const engine::Widget& icon);

}  // namespace artifact
