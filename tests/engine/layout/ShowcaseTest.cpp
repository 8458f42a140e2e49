/*
 * Loads the game's showcase page with its English texts, takes a screenshot, and fails if anything
 * was missing or a label's text did not fit.
 */
#include "engine/base/Missing.h"
#include "engine/layout/LayoutReader.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

using ShowcaseTest = EngineTest;

/// Stands in for the game's string tables.
struct EnglishReader : LayoutReader {
    std::string translate(std::string_view text) const override {
        // Only texts in braces are keys: {ok} looks up ok, and others pass unchanged. A key that
        // is not in the table gives an empty string.
        if (!text.starts_with('{')) return std::string(text);
        return texts[std::string(text.substr(1, text.size() - 2))].asString();
    }

    const Json::Value texts = Director::get().files().readJson("Strings/en_us/local.json").value_or(Json::Value());
};

void collectOverflows(const Node& node, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->overflows())
        texts.push_back(label->text());
    for (const Node* child : node.children()) collectOverflows(*child, texts);
}

TEST_F(ShowcaseTest, ShowsEveryWidgetAndScriptWithNothingMissingOrCutOff) {
    // Clearing comes before reading, as reports from loading the page count too.
    clearMissingThings();
    Widget* page = EnglishReader().read("KarthaneUI/showcase.json");
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    screenshot(Files::contentPath() + "../showcase.png");

    std::vector<std::string> overflows;
    collectOverflows(*page, overflows);
    EXPECT_THAT(overflows, IsEmpty());
    EXPECT_THAT(missingThings(), IsEmpty());
}

}  // namespace
