/*
 * Starts the unpacking as soon as the scene is created and stays the manager's delegate until
 * onExit. Progress calls merely store two counters, which updateProgressView later turns into the
 * text and the bar.
 */
#include "features/login/updater/SceneUnpack.h"

#include <fmt/format.h>

#include "features/login/updater/ZipAssetErrorDialog.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

SceneUnpack::SceneUnpack() : AssetUpdateScene(SubSceneType::Unpack, SubSceneType::Download) {}

void SceneUnpack::onCreated(const BundleData& bundle) {
    AssetUpdateScene::onCreated(bundle);
    ViewController::getInstance().getRunningScene()->startShowBgAnimation(true, BgAnimType::Normal);
    ZipAssetManager& zip = ZipAssetManager::getInstance();
    // Set before unpackData, so that a report made during that call already finds its delegate.
    zip.setZipAssetDelegate(this);
    zip.unpackData();
    startShowUnpackView();
    playBgm();
}

void SceneUnpack::onExit() {
    ZipAssetManager::getInstance().unsetZipAssetDelegate();
    AssetUpdateScene::onExit();
}

void SceneUnpack::startShowUnpackView() {
    setProgressText(tr("unpack_ui_txt_unpacking"));
    setTip(tr("ui_unpack_txt_unpack_no_traffic_consume"));
}

void SceneUnpack::onZipAssetProgress(int entriesDone, int entryCount, long long, int) {
    done_ = entriesDone;
    total_ = entryCount;
}

void SceneUnpack::onZipAssetError(ZipAssetErrorCode code) {
    stopUpdating();
    openDialog<ZipAssetErrorDialog>(code);
}

void SceneUnpack::updateProgressView() {
    // Without a total there is no count to write. With 3 of 12 entries done, the text ends in
    // "(3/12)".
    if (total_ == 0) return setProgressText(tr("unpack_ui_txt_unpacking"));
    setProgressText(tr("unpack_ui_txt_unpacking") + fmt::format("({}/{})", done_, total_));
    updateSliderPercent();
}
