#pragma once

#include "app/assets/ZipAssetManager.h"
#include "features/login/updater/AssetUpdateScene.h"

/// Unpacks the game's main archive, counting its entries, and then hands over to the download scene. When the archive
/// cannot be unpacked it says so, and the game ends.
class SceneUnpack : public AssetUpdateScene, public ZipAssetManagerDelegateProtocol {
public:
    SceneUnpack();

    void onCreated(const BundleData& bundle) override;
    void onExit() override;

    void onZipAssetError(ZipAssetErrorCode code) override;
    void onZipAssetProgress(int entriesDone, int entryCount, long long bytesDone, int commentLength) override;
    void onZipAssetSuccess() override { finished_ = true; }

protected:
    void updateProgressView() override;

private:
    void startShowUnpackView();
};
