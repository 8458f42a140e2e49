/*
 * Takes the download through its phases, with each delegate callback starting the next one. The
 * phase is moved on before the manager is called, so a callback that arrives during that call
 * already meets the new phase. Byte counts are stored as they arrive, and updateProgressView turns
 * them into text and bar.
 */
#include "features/login/updater/ScenesDownload.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/Director.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

constexpr double kBytesPerMegabyte = 1024 * 1024;
/// The total shown is a little above the real one, so that the text never claims the end before the bar.
constexpr double kShownTotalExtra = 0.1;

}  // namespace

ScenesDownload::ScenesDownload() : AssetUpdateScene(SubSceneType::Download, SubSceneType::Logon) {}

void ScenesDownload::onCreated(const BundleData& bundle) {
    AssetUpdateScene::onCreated(bundle);
    ViewController::getInstance().getRunningScene()->startShowBgAnimation(true, BgAnimType::FestivalIfOn);
    startShowDownloadView();
    DownloadAssetManager& downloads = DownloadAssetManager::getInstance();
    downloads.setDownloadAssetDelegate(this);
    playBgm();
    // The delegate is set again whenever this runs, but a download that has already begun is not
    // started twice.
    if (phase_ != Phase::NotStarted) return;
    phase_ = Phase::Profile;
    downloads.startToDownloadProfile();
}

void ScenesDownload::onExit() {
    DownloadAssetManager::getInstance().unsetDownloadAssetDelegate();
    AssetUpdateScene::onExit();
}

void ScenesDownload::startShowDownloadView() {
    setProgressText(tr("download_ui_txt_check"));
    setTip(tr("download_ui_txt_check"));
}

void ScenesDownload::onDownloadAssetProfileSuccess() {
    // A repeated or late callback finds another phase and is ignored, so the check cannot start
    // twice.
    if (phase_ != Phase::Profile) return;
    phase_ = Phase::Check;
    DownloadAssetManager::getInstance().startToCheckMD5();
}

void ScenesDownload::onDownloadAssetCheckMD5Done() {
    if (phase_ != Phase::Check) return;
    phase_ = Phase::Files;
    DownloadAssetManager::getInstance().startToDownloadAsset();
}

void ScenesDownload::onDownloadAssetProgress(int, int, std::int64_t bytesDone, std::int64_t bytesTotal) {
    done_ = bytesDone;
    total_ = bytesTotal;
}

void ScenesDownload::onDownloadAssetError(DownloadAssetErrorCode code) {
    spdlog::warn("The game files could not all be updated (error {})", static_cast<int>(code));
    // Later errors are logged but bring no second toast. Neither phase_ nor finished_ changes
    // here.
    if (std::exchange(failureShown_, true)) return;
    showToast(ToastType::Fail, tr("download_ui_txt_fail"));
}

void ScenesDownload::onDownloadAssetSuccess() {
    DownloadAssetManager& downloads = DownloadAssetManager::getInstance();
    downloads.dealRelateFilesAfterDownloadFinish();
    downloads.deleteTmpFilesAfterDownloadFinish();
    engine::Director::get().files().clearCache();
    // The test is strict: at exactly 89 the scene still waits kUpdateSeconds, which leaves the bar
    // time to move on before the scene ends.
    if (barPercent() > kNearlyFullPercent) {
        finished_ = true;
    } else {
        scheduleOnce("trueOnDownloadAssetSuccess", kUpdateSeconds, [this] { finished_ = true; });
    }
}

void ScenesDownload::updateProgressView() {
    if (total_ == 0) return setProgressText(tr("download_ui_txt_check"));
    // With 5242880 of 10485760 bytes done this shows "(5.0MB/10.1MB)".
    setProgressText(tr("download_ui_txt_downloaning") +
                    fmt::format("({:.1f}MB/{:.1f}MB)", static_cast<double>(done_) / kBytesPerMegabyte,
                                kShownTotalExtra + static_cast<double>(total_) / kBytesPerMegabyte));
    setTip(tr("download_ui_txt_tip"));
    updateSliderPercent();
}
