#pragma once

#include <map>
#include <optional>
#include <string>

/// The shell's durable key-value store. A get gives the fallback for a key that was never set.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int getInt(const std::string& /*key*/, int fallback) { return fallback; }
    virtual float getFloat(const std::string& /*key*/, float fallback) { return fallback; }
    virtual bool getBoolean(const std::string& /*key*/, bool fallback) { return fallback; }
    virtual std::string getString(const std::string& /*key*/, const std::string& fallback) { return fallback; }
    /// The shell keeps these from other users and programs.
    virtual std::string getSecureString(const std::string& /*key*/, const std::string& fallback) { return fallback; }

    virtual void setInt(const std::string& /*key*/, int /*value*/) {}
    virtual void setFloat(const std::string& /*key*/, float /*value*/) {}
    virtual void setBoolean(const std::string& /*key*/, bool /*value*/) {}
    virtual void setString(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void setSecureString(const std::string& /*key*/, const std::string& /*value*/) {}

    /// When the secure strings could not be read, those that could still be made out in what was left of them,
    /// perhaps none; nothing when they were read. The offer stands, from one run to the next, until it is answered.
    virtual std::optional<std::map<std::string, std::string>> lostSecureStrings() { return std::nullopt; }
    /// The player has answered the offer: the strings are stored again when `restore` is set, and it is withdrawn.
    virtual void answerLostSecureStrings(bool /*restore*/) {}

    virtual void backupToSdCard() {}
    virtual void recoverFromSdCard() {}
    virtual bool isBackupFileExists() { return false; }
};
