#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class CityGroundOtherNode;
namespace engine {
class NineSlice;
class TextNode;
}  // namespace engine

/// A sprite that shows one character of a row of equal cells, a frame of a sheet, so that a number batches with the
/// other numbers and with the sheet's other frames.
class SingleCharSprite : public engine::Sprite {
public:
    SingleCharSprite(std::string_view charset, std::string_view frameName, int charWidth, int charHeight, char initial);

    /// A character outside the set shows the first cell.
    void setChar(char ch);
    float getRealWidth() const { return scaleX() * static_cast<float>(charWidth_); }

private:
    std::string charset_;
    int charWidth_;
    int charHeight_;
};

/// The level of a building on a small blue badge, and its name on a plate that slides out beside it once the player
/// has zoomed in far enough. The badge, the digits, the plate and the name live in the batches of the ground's label
/// layer, and the label keeps them on its own position and scale; without a layer, the plate and the name are its
/// children.
class BuildingLevelLabel : public engine::Node {
public:
    enum class NameState { Closed = 0, Moving = 1, Open = 2 };

    static constexpr std::string_view kDigits = "0123456789";
    /// In the sheet of the badges.
    static constexpr std::string_view kDigitsFrame = "city_building_label_digits.png";
    static constexpr int kDigitWidth = 18;
    static constexpr int kDigitHeight = 27;
    static constexpr float kLevelScale = 0.75f;
    /// The badge's scale on screen above which the name slides out, and below which it goes back.
    static constexpr float kShowNameScale = 0.43f;
    static constexpr float kHideNameScale = 0.41f;
    /// The name changes at most this often, in seconds.
    static constexpr float kNameChangeSeconds = 3;

    explicit BuildingLevelLabel(CityGroundOtherNode* labelLayer);
    ~BuildingLevelLabel() override;

    void setLevel(int level);
    void setName(std::string_view name);

    void setPosition(engine::Vec2 position) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    /// Scales the node in y alone and hides the digits; the wall's empty place uses 0 to hide its label.
    void setScale(float scale) override;
    void setVisible(bool visible) override;

    /// The ground's show-level switch.
    void toggleEnable(bool enabled);
    /// The building's state: not showable while it is being built or demolished.
    void toggleShowable(bool showable);
    bool isEnabled() const { return enabled_; }
    bool isShowable() const { return showable_; }
    void setSettingShowName(bool show);

    /// The pop of the digits after an upgrade.
    void runUpgradeEffect();
    /// Lays the digits out at a scale, centred on the label's position.
    void setLevelScale(float scale);
    float levelScale() const { return levelScale_; }

    void removeFromParent(bool cleanup = true) override;

    NameState nameState() const { return nameState_; }
    engine::Sprite* badge() const { return badge_; }
    const std::vector<engine::Ref<SingleCharSprite>>& digits() const { return digits_; }
    engine::NineSlice* namePlate() const { return plate_; }
    engine::TextNode* nameText() const { return nameText_; }

    /// Every 0.2 s: opens or closes the name by the badge's scale on screen.
    void checkNameSpan(float dt);

protected:
    bool init() override;

private:
    void checkVisible();
    void showName();
    void hideName();
    void fitPlate();
    engine::Size openPlateSize() const;
    /// Puts the plate and the name where the label's position and scale say.
    void placeName();
    /// The plate and the name show together, and only while the label does.
    void showPlate(bool shown);

    CityGroundOtherNode* labelLayer_;
    engine::Ref<engine::Sprite> badge_;
    std::vector<engine::Ref<SingleCharSprite>> digits_;
    engine::Ref<engine::NineSlice> plate_;
    engine::Ref<engine::TextNode> nameText_;
    NameState nameState_ = NameState::Closed;
    float sinceNameChange_ = kNameChangeSeconds;
    float levelScale_ = kLevelScale;
    /// How far the middle of the name is from the plate's left end, in the plate's own points.
    float nameAlong_ = 0;
    bool plateShown_ = false;
    bool enabled_ = true;
    bool showable_ = true;
    bool settingShowName_ = true;
};

/// Pops the digits of a level label: it scales the digits alone, from the label node's own x scale to a value.
class BuildingLevelScaleAction : public engine::IntervalAction {
public:
    BuildingLevelScaleAction(float seconds, float scale) : IntervalAction(seconds), end_(scale) {}

    void update(float t) override;

protected:
    void startWithTarget(engine::Node* target) override;

private:
    float start_ = 0;
    float end_;
};
