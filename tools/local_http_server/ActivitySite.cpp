#include "ActivitySite.h"

#include <sstream>

#include "FileDigest.h"
#include "LocalHttpServer.h"

namespace {

constexpr const char* kFiles[] = {"tab_news.png", "tab_card.png", "tab_event.png", "tab_gold.png", "tab_mammon.png",
                                  "text_tall.ccbi",
                                  "text_short.ccbi"};

struct Entry {
    const char* type;
    const char* title;
    const char* tab;
    const char* page;  // empty for none
};
constexpr Entry kEntries[] = {{"Text", "News", "tab_news.png", "text_tall.ccbi"},
                              {"Yueka", "Monthly card", "tab_card.png", ""},
                              {"Text", "Event", "tab_event.png", "text_short.ccbi"},
                              {"goumaijinbi", "Gold", "tab_gold.png", ""},
                              {"Mammon", "God of wealth", "tab_mammon.png", ""},
                              {"DTD_quanminaizhuanzhuan", "Carnival", "tab_event.png", ""}};
constexpr const char* kStart = "1000000000";
constexpr const char* kEnd = "4000000000";

std::string document(const std::string& resRoot, const std::string& resources, int serverId) {
    std::ostringstream config;
    bool first = true;
    for (const Entry& e : kEntries) {
        config << (first ? "" : ",") << "{\"type\":\"" << e.type << "\",\"title\":\"" << e.title << " " << serverId
               << "\",\"date\":\"2001-09-09 - 2096-10-02\",\"tab-bg\":\"" << e.tab << "\"";
        if (*e.page != '\0') config << ",\"extra\":\"" << e.page << "\"";
        config << ",\"start\":" << kStart << ",\"end\":" << kEnd << ",\"id\":\"" << serverId << "\"}";
        first = false;
    }
    return "{\"res_root\":\"" + resRoot + "\",\"resources\":[" + resources + "],\"config\":[" + config.str() + "]}";
}

}  // namespace

bool publishActivitySite(LocalHttpServer& server, const std::string& root, const ActivitySiteOptions& options) {
    std::ostringstream resources;
    bool first = true;
    for (const char* file : kFiles) {
        std::string md5;
        if (!digestOf(root + "/activity/" + file, md5)) return false;
        if (options.wrongDigestFor == file) md5 = std::string(32, '0');
        resources << (first ? "" : ",") << "{\"r-path\":\"" << file << "\",\"md5\":\"" << md5 << "\"}";
        first = false;
    }
    const std::string resRoot = "http://" + server.address() + "/activity/";
    for (int id : options.serverIds)
        server.answerJson("/activity/" + std::to_string(id) + "/config.json", document(resRoot, resources.str(), id));
    return true;
}
