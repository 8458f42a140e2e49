/*
 * Brings the files that a profile lists for this client version into a store folder, which is
 * searched before the other folders. After `init`, the profile is fetched, the listed files are
 * compared with those on disk, and the missing ones are fetched; the clean-ups at the end rely on
 * the list that the comparison left. The two fetches run on workers, which get copies of what they
 * need and report through the mailbox. `deliver` turns each message into a call of the delegate.
 */
#include "app/assets/DownloadAssetManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <system_error>

#include <curl/curl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/assets/AssetPath.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "util/MD5.h"
#include "util/json/Parse.h"
#include "util/json/TryRead.h"

namespace fs = std::filesystem;

namespace {

constexpr long kStatusOk = 200;
// An MD5 digest has 128 bits, written as 32 hexadecimal digits.
constexpr size_t kDigestLength = 32;
/// Where the file server keeps the profile, and below it a folder of files for each client version.
constexpr const char* kUpdateFolder = "ios-update/";

/// What a fetch needs, copied for the worker.
struct Fetch {
    std::string url;
    // The full path in the store; the temporary file's name is this with a suffix added.
    std::string finalPath;
    // For the profile itself only the path is filled in, for the log lines.
    MemDownloadAssetInfo info;
    bool isProfile = false;
};

// What curl hands back to the write callback. It owns neither the file nor the function, and both
// must outlive the transfer.
struct Transfer {
    std::FILE* file = nullptr;
    const std::function<void(std::int64_t)>* onChunk = nullptr;
};

size_t pWriteCallback(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The function is empty for the profile, whose progress is not reported.
    if (*transfer.onChunk) (*transfer.onChunk)(static_cast<std::int64_t>(bytes));
    // Curl takes a count other than the one it offered as a write error, so a short write ends the
    // transfer.
    return std::fwrite(data, 1, bytes, transfer.file);
}

/// Lets a transfer go on until the manager is going away.
int DownProgresss(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes curl abort, so a long download does not hold up the destructor.
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

bool matchesDigest(const std::string& fullPath, const std::string& code) {
    // A code that is not a digest leaves the decision to the size.
    if (!isMD5Digest(code)) return true;
    // Lowered first, so that the profile may spell the digest with capitals.
    std::string lower = code;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return md5wrapper::getHashFromFile(fullPath) == lower;
}

/// Whether the file at a full path is the one that the profile lists: its size, and its digest where there is one.
bool matchesInfo(const std::string& fullPath, const MemDownloadAssetInfo& info) {
    std::error_code error;
    // Needed before the size is compared: a missing file has size 0 for `getFileSizeByFullPath`
    // and would match an entry of size 0.
    if (!fs::is_regular_file(fullPath, error)) return false;
    // The size goes first, which spares reading the whole file when it already differs.
    return DownloadAssetManager::getFileSizeByFullPath(fullPath) == info.size && matchesDigest(fullPath, info.code);
}

/// Why a fetched file is not the listed one, or empty when it is.
std::string verify(const Fetch& fetch, const std::string& temp, long status) {
    // Curl counts an answer such as 404 as a success, and its error page is then in the temporary
    // file.
    if (status != kStatusOk) return "status " + std::to_string(status);
    if (!fetch.isProfile) return matchesInfo(temp, fetch.info) ? "" : "its size or digest differs from the profile";
    // Nothing lists the profile's own size or digest, so it only has to parse; its entries are
    // judged when it is read back.
    const auto text = engine::readFile(temp);
    return text && json::parse(*text) ? "" : "it is no JSON";
}

/// Fetches the URL into `temp`: the status of the answer, or nothing, after a log line, when no whole answer could be
/// written there.
std::optional<long> fetchInto(const std::string& temp, const Fetch& fetch, const std::atomic<bool>& stopping,
                              const std::function<void(std::int64_t)>& onChunk) {
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        spdlog::warn("Cannot write {}", temp);
        return std::nullopt;
    }
    // Starts as a failure, so that getting no handle from curl is reported as one.
    CURLcode result = CURLE_FAILED_INIT;
    long status = 0;
    if (CURL* curl = curl_easy_init()) {
        Transfer transfer{file, &onChunk};
        curl_easy_setopt(curl, CURLOPT_URL, fetch.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, pWriteCallback);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, DownloadAssetManager::kTimeoutSeconds);
        // Keeps curl from using signals for its time-outs, which does not go well with threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Curl leaves progress off by default, and without this `DownProgresss` would not be
        // called.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, DownProgresss);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
        result = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
    }
    // The last bytes reach the disk only here, so a full disk may first show now.
    const bool closed = std::fclose(file) == 0;
    if (result != CURLE_OK) {
        spdlog::warn("Download of {} failed: {}", fetch.info.path, curl_easy_strerror(result));
        return std::nullopt;
    }
    if (!closed) {
        spdlog::warn("Cannot write {}", temp);
        return std::nullopt;
    }
    return status;
}

