#pragma once
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "modules/active/AnnouncementConfig.h"

namespace fightNS {

// Reads the downloaded announcement configuration: the resource root, the resource files
// (those already on disk with their digest are reported present on a later frame, the others
// go on the download list) and the pages in document order. Paths from the document that are
// absolute or climb out with ".." are refused with a log line, so nothing outside the storage
// folder is read or written. Owns its page records until the next parse or its end. Main
// thread only.
class AnnouncementParser {
public:
    explicit AnnouncementParser(const std::string& storagePath);
    ~AnnouncementParser();
    AnnouncementParser(const AnnouncementParser&) = delete;
    AnnouncementParser& operator=(const AnnouncementParser&) = delete;

    // False on a document that does not parse, is no object, lacks "res_root", "resources" or
    // "config"; true (lists unchanged) when there is no file.
    bool parser(const std::string& path);
    bool parserDownloadUnits(const rapidjson::Value& document);
    bool parserConfigs(const rapidjson::Value& document);

    const std::vector<ActivityDownloadUnit>& getDownloadUnits() const { return m_downloadUnits; }
    const std::vector<AnnouncementConfig*>& getAnnouncememtConfig() const { return m_configs; }
    const std::string& getResRoot() const { return m_resRoot; }

    static std::string getFileNameFromPath(const std::string& path);

private:
    void clearConfigs();

    std::string m_storagePath;
    std::string m_resRoot;
    std::string m_document = "announcement document";  // the file last parsed, named in its lines
    std::vector<ActivityDownloadUnit> m_downloadUnits;
    std::vector<AnnouncementConfig*> m_configs;
};

}  // namespace fightNS
