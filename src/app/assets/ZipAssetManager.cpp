#include "app/assets/ZipAssetManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include <minizip/unzip.h>
#include <spdlog/spdlog.h>

#include "app/assets/AssetPath.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "util/MD5.h"
#include "util/json/Convert.h"

namespace {

constexpr size_t kNameBufferSize = 512;
constexpr size_t kChunkSize = 8192;
constexpr char kTagSeparator = '|';

struct ArchiveCloser {
    void operator()(unzFile archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<std::remove_pointer_t<unzFile>, ArchiveCloser>;

/// Writes the entry that the archive stands at to `path`. False after a log line.
bool unpackEntry(unzFile archive, const std::string& archivePath, const std::string& name, const std::string& path) {
    if (!recursiveCreateDirectories(parentFolderOf(path))) {
        spdlog::warn("Cannot create the folder of {}", path);
        return false;
    }
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        spdlog::warn("The archive {} is damaged at {}", archivePath, name);
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        unzCloseCurrentFile(archive);
        spdlog::warn("Cannot write {}", path);
        return false;
    }
    std::vector<char> chunk(kChunkSize);
    int read = 0;
    bool written = true;
    while ((read = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
        written = written && std::fwrite(chunk.data(), 1, static_cast<size_t>(read), file) == static_cast<size_t>(read);
    }
    written = std::fclose(file) == 0 && written;
    // Closing the entry checks its CRC, which tells a damaged entry that happened to inflate.
    const int closed = unzCloseCurrentFile(archive);
    if (read < 0 || closed != UNZ_OK) {
        spdlog::warn("The archive {} is damaged at {}", archivePath, name);
        return false;
    }
    if (!written) spdlog::warn("Cannot write {}", path);
    return written;
}

/// The library cannot open an archive that holds nothing but its end record, which has no entries to unpack.
bool isEmptyArchive(const std::string& archivePath) {
    constexpr std::string_view kEndRecordSignature("PK\5\6", 4);
    constexpr size_t kEndRecordSize = 22;
    const auto bytes = engine::readFile(archivePath);
    return bytes && bytes->size() == kEndRecordSize && bytes->starts_with(kEndRecordSignature) &&
           bytes->find_first_not_of('\0', kEndRecordSignature.size()) == std::string::npos;
}

}  // namespace

bool ZipAssetManager::init() {
    mailbox_.open([this](const Message& message) { deliver(message); });
    delegate_ = nullptr;
    const std::string writable = engine::Director::get().files().writablePath();
    setPath(kChecksumFile, kMainArchive, kSecondArchive, writable + kUnpackFolder,
            writable + kUnpackFolder + "/" + kTagFile);
    return true;
}

void ZipAssetManager::setPath(std::string checksumFile, std::string mainArchive, std::string secondArchive,
                              std::string unpackDir, std::string tagFile) {
    checksumFile_ = std::move(checksumFile);
    mainArchive_ = std::move(mainArchive);
    secondArchive_ = std::move(secondArchive);
    unpackDir_ = std::move(unpackDir);
    tagFile_ = std::move(tagFile);
    readFilesMD5Sums();
    if (!recursiveCreateDirectories(unpackDir_)) spdlog::warn("{} create failed", unpackDir_);
    if (!unpackDir_.ends_with('/')) unpackDir_ += '/';
}

void ZipAssetManager::readFilesMD5Sums() {
    version_.clear();
    preversion_.clear();
    checksums_.clear();
    const auto sums = engine::Director::get().files().readJson(checksumFile_);
    if (!sums || !sums->isObject()) return;
    const auto textOf = [&](const char* key) {
        const Json::Value& value = json::member(*sums, key);
        return value.isString() ? value.asString() : std::string();
    };
    version_ = textOf("version");
    preversion_ = textOf("preversion");
    const Json::Value& files = json::member(*sums, "files");
    if (!files.isObject()) return;
    for (const auto& path : files.getMemberNames()) {
        if (files[path].isString()) checksums_[path] = files[path].asString();
    }
}

void ZipAssetManager::unpackData() {
    if (worker_.isRunning()) return;
    const std::string archive = engine::Director::get().files().fullPath(mainArchive_);
    worker_.start([this, archive] {
        if (archive.empty()) spdlog::warn("The archive {} is missing", mainArchive_);
        const bool ok = !archive.empty() && unzipToDest(archive, unpackDir_) && createExtractedTagFile();
        mailbox_.post({.kind = ok ? Message::Kind::Done : Message::Kind::Error});
    });
}

bool ZipAssetManager::unpackPreData() {
    const std::string archive = engine::Director::get().files().fullPath(secondArchive_);
    return !archive.empty() && unzipToDest(archive, unpackDir_);
}

bool ZipAssetManager::unzipToDest(const std::string& archivePath, const std::string& destDir) {
    const Archive archive(unzOpen(archivePath.c_str()));
    if (!archive && isEmptyArchive(archivePath)) return true;
    unz_global_info global{};
    if (!archive || unzGetGlobalInfo(archive.get(), &global) != UNZ_OK) {
        spdlog::warn("Cannot open the archive {}: it is missing or damaged", archivePath);
        return false;
    }
    const std::string dest = destDir.ends_with('/') ? destDir : destDir + "/";
    const int count = static_cast<int>(global.number_entry);
    long long bytesDone = 0;
    for (int done = 0; done < count;) {
        unz_file_info info{};
        char name[kNameBufferSize] = {};
        if (unzGetCurrentFileInfo(archive.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            spdlog::warn("The archive {} is damaged after {} entries", archivePath, done);
            return false;
        }
        // A name that fills the buffer comes cut short and without its terminating zero.
        if (info.size_filename >= sizeof name) {
            spdlog::warn("The archive {} holds a name of {} bytes, more than a path may have", archivePath,
                         info.size_filename);
            return false;
        }
        if (!isContainedAssetPath(name, /*mayEndWithSlash=*/true)) {
            spdlog::warn("The archive {} holds \"{}\", which would leave its folder", archivePath, name);
            return false;
        }
        const std::string path = dest + name;
        if (std::string_view(name).ends_with('/')) {
            if (!recursiveCreateDirectories(path)) {
                spdlog::warn("Cannot create {}", path);
                return false;
            }
        } else if (!unpackEntry(archive.get(), archivePath, name, path)) {
            return false;
        }
        ++done;
        if (done < count && unzGoToNextFile(archive.get()) != UNZ_OK) {
            spdlog::warn("The archive {} is damaged after {}", archivePath, name);
            return false;
        }
        bytesDone += static_cast<long long>(info.uncompressed_size);
        mailbox_.post({.kind = Message::Kind::Progress,
                       .entriesDone = done,
                       .entryCount = count,
                       .bytesDone = bytesDone,
                       .commentLength = static_cast<int>(global.size_comment)});
    }
    return true;
}

bool ZipAssetManager::createExtractedTagFile() const {
    {
        std::ofstream tag(tagFile_, std::ios::binary | std::ios::trunc);
        if (!tag) {
            spdlog::warn("Cannot write {}", tagFile_);
            return false;
        }
        const std::string text = version_ + kTagSeparator + preversion_;
        tag.write(text.c_str(), static_cast<std::streamsize>(text.size() + 1));
    }
    return checkExtractedTag();
}

bool ZipAssetManager::checkExtractedTag() const {
    const auto bytes = engine::readFile(tagFile_);
    if (!bytes) return false;
    const std::string text(bytes->c_str());
    const size_t separator = text.find(kTagSeparator);
    if (separator == std::string::npos || text.find(kTagSeparator, separator + 1) != std::string::npos) return false;
    return text.substr(0, separator) == version_ && text.substr(separator + 1) == preversion_;
}

bool ZipAssetManager::checkIntegrityByMD5Sum() const {
    for (const auto& [path, digest] : checksums_) {
        if (!isContainedAssetPath(path) || md5wrapper::getHashFromFile(unpackDir_ + path) != digest) return false;
    }
    return true;
}

void ZipAssetManager::addResPath() const {
    engine::Director::get().files().addSearchPath(unpackDir_);
}

bool ZipAssetManager::setUpDirectories() const {
    return recursiveCreateDirectories(unpackDir_);
}

void ZipAssetManager::deliver(const Message& message) {
    if (!delegate_) return;
    switch (message.kind) {
        case Message::Kind::Done: return delegate_->onZipAssetSuccess();
        case Message::Kind::Progress:
            return delegate_->onZipAssetProgress(message.entriesDone, message.entryCount, message.bytesDone,
                                                 message.commentLength);
        case Message::Kind::Error: return delegate_->onZipAssetError(ZipAssetErrorCode::UnpackFailed);
    }
}
