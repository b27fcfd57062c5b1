#pragma once
#include <map>
#include <string>

namespace cocos2d {

// Small persistent settings: values by key, kept in "UserDefault.txt" under the writable path
// (one "key<TAB>value" line each, tab, newline and backslash escaped). Every set writes the file
// at once, so nothing is lost if the process ends without flush(). A missing, unreadable or
// malformed value reads as the caller's default. Main thread only.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Writes what is unsaved and forgets the instance; the next getInstance reads the file again.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes the file if anything is unsaved; false when it cannot be written.
    bool flush();
    const std::string& getFilePath() const { return path_; }

private:
    UserDefault();
    void load();
    void set(const std::string& key, const std::string& value);
    const std::string* find(const std::string& key) const;

    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace cocos2d
