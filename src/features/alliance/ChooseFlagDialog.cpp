/*
 * Builds an alliance flag out of five numbers: a style, two ground colours, an icon and the icon's
 * colour. The dialog keeps them in parts_ and shows one panel at a time, whose strips report a
 * choice through a callback into setPart(), which redraws the previews. A change of tab replaces
 * the panel and sets the new one up from parts_, so the choices outlive it. prepareShow() has to
 * run before confirm(), as it fixes the starting flag and whether a change costs something.
 */
#include "features/alliance/ChooseFlagDialog.h"

#include <array>
#include <span>

#include <fmt/format.h>

#include "data/UnionUtil.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "features/alliance/AllianceRows.h"
#include "protocol/Union.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/faces/FlagFace.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "ui/widgets/lists/DynamicCycleListView.h"
#include "ui/widgets/world/WorldUnionFlag.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr auto kLayout = "KarthaneUI/game_main_ui_union_choose_flag.json";
constexpr auto kTabOn = "KarthaneUI/union_ui/union_ui_choose_flag_tab_btn_on.png";
constexpr auto kTabOff = "KarthaneUI/union_ui/union_ui_choose_flag_tab_btn.png";
constexpr auto kSwatchBack = "KarthaneUI/union_ui/union_ui_choose_flag_item_back.png";
constexpr auto kSeparator = "KarthaneUI/common_ui/common_redline_sep.png";
// Lined up with ChooseFlagStep: the index is cast to a step when a tab is tapped and compared with
// one when the tabs are repainted.
constexpr std::array<const char*, 4> kTabButtons{"img_choose/btn_choose_style", "img_choose/btn_choose_back_color",
                                                 "img_choose/btn_choose_icon", "img_choose/btn_choose_icon_color"};
constexpr Size kPanelSize{720, 375};
constexpr float kLabelSize = 25;
constexpr float kPreviewScale = 2;
constexpr Vec2 kWorldPreview{-29, -23};
constexpr Vec2 kSeparatorAt{360, 175};
/// From the middle of OK: the title makes room for the cost above it.
constexpr Vec2 kCostTitleBelowCost{0, -15};
constexpr float kCostTitleSizeWithCost = 22;
constexpr float kCostTitleSize = 25;
constexpr int kColors = static_cast<int>(UnionUtil::UNION_FLAG_COLORS.size());

/// A choice of a strip: a flag's ground in one style, a colour or an icon.
enum class Cell { Style, Color, Icon };

// One strip of a panel: the flag part it sets, the kind of item it shows, the number of choices,
// and where strip and counter go. A box is as tall as its items, 144, 100 or 150, and its width of
// 600 leaves 60 on both sides of the 720 wide panel.
struct StripLook {
    FlagPart part;
    Cell cell;
    int count;
    Rect box;
    Vec2 label;
};

constexpr StripLook kStyles[]{
    {FlagPart::Style, Cell::Style, UnionUtil::kFlagStyleCount, {60, 123, 600, 144}, {360, 80}}};
// The one step with two strips. They take y 240 to 340 and 55 to 155, which leaves a gap for the
// first counter at 210 and the separator at 175.
constexpr StripLook kGroundColors[]{
    {FlagPart::BackColor, Cell::Color, kColors, {60, 240, 600, 100}, {360, 210}},
    {FlagPart::SecondColor, Cell::Color, kColors, {60, 55, 600, 100}, {360, 25}},
};
constexpr StripLook kIcons[]{{FlagPart::Icon, Cell::Icon, UnionUtil::kFlagIconCount, {60, 120, 600, 150}, {360, 80}}};
constexpr StripLook kIconColors[]{{FlagPart::IconColor, Cell::Color, kColors, {60, 145, 600, 100}, {360, 80}}};

// The spans point at constexpr arrays at namespace scope, so they stay valid after the return. A
// step outside the enum gives an empty span and thus a panel without strips.
std::span<const StripLook> stripsOf(ChooseFlagStep step) {
    switch (step) {
        case ChooseFlagStep::Style: return kStyles;
        case ChooseFlagStep::Colors: return kGroundColors;
        case ChooseFlagStep::Icon: return kIcons;
        case ChooseFlagStep::IconColor: return kIconColors;
    }
    return {};
}

