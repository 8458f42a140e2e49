#pragma once

#include "app/assets/DownloadAssetManager.h"
#include "features/login/updater/AssetUpdateScene.h"

/// Fetches the download profile and the files that it lists, counting the bytes, and then hands over to the logon
/// scene. A failure is told in a toast, and the game goes on with the files that it has.
class ScenesDownload : public AssetUpdateScene, public DownloadAssetManagerDelegateProtocol {
public:
    /// The steps, each started by the end of the one before.
    enum class Phase { NotStarted, Profile, Check, Files };
    /// Above this the bar is near enough its end to go on at once.
    static constexpr float kNearlyFullPercent = 89;

    ScenesDownload();

    void onCreated(const BundleData& bundle) override;
    void onExit() override;
    Phase phase() const { return phase_; }

    void onDownloadAssetError(DownloadAssetErrorCode code) override;
    void onDownloadAssetProfileSuccess() override;
    void onDownloadAssetProgress(int filesDone, int fileCount, std::int64_t bytesDone,
                                 std::int64_t bytesTotal) override;
    void onDownloadAssetProgressAFile(std::int64_t bytes) override { done_ += bytes; }
    void onDownloadAssetCheckMD5Done() override;
    void onDownloadAssetSuccess() override;

protected:
    void updateProgressView() override;

private:
    void startShowDownloadView();

    Phase phase_ = Phase::NotStarted;
    bool failureShown_ = false;
};
