#pragma once
#include <string>
#include <vector>

class LocalHttpServer;

// The operator's activity documents for ./run and the end-to-end tests, one per game server id
// at "/activity/<id>/config.json", over the files under `root`/activity: six current
// activities in this order, a news page ("Text", tab "tab_news.png", page "text_tall.ccbi"),
// the monthly card ("Yueka", tab "tab_card.png"), an event page ("Text", tab "tab_event.png",
// page "text_short.ccbi"), the gold purchase ("goumaijinbi", tab "tab_gold.png"), the god of
// wealth ("Mammon", tab "tab_mammon.png") and the carnival ("DTD_quanminaizhuanzhuan", tab
// "tab_event.png"), every file listed with its MD5 digest. The pages run from 2001-09-09 to
// 2096-10-02 and carry the server id in their title and "id".
struct ActivitySiteOptions {
    std::vector<int> serverIds{1};
    // A file name whose published digest is wrong, so the client never counts it ready.
    std::string wrongDigestFor;
};

// False when a listed file cannot be read.
bool publishActivitySite(LocalHttpServer& server, const std::string& root, const ActivitySiteOptions& options = {});