// Reads a part by its enum value, with setPartOf() as the writing twin; a new FlagPart needs a
// case in both. An unknown part reads as 0 and isn't written.
int partOf(const UnionFlagParts& parts, FlagPart part) {
    switch (part) {
        case FlagPart::Style: return parts.style;
        case FlagPart::BackColor: return parts.backColor;
        case FlagPart::SecondColor: return parts.secondColor;
        case FlagPart::Icon: return parts.icon;
        case FlagPart::IconColor: return parts.iconColor;
    }
    return 0;
}

void setPartOf(UnionFlagParts& parts, FlagPart part, int value) {
    switch (part) {
        case FlagPart::Style: parts.style = value; break;
        case FlagPart::BackColor: parts.backColor = value; break;
        case FlagPart::SecondColor: parts.secondColor = value; break;
        case FlagPart::Icon: parts.icon = value; break;
        case FlagPart::IconColor: parts.iconColor = value; break;
    }
}

}  // namespace

/// A style in the chooser's strip: the flag's ground in colours 0 and 1.
class FlagStyleItem : public Layout {
public:
    static constexpr Size kSize{150, 144};

    bool init() override {
        if (!Layout::init()) return false;
        setSize(kSize);
        style_ = create<UnionFlagStyle>();
        addNode(style_);
        return true;
    }
    void prepareShow(int style) { style_->setStyle(style); }

private:
    UnionFlagStyle* style_ = nullptr;
};

/// A colour in the chooser's strip: a square of it on its back.
class ChooseColorItem : public Layout {
public:
    static constexpr Size kSize{100, 100};
    static constexpr Size kSquare{78, 78};

    bool init() override {
        if (!Layout::init()) return false;
        setSize(kSize);
        auto* back = create<ImageView>(kSwatchBack);
        back->setPosition({kSize.width / 2, kSize.height / 2});
        addChild(back, 0);
        square_ = create<Layout>();
        square_->setSize(kSquare);
        // The square is placed by its corner, while the back above is placed by its middle: (100 -
        // 78) / 2 leaves a border of 11 all round.
        square_->setPosition({(kSize.width - kSquare.width) / 2, (kSize.height - kSquare.height) / 2});
        addChild(square_, 1);
        return true;
    }
    void prepareShow(int index) { square_->setBackgroundColor(Color4(UnionUtil::getUnionFlagColor(index))); }

private:
    Layout* square_ = nullptr;
};

/// An icon in the chooser's strip, tinted in the flag's icon colour.
class ChooseIconItem : public Layout {
public:
    static constexpr Size kSize{150, 150};
    static constexpr Size kFace{135, 150};

    bool init() override {
        if (!Layout::init()) return false;
        setSize(kSize);
        face_ = create<FlagFace>();
        face_->setName("face");
        face_->setFaceSize(kFace);
        face_->setPosition({(kSize.width - kFace.width) / 2, 0});
        addChild(face_);
        return true;
    }
    void prepareShow(int icon, int color) {
        face_->refresh(icon);
        face_->refreshColor(color);
    }

private:
    FlagFace* face_ = nullptr;
};

namespace {

// Makes the item type that the fill callback in ChooseFlagPanel::bind() casts to. The two switches
// must agree, since static_cast checks nothing at run time.
Widget* modelOf(Cell cell) {
    switch (cell) {
        case Cell::Style: return create<FlagStyleItem>();
        case Cell::Color: return create<ChooseColorItem>();
        case Cell::Icon: return create<ChooseIconItem>();
    }
    return nullptr;
}

}  // namespace

