#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Button.h"
#include "ui/scene/BaseSubScene.h"

/// A developer's scene that compares drawing from sheets with drawing from single files: it builds the same random
/// trees of widgets from the frames of three test sheets, or from files of the same pictures, and a button switches
/// between the two. It counts as the logon scene, so that leaving it shows the logon's loading view.
class SceneTest : public BaseSubScene {
public:
    static constexpr int kWidgetCount = 6;
    static constexpr int kDepthLimit = 4;
    static constexpr std::string_view kUnpackedFolder = "test_pack/unpacked/";

    SceneTest();

    static ResourceSetting getResourceSetting();
    void onCreated(const BundleData& bundle) override;

    bool isMerged() const { return merged_; }
    const std::vector<std::string>& textureNames() const { return textures_; }
    const std::vector<engine::Widget*>& generatedWidgets() const { return widgets_; }

protected:
    void bind() override;

private:
    void getTextureKeyOfPlist(const std::string& file);
    std::string randTexture() const;
    engine::Widget* generateWidgetAtDepth(int depth, int limit);
    engine::Widget* createButton(const std::string& normal, const std::string& pressed) const;
    engine::Widget* createImageView(const std::string& texture) const;
    engine::Widget* createListView() const;
    engine::Widget* createLoadingBar(const std::string& texture) const;
    engine::Widget* createSlider(const std::string& progress, const std::string& ball, const std::string& bar) const;
    void onButtonClick();
    void rebuild();

    bool merged_ = true;
    std::uint64_t seed_ = 0;
    std::vector<std::string> textures_;
    std::vector<engine::Widget*> widgets_;
    engine::Button* modeButton_ = nullptr;
};
