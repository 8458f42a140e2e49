/*
 * Runs the two prompts that ask for a rating. In the first, a star unlocks the next button, that
 * button picks the words and opens the second panel, and the answer there is stored before the
 * prompt closes. In the later one, the kind given to prepareShow decides which words appear and
 * which settings the answer writes. Both enter themselves in OnStage, where the free functions
 * look for them.
 */
#include "ui/guide/ScoreLayer.h"

#include <string>

#include "app/Subscriber.h"
#include "app/settings/Settings.h"
#include "engine/skeleton/SkeletonNode.h"
#include "platform/SupportPlatform.h"
#include "protocol/Event.h"
#include "ui/OnStage.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

// Four itself counts for the store. The words of the second panel and the answer both compare with
// this number, so what the player reads matches where a yes leads.
constexpr int kStarsForTheStore = 4;
constexpr const char* kStar = "KarthaneUI/recruit_ui/recruit_hero_star.png";
constexpr const char* kNoStar = "KarthaneUI/recruit_ui/recruit_hero_star_bg.png";

}  // namespace

bool isAnyScoreLayerExist() {
    return OnStage<ScoreLayer>::get() || OnStage<ScoreConfirmLayer>::get();
}

void removeScoreLayers() {
    // The two prompts are looked up separately, since either may be absent.
    if (auto* layer = OnStage<ScoreLayer>::get()) layer->removeFromParent();
    if (auto* layer = OnStage<ScoreConfirmLayer>::get()) layer->removeFromParent();
}

// ---- The first prompt

ScoreLayer::ScoreLayer() : GameWidget("KarthaneUI/game_main_ui_score_panel.json") {}

void ScoreLayer::bind() {
    // Just one of the two panels is enabled at a time; scrollToSecond swaps them.
    child("pnl_second")->setEnabled(false);
    next_ = child<Button>("pnl_first/img_word_back/btn_next");
    next_->setTapListener([this] {
        // The words are chosen at the tap because the number of stars is not known when the layout
        // is bound, and it can change until then.
        setText("pnl_second/img_word_back/lbl_word",
                tr(stars_ < kStarsForTheStore ? "score_ui_first_step_4" : "score_ui_first_step_3"));
        scrollToSecond();
    });
    // Until a star is chosen.
    next_->setTouchEnabled(false);
    next_->setBright(false);
    for (std::size_t i = 0; i < starButtons_.size(); ++i) {
        // The layout numbers its stars from 1, the array from 0, so index 0 is btn_star_1 and
        // reports one star.
        starButtons_[i] = child<Button>("pnl_first/img_word_back/img_star_total/btn_star_" + std::to_string(i + 1));
        starButtons_[i]->setTapListener([this, i] { fullStar(static_cast<int>(i) + 1); });
    }
    onTap("pnl_second/img_word_back/btn_yes", [this] { answer(true); });
    onTap("pnl_second/img_word_back/btn_no", [this] { answer(false); });

    auto* figure = require<SkeletonNode>("Animation/guide_small.json", "Animation/guide_small.atlas");
    figure->setPosition({-90, 0});
    figure->setScale(1.1f);
    figure->setAnimation(0, "animation", true);
    child("pnl_first/pnl_beauty")->addNode(figure);

    // Having been asked counts, even if the game is closed before an answer.
    Settings::kScoreFirstStep.set(true);
    // Stays false until answer() stores true, which takes both a yes and at least four stars.
    Settings::kScoreFirstStepValue.set(false);
}

void ScoreLayer::onEnter() {
    GameWidget::onEnter();
    OnStage<ScoreLayer>::enter(*this);
}

// May be called again with another number, also a lower one: 3 after 5 fills the buttons at 0 to 2
// and empties those at 3 and 4. The next button stays unlocked from the first call on.
void ScoreLayer::fullStar(int stars) {
    next_->setTouchEnabled(true);
    next_->setBright(true);
    stars_ = stars;
    for (std::size_t i = 0; i < starButtons_.size(); ++i) {
        starButtons_[i]->loadTextureNormal(static_cast<int>(i) < stars ? kStar : kNoStar);
    }
}

void ScoreLayer::scrollToSecond() {
    child("pnl_first")->setEnabled(false);
    child("pnl_second")->setEnabled(true);
}

void ScoreLayer::answer(bool yes) {
    // What is stored is whether the player was sent to the store, not the yes itself. Three stars
    // and a yes open the report mail and store false.
    const bool toTheStore = yes && stars_ >= kStarsForTheStore;
    if (yes) toTheStore ? SupportPlatform::openMarketLink() : SupportPlatform::sendReportEMail();
    Settings::kScoreFirstStepValue.set(toTheStore);
    Settings::kScoreFirstStep.set(true);
    removeFromParent();
}

// ---- The later question

ScoreConfirmLayer::ScoreConfirmLayer() : GameWidget("KarthaneUI/game_main_ui_score_confirm_panel.json") {}

void ScoreConfirmLayer::bind() {
    onTap("img_word_back/btn_yes", [this] { answer(true); });
    onTap("img_word_back/btn_no", [this] { answer(false); });
}

void ScoreConfirmLayer::onEnter() {
    GameWidget::onEnter();
    OnStage<ScoreConfirmLayer>::enter(*this);
}

// Has to come before the player answers. While kind_ is 0 or another number outside Kind, the
// layout's own words stay and answer() returns without storing anything or closing the prompt.
void ScoreConfirmLayer::prepareShow(int kind) {
    kind_ = kind;
    if (static_cast<Kind>(kind) == Kind::Ask) setText("img_word_back/lbl_word", tr("score_ui_second_step_1"));
    if (static_cast<Kind>(kind) == Kind::AskForGold) setText("img_word_back/lbl_word", tr("score_ui_second_step_2"));
}

void ScoreConfirmLayer::answer(bool yes) {
    switch (static_cast<Kind>(kind_)) {
        case Kind::Ask:
            // Set for a no as well, as this records the asking; the value below records the
            // answer.
            Settings::kScoreSecondStep.set(true);
            if (yes) SupportPlatform::openMarketLink();
            Settings::kScoreSecondStepValue.set(yes);
            break;
        case Kind::AskForGold:
            // This kind stores only that it was asked. A no sends no request for gold.
            Settings::kScoreThirdStep.set(true);
            if (yes) {
                SupportPlatform::openMarketLink();
                // The server grants the gold.
                sendRequest(VTProtocol::Event::AddGoldByGooglePlayScoreRequest{});
            }
            break;
        default: return;
    }
    removeFromParent();
}