void ChooseFlagPanel::bind() {
    setSize(kPanelSize);
    if (step_ == ChooseFlagStep::Colors) {
        auto* separator = engine::create<ImageView>(kSeparator);
        separator->setPosition(kSeparatorAt);
        addChild(separator);
    }
    for (const StripLook& look : stripsOf(step_)) {
        auto* list = engine::create<DynamicCycleListView>();
        list->setSize(look.box.size());
        list->setPosition(look.box.origin());
        addChild(list);
        auto* label = engine::create<Label>();
        label->setFontSize(kLabelSize);
        label->setColor({255, 255, 255});
        label->setPosition(look.label);
        addChild(label);
        const Cell cell = look.cell;
        // iconColor_ is read when an item is filled, not captured, so a later colour reaches the
        // icons once the strip is refreshed.
        list->setChoices(modelOf(cell), look.count, [this, cell](Widget& item, int choice) {
            switch (cell) {
                case Cell::Style: return static_cast<FlagStyleItem&>(item).prepareShow(choice);
                case Cell::Color: return static_cast<ChooseColorItem&>(item).prepareShow(choice);
                case Cell::Icon: return static_cast<ChooseIconItem&>(item).prepareShow(choice, iconColor_);
            }
        });
        label->setText("");
        const FlagPart part = look.part;
        const int count = look.count;
        // Choices count from 0 but the counter from 1, so choice 0 of 12 reads 1/12. The locals
        // are captured by value because they are gone by the time the player chooses.
        list->addSelectEventListener([this, label, part, count](int choice) {
            label->setText(fmt::format("{}/{}", choice + 1, count));
            if (onChoice_) onChoice_(part, choice);
        });
        strips_.push_back({part, list, label});
    }
}

// Moves the strips to the given parts. iconColor_ must be updated before the refresh, because the
// fill callback reads it; the icons are refilled only if the colour has changed.
void ChooseFlagPanel::prepareShow(const UnionFlagParts& parts) {
    const bool recolour = iconColor_ != parts.iconColor;
    iconColor_ = parts.iconColor;
    for (const Strip& strip : strips_) {
        if (recolour && strip.part == FlagPart::Icon) strip.list->refreshItems();
        strip.list->setChooseIndex(partOf(parts, strip.part));
    }
}

// Gives null when this step has no strip for the part, such as Icon on the Style panel.
DynamicCycleListView* ChooseFlagPanel::strip(FlagPart part) const {
    for (const Strip& strip : strips_) {
        if (strip.part == part) return strip.list;
    }
    return nullptr;
}

ChooseFlagDialog::ChooseFlagDialog()
    : BaseDialog(DialogType::ChooseFlagDialog, kLayout, DialogMotion::slide(DialogSlideDirection::Right)) {}

void ChooseFlagDialog::bind() {
    alliance::dressPage(*this, alliance::Ground::Dark, tr("union_info_txt_change_flag"));
    for (int step = 0; step < static_cast<int>(kTabButtons.size()); ++step) {
        onTap(kTabButtons[step], [this, step] { switchToPanel(static_cast<ChooseFlagStep>(step)); });
    }
    onTap("pnl_flag/btn_random", [this] { randomFlag(); });
    onTap("img_btn_back/btn_ok", [this] { confirm(); });
    closeOn("img_btn_back/btn_cancel");
    setText("img_btn_back/btn_ok/img_cost_back/lbl_cost", std::to_string(kPrice));
    flag_ = engine::create<UnionFlagNode>();
    flag_->setScale(kPreviewScale);
    child<Widget>("pnl_flag_pos")->addChild(flag_);
    Widget* styleBox = child<Widget>("img_choose/pnl_style_icon");
    style_ = engine::create<UnionFlagStyle>();
    // Fits the style to the box by width alone: a box half as wide as a UnionFlagNode gives a
    // scale of 0.5.
    style_->setScale(styleBox->size().width / UnionFlagNode::kSize.width);
    styleBox->addNode(style_);
    Widget* iconBox = child<Widget>("img_choose/pnl_icon");
    icon_ = engine::create<FlagFace>();
    icon_->setFaceSize(iconBox->size());
    iconBox->addChild(icon_);
    worldFlag_ = engine::create<WorldUnionFlag>();
    worldFlag_->setPosition(kWorldPreview);
    child<Widget>("img_preview_world")->addNode(worldFlag_);
}

void ChooseFlagDialog::prepareShow(int flagId, bool showCost) {
    parts_ = UnionFlagParts::of(flagId);
    // Taken from parts_ and not from flagId, so that confirm() compares two ids made the same way
    // and an untouched flag counts as unchanged.
    initialFlagId_ = parts_.id();
    showCost_ = showCost;
    setShown("img_btn_back/btn_ok/img_cost_back", showCost);
    auto* costTitle = child<Label>("img_btn_back/btn_ok/lbl_cost_title");
    costTitle->setAnchorPoint({0.5f, 0.5f});
    costTitle->setPosition(showCost ? kCostTitleBelowCost : Vec2{});
    costTitle->setFontSize(showCost ? kCostTitleSizeWithCost : kCostTitleSize);
    refreshFlagView();
    switchToPanel(ChooseFlagStep::Style);
}