/// Fetches one file into its place in the download folder, through a temporary file. False after a log line; the
/// temporary file of a transfer that failed stays until the end of the flow.
bool startDownloadAFile(const Fetch& fetch, const std::atomic<bool>& stopping,
                        const std::function<void(std::int64_t)>& onChunk) {
    spdlog::info("Downloading {}", fetch.info.path);
    // Written beside its final place, so an interrupted transfer never leaves half a file under
    // the real name, and the rename stays within one folder.
    const std::string temp = fetch.finalPath + DownloadAssetManager::kTempSuffix;
    // The result is not needed: without the folder, opening the temporary file fails and is
    // logged.
    recursiveCreateDirectories(parentFolderOf(fetch.finalPath));
    const auto status = fetchInto(temp, fetch, stopping, onChunk);
    if (!status) return false;

    std::error_code error;
    if (const std::string why = verify(fetch, temp, *status); !why.empty()) {
        spdlog::warn("Download of {} refused: {}", fetch.info.path, why);
        fs::remove(temp, error);
        return false;
    }
    // Replaces an older file of that name, which stays in place until the new one has been
    // verified.
    fs::rename(temp, fetch.finalPath, error);
    if (error) {
        spdlog::warn("Cannot put {} in place: {}", fetch.finalPath, error.message());
        return false;
    }
    spdlog::info("Downloaded {}", fetch.info.path);
    return true;
}

/// Why a profile's entry cannot be used, or empty.
std::string refusalOf(const MemDownloadAssetInfo& info) {
    // The path is joined both to the store's folder and to the server's address, so it is checked
    // before either use.
    if (!isContainedAssetPath(info.path)) return "its path leaves the download folder";
    if (info.size < 0 || info.size > std::numeric_limits<std::uint32_t>::max()) return "its size is impossible";
    // An entry without related files passes.
    const bool relatedContained =
        std::ranges::all_of(info.relateList, [](const auto& p) { return isContainedAssetPath(p); });
    return relatedContained ? "" : "a related path leaves the download folder";
}

}  // namespace

bool isMD5Digest(const std::string& code) {
    // The characters are taken as unsigned because `isxdigit` is undefined for negative values.
    return code.size() == kDigestLength && std::ranges::all_of(code, [](unsigned char c) { return std::isxdigit(c); });
}

DownloadAssetManager::~DownloadAssetManager() {
    // Set before joining, so that running transfers abort. The workers use this object and must
    // have ended before its members go.
    stopping_ = true;
    profileWorker_.join();
    assetWorker_.join();
}

bool DownloadAssetManager::init(std::string fileServer, int version) {
    fileServer_ = std::move(fileServer);
    version_ = version;
    // Clears the delegate, so it has to be set after `init`; until then messages are dropped.
    delegate_ = nullptr;
    storePath_ = engine::Director::get().files().writablePath() + kStoreFolder;
    downloadList_.clear();
    mailbox_.open([this](const Message& message) { deliver(message); });
    addResPath();
    return true;
}

void DownloadAssetManager::addResPath() {
    // In front, so that a downloaded file is found before one of the same name elsewhere.
    engine::Director::get().files().addSearchPathInFront(storePath_);
}

void DownloadAssetManager::startToDownloadProfile() {
    // The server's address is joined as it stands, so it must end with its own slash.
    Fetch fetch{.url = fileServer_ + kUpdateFolder + kProfileName,
                .finalPath = storedPathOf(kProfileName),
                .info = {.path = kProfileName},
                .isProfile = true};
    profileWorker_.start([this, fetch] {
        if (startDownloadAFile(fetch, stopping_, {})) return mailbox_.post({.kind = Message::Kind::ProfileDone});
        // Without a profile there is nothing to do: the flow ends, after saying why.
        mailbox_.post({.kind = Message::Kind::Error, .error = DownloadAssetErrorCode::ProfileFailed});
        mailbox_.post({.kind = Message::Kind::Done});
    });
}

void DownloadAssetManager::startToCheckMD5() {
    findOutFilesToDownload();
}

