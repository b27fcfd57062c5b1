#pragma once
#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "modules/active/ActivityConfig.h"
#include "modules/active/AnnouncementConfig.h"

namespace fightNS {

// Reads the downloaded activity document: the resource root, the resource files (those on disk
// with their digest are reported present on a later frame, the others go on the download list)
// and the activities in document order. Owns its records until the next parse or its end.
// Main thread only.
class ActivityParser {
public:
    explicit ActivityParser(const std::string& storagePath);
    ~ActivityParser();
    ActivityParser(const ActivityParser&) = delete;
    ActivityParser& operator=(const ActivityParser&) = delete;

    // Takes effect at the next parse.
    void setStoragePath(const std::string& path) { m_storagePath = path; }
    const std::string& getStoragePath() const { return m_storagePath; }

    // False on a document that does not parse, is no object or lacks "res_root", "resources"
    // or "config"; true (lists unchanged) when there is no file. A bad "resources" leaves the
    // download list empty and the activities as they were; a bad "config" leaves no activity.
    bool parser(const std::string& path);
    bool parserDownloadUnits(const rapidjson::Value& document);
    bool parserConfigs(const rapidjson::Value& document);

    const std::vector<ActivityDownloadUnit>& getDownloadUnits() const { return m_downloadUnits; }
    const std::vector<ActivityConfig*>& getActivityConfig() const { return m_configs; }
    // Frees the activities `keep` refuses; the others keep their order.
    void keepActivities(const std::function<bool(const ActivityConfig&)>& keep);
    const std::string& getResRoot() const { return m_resRoot; }

    static std::string getFileNameFromPath(const std::string& path);

private:
    void clearConfigs();

    std::string m_storagePath;
    std::string m_resRoot;
    std::string m_document = "activity document";  // the file last parsed, named in its lines
    std::vector<ActivityDownloadUnit> m_downloadUnits;
    std::vector<ActivityConfig*> m_configs;
};

}  // namespace fightNS