void ChooseFlagDialog::setStyle(int style) {
    setPart(FlagPart::Style, style);
}

// Writes the first colour directly and leaves the second to setPart(), so the previews are redrawn
// once for the pair and don't show a half-changed flag.
void ChooseFlagDialog::setFlagColor(int color1, int color2) {
    parts_.backColor = color1;
    setPart(FlagPart::SecondColor, color2);
}

void ChooseFlagDialog::setIcon(int icon) {
    setPart(FlagPart::Icon, icon);
}

void ChooseFlagDialog::setIconColor(int iconColor) {
    setPart(FlagPart::IconColor, iconColor);
}

// The trip through id() and back keeps parts_ to what a flag id can express, so the previews show
// the flag that confirm() would send.
void ChooseFlagDialog::setPart(FlagPart part, int value) {
    setPartOf(parts_, part, value);
    parts_ = UnionFlagParts::of(parts_.id());
    refreshFlagView();
}

// Takes a plain number, so both ends are checked first; -1 or a value past IconColor gives 0.
int ChooseFlagDialog::getFlagSubId(int part) const {
    const auto flagPart = static_cast<FlagPart>(part);
    return part >= 0 && flagPart <= FlagPart::IconColor ? partOf(parts_, flagPart) : 0;
}

void ChooseFlagDialog::randomFlag() {
    parts_ = UnionFlagParts::of(UnionUtil::randomFlagId());
    refreshFlagView();
    if (panel_) panel_->refresh(parts_);
}

// Without a receiver nothing happens and the dialog stays open. Without a cost the receiver gets
// the id at once, even an unchanged one. With a cost, an unchanged flag just closes the dialog,
// with no request and no call, while a changed one goes to the server and reaches the receiver
// only after the reply.
void ChooseFlagDialog::confirm() {
    if (!receiver_) return;
    const int flagId = parts_.id();
    if (!showCost_ || flagId == initialFlagId_) {
        if (!showCost_) receiver_(flagId);
        return hideDialog();
    }
    request(VTProtocol::Union::ModifyFlagRequest{.unionFlag = flagId},
            [this, flagId](const VTProtocol::Union::ModifyFlagRespons&) {
                receiver_(flagId);
                hideDialog();
            });
}

// Replaces the panel unless the step is already open. prepareShow() follows the creation, since a
// new panel knows nothing of the parts chosen earlier.
void ChooseFlagDialog::switchToPanel(ChooseFlagStep step) {
    if (panel_ && panel_->step() == step) return;
    if (panel_) panel_->removeFromParent();
    panel_ = engine::create<ChooseFlagPanel>(step, [this](FlagPart part, int choice) { setPart(part, choice); });
    if (!panel_) return;
    panel_->prepareShow(parts_);
    child<Widget>("img_choose/pnl_scr")->addChild(panel_);
    for (int tab = 0; tab < static_cast<int>(kTabButtons.size()); ++tab) {
        child<Button>(kTabButtons[tab])->loadTextureNormal(tab == static_cast<int>(step) ? kTabOn : kTabOff);
    }
}

// Paints the previews from parts_ alone, so it has to follow a change of parts_.
void ChooseFlagDialog::refreshFlagView() {
    flag_->setColor(parts_.backColor, parts_.secondColor, parts_.style, parts_.icon, parts_.iconColor);
    style_->setStyle(parts_.style);
    const auto tint = [this](const char* swatch, int color) {
        child<Widget>(swatch)->setColor(UnionUtil::getUnionFlagColor(color));
    };
    tint("img_choose/img_icon_color_0", parts_.backColor);
    tint("img_choose/img_icon_color_1", parts_.secondColor);
    // Both swatches of the icon tab take the same colour, since an icon has one where the ground
    // has two.
    tint("img_choose/img_icon_icon_color_0", parts_.iconColor);
    tint("img_choose/img_icon_icon_color_1", parts_.iconColor);
    icon_->refreshByFlagId(parts_.id());
    worldFlag_->prepareShow(parts_.id(), false);
}
