#pragma once

#include <string>
#include <unordered_map>

#include "app/assets/WorkerMailbox.h"
#include "app/assets/WorkerThread.h"
#include "util/Singleton.h"

enum class ZipAssetErrorCode {
    /// The main archive could not be unpacked, or its tag file could not be written and read back.
    UnpackFailed = 2,
};

/// Hears how an unpack goes, on the main thread.
class ZipAssetManagerDelegateProtocol {
public:
    virtual ~ZipAssetManagerDelegateProtocol() = default;
    virtual void onZipAssetError(ZipAssetErrorCode) {}
    virtual void onZipAssetProgress(int /*entriesDone*/, int /*entryCount*/, long long /*bytesDone*/,
                                    int /*commentLength*/) {}
    virtual void onZipAssetSuccess() {}
};

/// Unpacks the asset archives that come with the game into "unpacked_res", and notes in a tag file which version of
/// them is there. The main archive is unpacked on a worker thread; the delegate hears of it on the main thread.
class ZipAssetManager : public Singleton<ZipAssetManager> {
public:
    static constexpr const char* kChecksumFile = "md5sums";
    static constexpr const char* kMainArchive = "data.zip";
    static constexpr const char* kSecondArchive = "predata.zip";
    static constexpr const char* kUnpackFolder = "unpacked_res";
    static constexpr const char* kTagFile = "extractedtag";

    bool init();
    void setPath(std::string checksumFile, std::string mainArchive, std::string secondArchive, std::string unpackDir,
                 std::string tagFile);

    void setZipAssetDelegate(ZipAssetManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    void unsetZipAssetDelegate() { delegate_ = nullptr; }

    /// Unpacks the main archive on a worker, unless one runs already.
    void unpackData();
    /// Unpacks the second archive here and now.
    bool unpackPreData();
    bool checkIntegrity() const { return checkExtractedTag(); }
    /// Whether the tag file names the version of the checksum file.
    bool checkExtractedTag() const;
    bool createExtractedTagFile() const;
    /// Whether every listed file is unpacked with its digest.
    bool checkIntegrityByMD5Sum() const;
    void addResPath() const;
    bool setUpDirectories() const;
    /// Ends with a slash.
    const std::string& getUnpackDir() const { return unpackDir_; }
    /// Whether the worker runs.
    bool isBusy() const { return worker_.isRunning(); }

    /// False, after a log line that names the archive, when it is missing or damaged, when an entry would leave
    /// `destDir`, or when a file cannot be written. What was unpacked before stays.
    bool unzipToDest(const std::string& archivePath, const std::string& destDir);

private:
    struct Message {
        enum class Kind { Done, Progress, Error };
        Kind kind = Kind::Done;
        int entriesDone = 0;
        int entryCount = 0;
        long long bytesDone = 0;
        int commentLength = 0;
    };

    void deliver(const Message& message);
    void readFilesMD5Sums();

    std::string version_;
    std::string preversion_;
    std::unordered_map<std::string, std::string> checksums_;
    std::string checksumFile_;
    std::string mainArchive_;
    std::string secondArchive_;
    std::string unpackDir_;
    std::string tagFile_;
    WorkerMailbox<Message> mailbox_;
    ZipAssetManagerDelegateProtocol* delegate_ = nullptr;
    /// Last, since it uses all of the above.
    WorkerThread worker_;
};