// Gives the entries that can be used for this client version. `damaged` is set when the profile
// cannot be read, and also when single entries are refused, while the others are still returned.
std::vector<MemDownloadAssetInfo> DownloadAssetManager::readStoredFileList(bool& damaged) const {
    const std::string path = storedPathOf(kProfileName);
    const auto text = engine::readFile(path);
    const auto profile = text ? json::parse(*text) : std::nullopt;
    const auto versions =
        profile ? json::tryRead<std::vector<MemDownloadAssetVersionInfo>>(json::member(*profile, "versionList"), path)
                : std::nullopt;
    damaged = !versions;
    if (!versions) {
        spdlog::warn("The download profile {} is damaged", path);
        return {};
    }
    const auto entry = std::ranges::find(*versions, version_, &MemDownloadAssetVersionInfo::version);
    // A profile without this version is sound: there is simply nothing to download for it.
    if (entry == versions->end()) return {};

    std::vector<MemDownloadAssetInfo> usable;
    for (const auto& info : entry->fileList) {
        const std::string why = refusalOf(info);
        if (why.empty()) {
            usable.push_back(info);
        } else {
            spdlog::warn("The download profile {} lists \"{}\", which is refused: {}", path, info.path, why);
            damaged = true;
        }
    }
    return usable;
}

void DownloadAssetManager::findOutFilesToDownload() {
    downloadList_.clear();
    currentFileList_.clear();
    std::error_code error;
    // Without a stored profile no file is removed or listed, and the check still ends with its
    // message.
    if (fs::exists(storedPathOf(kProfileName), error)) {
        bool damaged = false;
        currentFileList_ = readStoredFileList(damaged);
        if (damaged) mailbox_.post({.kind = Message::Kind::Error, .error = DownloadAssetErrorCode::ProfileFailed});
        // Files that changed since an older profile go here, so the loop below finds them missing
        // and lists them.
        removeDownloadFileNotInProfile(currentFileList_);
        for (const auto& info : currentFileList_) {
            // A matching file that the game already has elsewhere needs no download, and a copy in
            // the store would be superfluous.
            if (isFileMatchOutOfDownloadPath(info)) {
                removeFileInDownloadPath(info);
            } else if (!isFileMatchInsideDownloadPath(info)) {
                downloadList_.push_back(info);
            }
        }
    }
    mailbox_.post({.kind = Message::Kind::CheckDone});
}

void DownloadAssetManager::removeDownloadFileNotInProfile(const std::vector<MemDownloadAssetInfo>& list) const {
    // The names are collected first, so that nothing is removed from a folder while it is being
    // walked.
    std::set<std::string> files;
    getAllFilesInPath(storePath_, files);
    for (const auto& file : files) {
        const bool listed = std::ranges::any_of(
            list, [&](const auto& info) { return file == storedPathOf(info.path) && matchesInfo(file, info); });
        if (!listed) removeFileInDownloadPathByFileFullPath(file);
    }
}

void DownloadAssetManager::startToDownloadAsset() {
    if (downloadList_.empty()) {
        // A worker still running will post its own `Done`, and a second one would end the flow
        // early.
        if (!assetWorker_.isRunning()) mailbox_.post({.kind = Message::Kind::Done});
        return;
    }
    std::vector<Fetch> fetches;
    for (const auto& info : downloadList_) {
        // With version 7, "a/b.png" is fetched from "ios-update/7/a/b.png" below the server's
        // address.
        fetches.push_back({.url = fmt::format("{}{}{}/{}", fileServer_, kUpdateFolder, version_, info.path),
                           .finalPath = storedPathOf(info.path),
                           .info = info});
    }
    // The worker owns its list of fetches, so `downloadList_` can change while it runs.
    assetWorker_.start([this, fetches = std::move(fetches)] {
        const auto onChunk = [this](std::int64_t bytes) {
            // Here `bytesDone` is the size of this chunk alone; the listener has to add the chunks
            // up. In `Progress` it is a running total.
            mailbox_.post({.kind = Message::Kind::ProgressAFile, .bytesDone = bytes});
        };
        Message progress{.kind = Message::Kind::Progress, .fileCount = static_cast<int>(fetches.size())};
        for (const auto& fetch : fetches) progress.bytesTotal += fetch.info.size;
        bool allFetched = true;
        for (const auto& fetch : fetches) {
            // No `Done` is posted, because the manager is being destroyed.
            if (stopping_) return;
            // The download stands left of `&&`, so one failure does not keep the remaining files
            // from being fetched.
            allFetched = startDownloadAFile(fetch, stopping_, onChunk) && allFetched;
            // A failed file counts as well, with its listed size, so progress always reaches its
            // end: sizes 100 and 50 give 1 of 2 with 100 of 150, then 2 of 2 with 150 of 150.
            ++progress.filesDone;
            progress.bytesDone += fetch.info.size;
            mailbox_.post(progress);
        }
        // Posted once however many files failed, and before `Done`, so the delegate hears of the
        // failure while the flow is still open.
        if (!allFetched) mailbox_.post({.kind = Message::Kind::Error, .error = DownloadAssetErrorCode::FilesFailed});
        mailbox_.post({.kind = Message::Kind::Done});
    });
}

