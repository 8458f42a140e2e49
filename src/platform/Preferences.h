#pragma once

#include <string>

/// The shell's durable key-value store. A get gives the fallback for a key that was never set.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int getInt(const std::string& key, int fallback) = 0;
    virtual float getFloat(const std::string& key, float fallback) = 0;
    virtual bool getBoolean(const std::string& key, bool fallback) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback) = 0;
    /// The shell keeps these from other users and programs.
    virtual std::string getSecureString(const std::string& key, const std::string& fallback) = 0;

    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setBoolean(const std::string& key, bool value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void setSecureString(const std::string& key, const std::string& value) = 0;

    virtual void backupToSdCard() = 0;
    virtual void recoverFromSdCard() = 0;
    virtual bool isBackupFileExists() = 0;
};
