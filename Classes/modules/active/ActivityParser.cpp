/*
 * Turns the activity document into two lists: files to download and activity records. parser
 * drives it in a fixed order: read the file, take the resource root, then the download units, then
 * the activities, stopping at the first step that fails. The later steps build on m_resRoot and
 * m_document, which the earlier ones set. The records are raw pointers owned by m_configs, so a
 * new parse or keepActivities can leave pointers taken from getActivityConfig dangling.
 */
#include "modules/active/ActivityParser.h"

#include <climits>
#include <cstdlib>

#include "comm/GameDebugger.h"
#include "modules/active/ActivityDocument.h"

namespace fightNS {
namespace {

const char* kTag = "cocos2d-x debug info";
const ActivityDocument::Words kWords{"ActivityParser", "Activity"};

// A JSON number as whole seconds: negative ones are 0, ones past the range the largest.
void readSeconds(const rapidjson::Value& object, const char* name, uint32_t& out) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsNumber()) return;
    const double v = it->value.GetDouble();
    // The bounds are tested before the cast because converting a double outside the target range
    // is undefined. 12.9 gives 12, -5 gives 0 and 5e9 gives 4294967295.
    out = v <= 0 ? 0u : v >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(v);
}

// The leading decimal digits of a text, as atoi reads them, held to the 32-bit range.
int32_t leadingNumber(const char* text) {
    // Text without leading digits gives 0, "12abc" gives 12, and "2147483648" is held to
    // 2147483647 by the check below.
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

void readText(const rapidjson::Value& object, const char* name, std::string& out) {
    // A null from stringMember leaves out as it was, so the record keeps its default.
    if (const char* value = ActivityDocument::stringMember(object, name)) out = value;
}

}  // namespace

ActivityParser::ActivityParser(const std::string& storagePath) : m_storagePath(storagePath) {}

ActivityParser::~ActivityParser() { clearConfigs(); }

void ActivityParser::clearConfigs() {
    // The vector holds plain pointers, so clearing it alone would leak the records.
    for (ActivityConfig* config : m_configs) delete config;
    m_configs.clear();
}

void ActivityParser::keepActivities(const std::function<bool(const ActivityConfig&)>& keep) {
    std::vector<ActivityConfig*> kept;
    for (ActivityConfig* config : m_configs) {
        if (keep(*config)) {
            kept.push_back(config);
        } else {
            delete config;
        }
    }
    // After the swap the old list, with its pointers to deleted records, goes away with kept.
    m_configs.swap(kept);
}

std::string ActivityParser::getFileNameFromPath(const std::string& path) { return ActivityDocument::fileName(path); }

bool ActivityParser::parser(const std::string& path) {
    // Set before the reading starts, since both list steps name this document in the source text
    // they pass on.
    m_document = path;
    rapidjson::Document document;
    const ActivityDocument::Read read = ActivityDocument::read(path, m_storagePath, kWords, document);
    // A missing file counts as success and returns before either list is touched; the other
    // outcomes short of an object are failures.
    if (read != ActivityDocument::Read::Object) return read == ActivityDocument::Read::Missing;
    if (!ActivityDocument::readRoot(document, kWords, m_resRoot)) return false;
    if (!parserDownloadUnits(document)) return false;
    return parserConfigs(document);
}

bool ActivityParser::parserDownloadUnits(const rapidjson::Value& document) {
    m_downloadUnits.clear();
    const rapidjson::Value* resources = ActivityDocument::resources(document);
    if (resources == nullptr) return false;
    ActivityDocument::readUnits(*resources, m_resRoot, m_storagePath,
                                ActivityDocument::source(m_document, "activity resources"), m_downloadUnits);
    return true;
}

bool ActivityParser::parserConfigs(const rapidjson::Value& document) {
    // The old records go before "config" is checked, so pointers handed out earlier are invalid
    // even when this returns false.
    clearConfigs();
    auto it = document.FindMember("config");
    if (it == document.MemberEnd() || !it->value.IsArray()) {
        GameDebugger::sendLog(kTag, 0, "Error: ActivityParser - activity config syntex wrong");
        return false;
    }
    for (const rapidjson::Value& element : it->value.GetArray()) {
        // Skipped elements leave no gap: an object, a number and an object give two records, so a
        // record's index can differ from its place in the array.
        if (!element.IsObject()) continue;
        auto* config = new ActivityConfig();
        // An unknown word gives ACTIVITY_NONE, while a null result leaves the type the record was
        // created with.
        if (const char* type = ActivityDocument::stringMember(element, "type"))
            config->type = activityTypeFromText(type);
        readText(element, "title", config->title);
        readText(element, "date", config->date);
        ActivityDocument::readPathMember(element, "tab-bg", m_resRoot, m_storagePath,
                                         ActivityDocument::source(m_document, "activity tab picture"), config->tabBgPath,
                                         config->tabBgUrl);
        ActivityDocument::readPathMember(element, "tab-label", m_resRoot, m_storagePath,
                                         ActivityDocument::source(m_document, "activity tab label"), config->tabLabelPath,
                                         config->tabLabelUrl);
        ActivityDocument::readPathMember(element, "extra", m_resRoot, m_storagePath,
                                         ActivityDocument::source(m_document, "activity page"), config->extraPath,
                                         config->extraUrl);
        readSeconds(element, "start", config->start);
        readSeconds(element, "end", config->end);
        // The id is read as text and then converted, so "17" becomes 17.
        if (const char* id = ActivityDocument::stringMember(element, "id")) config->id = leadingNumber(id);
        m_configs.push_back(config);
    }
    return true;
}

}  // namespace fightNS
