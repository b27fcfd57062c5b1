#pragma once
#include <ctime>
#include <string>
#include <vector>

class LocalHttpServer;

// The operator's activity documents for ./run and the end-to-end tests, one per game server id
// at "/activity/<id>/config.json", over the files under `root`/activity: six current
// activities in this order, a news page ("Text", tab "tab_news.png", page "text_tall.ccbi"),
// the monthly card ("Yueka", tab "tab_card.png"), an event page ("Text", tab "tab_event.png",
// page "text_short.ccbi"), the gold purchase ("goumaijinbi", tab "tab_gold.png"), the god of
// wealth ("Mammon", tab "tab_mammon.png") and the carnival ("DTD_quanminaizhuanzhuan", tab
// "tab_event.png"), every file listed with its MD5 digest. The pages carry the server id in
// their title and "id", and run as the sample world's timed activities do: from the first second
// of the day a week before they were published to the last of the day two days after, their
// "date" reading those two days ("2026-12-27 - 2027-01-05").
struct ActivitySiteOptions {
    std::vector<int> serverIds{1};
    // A file name whose published digest is wrong, so the client never counts it ready.
    std::string wrongDigestFor;
    // When the site is published, in seconds since 1970; 0: the moment it is.
    std::time_t publishedAt = 0;
};

// False when a listed file cannot be read.
bool publishActivitySite(LocalHttpServer& server, const std::string& root, const ActivitySiteOptions& options = {});
