#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <json/value.h>

#include "platform/Preferences.h"

/// Preferences in two JSON files of a folder, the secure strings apart in one that only its owner can read. Every
/// change replaces its file atomically. A damaged file is renamed, never overwritten, and the player is told.
class FilePreferences : public Preferences {
public:
    explicit FilePreferences(const std::filesystem::path& folder);

    int getInt(const std::string& key, int fallback) override;
    float getFloat(const std::string& key, float fallback) override;
    bool getBoolean(const std::string& key, bool fallback) override;
    std::string getString(const std::string& key, const std::string& fallback) override;
    std::string getSecureString(const std::string& key, const std::string& fallback) override;

    void setInt(const std::string& key, int value) override { plain_.set(key, value); }
    void setFloat(const std::string& key, float value) override { plain_.set(key, value); }
    void setBoolean(const std::string& key, bool value) override { plain_.set(key, value); }
    void setString(const std::string& key, const std::string& value) override { plain_.set(key, value); }
    void setSecureString(const std::string& key, const std::string& value) override { secure_.set(key, value); }
    std::optional<std::map<std::string, std::string>> lostSecureStrings() override { return offer_; }
    void answerLostSecureStrings(bool restore) override;

private:
    class File {
    public:
        File(std::filesystem::path path, std::filesystem::perms permissions);

        /// Null for a key that was never set.
        const Json::Value& get(const std::string& key) const { return values_[key]; }
        void set(const std::string& key, const Json::Value& value);

        /// For a damaged file, the strings that could still be read in it.
        std::optional<std::map<std::string, std::string>> lost;
        /// Off while a damaged file could not be moved out of the way.
        bool isWritable() const { return writable_; }

    private:
        void setAside(const std::string& text);

        std::filesystem::path path_;
        std::filesystem::perms permissions_;
        Json::Value values_{Json::objectValue};
        /// Off while a damaged file could not be moved out of the way.
        bool writable_ = true;
    };

    File plain_;
    File secure_;
    /// Kept beside the secure strings while the player has not answered, so that a run that ends first loses nothing.
    std::filesystem::path offerPath_;
    std::optional<std::map<std::string, std::string>> offer_;
};
