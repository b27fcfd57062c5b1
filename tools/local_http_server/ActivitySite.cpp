/*
 * Publishes a set of activity documents on a local server as canned JSON. The listed files are
 * digested first into one shared resource list, then a single time window is worked out, and
 * finally one document per server id is stored under that id's path. The files themselves are not
 * stored here: the documents point at the server's "/activity/" URL, so the caller must give the
 * server the same root, and must have started it, because the URL contains its port.
 */
#include "ActivitySite.h"

#include <cstdio>
#include <sstream>

#include "FileDigest.h"
#include "LocalHttpServer.h"
#include "SampleActivityWindow.h"

namespace {

// Every name here must exist under the root's activity directory, or nothing is published. The
// tabs and pages named in kEntries come from this list; tab_event.png serves two entries but is
// listed once.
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
// The sample activities' window, as the local game server tells its timed activities.
struct Window {
    std::string date;  // "YYYY-MM-DD - YYYY-MM-DD"
    long long start = 0, end = 0;
};

// Seconds since 1970 of the day's local time.
long long localSeconds(const sample_data::ActivityDate& day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = static_cast<int>(day.year) - 1900, t.tm_mon = static_cast<int>(day.month) - 1;
    t.tm_mday = static_cast<int>(day.day), t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that day, so the
    // hour given is the local wall clock's.
    t.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&t));
}

// The end is the last second of the closing day, so that day counts in full. Published on
// 2027-01-03, the window runs from 2026-12-27 00:00:00 to 2027-01-05 23:59:59.
Window windowFrom(std::time_t publishedAt) {
    const sample_data::ActivityDate opened = sample_data::activityDay(publishedAt, -sample_data::kActivityOpenedDaysAgo);
    const sample_data::ActivityDate closes = sample_data::activityDay(publishedAt, sample_data::kActivityClosesInDays);
    char date[40];
    std::snprintf(date, sizeof(date), "%04u-%02u-%02u - %04u-%02u-%02u", opened.year, opened.month, opened.day,
                  closes.year, closes.month, closes.day);
    return {date, localSeconds(opened, 0, 0, 0), localSeconds(closes, 23, 59, 59)};
}

// Builds the JSON by hand without escaping, so the strings passed in must hold no quotes or
// backslashes. `resources` is already a comma-joined list of objects. For server 3 the first entry
// gets the title "News 3" and the id "3".
std::string document(const std::string& resRoot, const std::string& resources, int serverId, const Window& window) {
    std::ostringstream config;
    bool first = true;
    for (const Entry& e : kEntries) {
        config << (first ? "" : ",") << "{\"type\":\"" << e.type << "\",\"title\":\"" << e.title << " " << serverId
               << "\",\"date\":\"" << window.date << "\",\"tab-bg\":\"" << e.tab << "\"";
        // Entries without a page leave the key out instead of sending it empty.
        if (*e.page != '\0') config << ",\"extra\":\"" << e.page << "\"";
        config << ",\"start\":" << window.start << ",\"end\":" << window.end << ",\"id\":\"" << serverId << "\"}";
        first = false;
    }
    return "{\"res_root\":\"" + resRoot + "\",\"resources\":[" + resources + "],\"config\":[" + config.str() + "]}";
}

}  // namespace

// The server is touched only after all files have been digested, so a failure leaves its replies
// as they were.
bool publishActivitySite(LocalHttpServer& server, const std::string& root, const ActivitySiteOptions& options) {
    std::ostringstream resources;
    bool first = true;
    for (const char* file : kFiles) {
        std::string md5;
        if (!digestOf(root + "/activity/" + file, md5)) return false;
        // The replacement keeps the shape of a digest, 32 hex digits, so the document stays well
        // formed and only the comparison with the file fails.
        if (options.wrongDigestFor == file) md5 = std::string(32, '0');
        resources << (first ? "" : ",") << "{\"r-path\":\"" << file << "\",\"md5\":\"" << md5 << "\"}";
        first = false;
    }
    const std::string resRoot = "http://" + server.address() + "/activity/";
    // Taken once, before the loop, so all ids share the same window even if midnight passes
    // meanwhile.
    const Window window = windowFrom(options.publishedAt != 0 ? options.publishedAt : std::time(nullptr));
    for (int id : options.serverIds)
        server.answerJson("/activity/" + std::to_string(id) + "/config.json", document(resRoot, resources.str(), id, window));
    return true;
}
