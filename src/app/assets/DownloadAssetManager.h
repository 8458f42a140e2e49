#pragma once

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/assets/WorkerMailbox.h"
#include "app/assets/WorkerThread.h"
#include "util/Singleton.h"
#include "util/json/Fields.h"

/// One file of the download profile: its path below the asset root, its MD5 digest (when "code" holds one), its
/// size, and the files that must come from the download folder together with it.
struct MemDownloadAssetInfo {
    std::string path;
    std::string code;
    std::int64_t size = 0;
    std::vector<std::string> relateList;
    VT_FIELDS(path, code, size, relateList);
};

/// The files that one client version uses.
struct MemDownloadAssetVersionInfo {
    int version = 0;
    std::vector<MemDownloadAssetInfo> fileList;
    VT_FIELDS(version, fileList);
};

/// What went wrong in a download; the flow goes on after each.
enum class DownloadAssetErrorCode {
    /// The profile could not be fetched, or the stored one cannot be read.
    ProfileFailed = 1,
    /// Some listed files were refused or could not be fetched; the shipped ones stay in use.
    FilesFailed = 2,
};

/// Hears how a download goes, on the main thread.
class DownloadAssetManagerDelegateProtocol {
public:
    virtual ~DownloadAssetManagerDelegateProtocol() = default;
    virtual void onDownloadAssetError(DownloadAssetErrorCode) {}
    virtual void onDownloadAssetProfileSuccess() {}
    virtual void onDownloadAssetProgress(int /*filesDone*/, int /*fileCount*/, std::int64_t /*bytesDone*/,
                                         std::int64_t /*bytesTotal*/) {}
    /// Bytes of the file that is being fetched.
    virtual void onDownloadAssetProgressAFile(std::int64_t /*bytes*/) {}
    virtual void onDownloadAssetCheckMD5Progress(int /*done*/, int /*count*/) {}
    virtual void onDownloadAssetCheckMD5Done() {}
    /// The flow has ended, also after errors.
    virtual void onDownloadAssetSuccess() {}
};

/// Updates the game's files from a file server without a new release. A profile lists the files of each client
/// version; those missing or outdated here are fetched into "download_res", which comes first among the search paths,
/// so that a fetched file is used in place of the shipped one. Fetches run on worker threads; the delegate hears of
/// them on the main thread. The download scene drives the steps in turn: profile, check, files.
class DownloadAssetManager : public Singleton<DownloadAssetManager> {
public:
    static constexpr const char* kProfileName = "downloadasset.txt";
    static constexpr const char* kStoreFolder = "download_res";
    static constexpr const char* kTempSuffix = ".download";
    static constexpr long kTimeoutSeconds = 10;

    ~DownloadAssetManager();

    /// `fileServer` is the base address of the file server, ending in "/". Puts the download folder in front.
    bool init(std::string fileServer, int version);

    void setDownloadAssetDelegate(DownloadAssetManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    void unsetDownloadAssetDelegate() { delegate_ = nullptr; }

    /// Each does nothing while the same kind of work runs.
    void startToDownloadProfile();
    /// Decides what to fetch from the stored profile, on this thread, and deletes what the profile no longer wants.
    void startToCheckMD5();
    void startToDownloadAsset();
    /// A fetched file whose companions are not all fetched too goes, so that the shipped set stays together.
    void dealRelateFilesAfterDownloadFinish();
    void deleteTmpFilesAfterDownloadFinish();

    /// The download folder, without a slash at the end.
    const std::string& getStorePath() const { return storePath_; }
    void addResPath();
    const std::vector<MemDownloadAssetInfo>& getDownloadList() const { return downloadList_; }
    /// Whether a worker runs.
    bool isBusy() const { return profileWorker_.isRunning() || assetWorker_.isRunning(); }

    bool isFileExistInsideDownloadPath(const std::string& path) const;
    bool isFileMatchInsideDownloadPath(const MemDownloadAssetInfo& info) const;
    /// Whether the copy that the other search paths find is the listed one.
    bool isFileMatchOutOfDownloadPath(const MemDownloadAssetInfo& info) const;
    bool removeFileInDownloadPath(const MemDownloadAssetInfo& info) const;
    /// Deletes only below the download folder.
    bool removeFileInDownloadPathByFileFullPath(const std::string& fullPath) const;
    static std::int64_t getFileSizeByFullPath(const std::string& fullPath);
    /// Every file below `dir` but the profile, by full path.
    static void getAllFilesInPath(const std::string& dir, std::set<std::string>& files);

private:
    struct Message {
        enum class Kind { Done, ProfileDone, Progress, ProgressAFile, CheckDone, Error };
        Kind kind = Kind::Done;
        int filesDone = 0;
        int fileCount = 0;
        std::int64_t bytesDone = 0;
        std::int64_t bytesTotal = 0;
        DownloadAssetErrorCode error = DownloadAssetErrorCode::ProfileFailed;
    };

    void deliver(const Message& message);
    void findOutFilesToDownload();
    /// The usable entries of the stored profile for this version; empty, after a log line, when it cannot be read.
    std::vector<MemDownloadAssetInfo> readStoredFileList(bool& damaged) const;
    void removeDownloadFileNotInProfile(const std::vector<MemDownloadAssetInfo>& list) const;
    std::string storedPathOf(const std::string& path) const { return storePath_ + "/" + path; }

    std::vector<MemDownloadAssetInfo> downloadList_;
    std::vector<MemDownloadAssetInfo> currentFileList_;
    std::string fileServer_;
    int version_ = 0;
    std::string storePath_;
    WorkerMailbox<Message> mailbox_;
    DownloadAssetManagerDelegateProtocol* delegate_ = nullptr;

    /// Tells the transfers to stop, so that the workers can be joined at once.
    std::atomic<bool> stopping_ = false;
    // Last, since they use all of the above.
    WorkerThread profileWorker_;
    WorkerThread assetWorker_;
};

/// Whether a checksum text is an MD5 digest, which the fetched file must then have.
bool isMD5Digest(const std::string& code);