// Keeps files that belong together from being used in part: one whose related files are not all in
// the store is deleted. Needs `currentFileList_` from the check, and the downloads to have ended.
void DownloadAssetManager::dealRelateFilesAfterDownloadFinish() {
    for (const auto& info : currentFileList_) {
        const bool apart = std::ranges::any_of(
            info.relateList, [this](const auto& path) { return !isFileExistInsideDownloadPath(path); });
        if (!apart) continue;
        spdlog::info("Deleting {}, whose companions were not all downloaded", info.path);
        removeFileInDownloadPath(info);
    }
}

// Only for after the workers have finished, since it would also delete the temporary file of a
// running transfer.
void DownloadAssetManager::deleteTmpFilesAfterDownloadFinish() {
    std::set<std::string> files;
    getAllFilesInPath(storePath_, files);
    for (const auto& file : files) {
        if (file.find(kTempSuffix) == std::string::npos) continue;
        spdlog::info("Deleting the unfinished download {}", file);
        removeFileInDownloadPathByFileFullPath(file);
    }
}

void DownloadAssetManager::deliver(const Message& message) {
    if (!delegate_) return;
    using Kind = Message::Kind;
    switch (message.kind) {
        case Kind::Done: return delegate_->onDownloadAssetSuccess();
        case Kind::ProfileDone: return delegate_->onDownloadAssetProfileSuccess();
        case Kind::Progress:
            return delegate_->onDownloadAssetProgress(message.filesDone, message.fileCount, message.bytesDone,
                                                      message.bytesTotal);
        case Kind::ProgressAFile: return delegate_->onDownloadAssetProgressAFile(message.bytesDone);
        case Kind::CheckDone: return delegate_->onDownloadAssetCheckMD5Done();
        case Kind::Error: return delegate_->onDownloadAssetError(message.error);
    }
}

bool DownloadAssetManager::isFileExistInsideDownloadPath(const std::string& path) const {
    std::error_code error;
    return isContainedAssetPath(path) && fs::is_regular_file(storedPathOf(path), error);
}

bool DownloadAssetManager::isFileMatchInsideDownloadPath(const MemDownloadAssetInfo& info) const {
    return isContainedAssetPath(info.path) && matchesInfo(storedPathOf(info.path), info);
}

// The first other search folder that holds the file decides, as it would when the game looks the
// file up. If that copy differs, a matching one in a later folder does not count.
bool DownloadAssetManager::isFileMatchOutOfDownloadPath(const MemDownloadAssetInfo& info) const {
    // The search paths end with a slash, as joining them to a file's path below requires, so the
    // store's path gets one for the comparison.
    const std::string store = storePath_ + "/";
    for (const auto& folder : engine::Director::get().files().searchPaths()) {
        if (folder == store) continue;
        std::error_code error;
        if (const std::string path = folder + info.path; fs::is_regular_file(path, error)) {
            return matchesInfo(path, info);
        }
    }
    return false;
}

bool DownloadAssetManager::removeFileInDownloadPath(const MemDownloadAssetInfo& info) const {
    return isFileExistInsideDownloadPath(info.path) && removeFileInDownloadPathByFileFullPath(storedPathOf(info.path));
}

bool DownloadAssetManager::removeFileInDownloadPathByFileFullPath(const std::string& fullPath) const {
    std::error_code error;
    // Both paths are resolved first, links included, so the comparison is between real places.
    // With the store at /s, /s/a/b.png gives a/b.png and may go, while /t/c gives ../t/c and is
    // refused.
    const fs::path relative =
        fs::weakly_canonical(fullPath, error).lexically_relative(fs::weakly_canonical(storePath_, error));
    if (relative.empty() || *relative.begin() == "..") return false;
    return fs::remove(fullPath, error);
}

std::int64_t DownloadAssetManager::getFileSizeByFullPath(const std::string& fullPath) {
    std::error_code error;
    const auto size = fs::file_size(fullPath, error);
    // An error gives 0, the same as an empty file, so callers who must tell them apart check for
    // the file first.
    return error ? 0 : static_cast<std::int64_t>(size);
}

void DownloadAssetManager::getAllFilesInPath(const std::string& dir, std::set<std::string>& files) {
    std::error_code error;
    // A missing folder sets the error at once and adds nothing. Errors are taken as codes
    // throughout, so the walk ends early instead of throwing.
    for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // The profile is passed over, so the clean-ups that use this list do not delete it.
        if (it->is_regular_file(error) && it->path().filename() != kProfileName) files.insert(it->path().string());
    }
}
