/*
 * Turns the announcement document into a download list and a list of page records. parser reads
 * the file, then the resource root, the download units and the pages, and stops at the first
 * failure; the order matters because both lists are built with m_resRoot. Each list is replaced
 * once its own part of the document has been found usable. The page records are owned here through
 * raw pointers.
 */
#include "modules/active/AnnouncementParser.h"

#include "comm/GameDebugger.h"
#include "modules/active/ActivityDocument.h"

namespace fightNS {
namespace {

const char* kTag = "cocos2d-x debug info";
const ActivityDocument::Words kWords{"AnnouncementParser", "Announcement"};

AnnouncementResType typeOf(const char* word) {
    // Tested first because building a std::string from a null pointer is undefined.
    if (word == nullptr) return kAnnouncementNone;
    const std::string w(word);
    if (w == "xml") return kAnnouncementXml;
    if (w == "img") return kAnnouncementImg;
    if (w == "ccbi") return kAnnouncementCcbi;
    // The comparison is case-sensitive, so "XML" ends here as well.
    return kAnnouncementNone;
}

}  // namespace

AnnouncementParser::AnnouncementParser(const std::string& storagePath) : m_storagePath(storagePath) {}

AnnouncementParser::~AnnouncementParser() { clearConfigs(); }

void AnnouncementParser::clearConfigs() {
    for (AnnouncementConfig* config : m_configs) delete config;
    m_configs.clear();
}

std::string AnnouncementParser::getFileNameFromPath(const std::string& path) { return ActivityDocument::fileName(path); }

bool AnnouncementParser::parser(const std::string& path) {
    m_document = path;
    rapidjson::Document document;
    const ActivityDocument::Read read = ActivityDocument::read(path, m_storagePath, kWords, document);
    // Without a file the result is true and the earlier root, units and pages stay in use.
    if (read != ActivityDocument::Read::Object) return read == ActivityDocument::Read::Missing;
    if (!ActivityDocument::readRoot(document, kWords, m_resRoot)) return false;
    if (!parserDownloadUnits(document)) return false;
    return parserConfigs(document);
}

bool AnnouncementParser::parserDownloadUnits(const rapidjson::Value& document) {
    const rapidjson::Value* resources = ActivityDocument::resources(document);
    if (resources == nullptr) return false;
    // Cleared after the check, so a document without usable resources leaves the previous download
    // list in place.
    m_downloadUnits.clear();
    ActivityDocument::readUnits(*resources, m_resRoot, m_storagePath,
                                ActivityDocument::source(m_document, "announcement resources"), m_downloadUnits);
    return true;
}

bool AnnouncementParser::parserConfigs(const rapidjson::Value& document) {
    auto it = document.FindMember("config");
    if (it == document.MemberEnd() || !it->value.IsArray()) {
        GameDebugger::sendLog(kTag, 0, "Error: ActivityParser - activity config syntex wrong");
        return false;
    }
    // The old pages are freed once "config" is known to be an array; until then pointers from
    // getAnnouncememtConfig stay valid, and after this line they dangle.
    clearConfigs();
    for (const rapidjson::Value& element : it->value.GetArray()) {
        if (!element.IsObject()) continue;
        auto* config = new AnnouncementConfig();
        config->type = typeOf(ActivityDocument::stringMember(element, "res-type"));
        if (const char* title = ActivityDocument::stringMember(element, "title")) config->title = title;
        ActivityDocument::readPathMember(element, "res", m_resRoot, m_storagePath,
                                         ActivityDocument::source(m_document, "announcement page"), config->resPath,
                                         config->resUrl);
        // From here the record belongs to m_configs and is freed by clearConfigs.
        m_configs.push_back(config);
    }
    return true;
}

}  // namespace fightNS
