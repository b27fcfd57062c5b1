#include "LoginSite.h"

#include <atomic>
#include <iterator>
#include <memory>
#include <sstream>

#include "FileDigest.h"
#include "LocalHttpServer.h"

namespace {

struct Page {
    const char* file;
    const char* kind;
    const char* title;
};

constexpr Page kPages[] = {{"page0.xml", "xml", "Notice"}, {"page1.ccbi", "ccbi", "Event"}, {"page2.png", "img", "Picture"}};

// The random role names the name service proposes, in turn.
constexpr const char* kNames[] = {"星辰客", "踏雪行", "青锋侠", "夜归人"};

}  // namespace

bool publishLoginSite(LocalHttpServer& server, const std::string& root, const std::string& platform,
                      const std::string& gameHost, uint16_t gamePort, const std::string& account) {
    std::ostringstream resources, config;
    bool first = true;
    for (const Page& page : kPages) {
        std::string md5;
        if (!digestOf(root + "/notice/" + page.file, md5)) return false;
        resources << (first ? "" : ",") << "{\"r-path\":\"" << page.file << "\",\"md5\":\"" << md5 << "\"}";
        config << (first ? "" : ",") << "{\"res-type\":\"" << page.kind << "\",\"title\":\"" << page.title
               << "\",\"res\":\"" << page.file << "\"}";
        first = false;
    }
    server.answerJson("/notice/config-" + platform + ".json",
                      "{\"res_root\":\"http://" + server.address() + "/notice/\",\"resources\":[" + resources.str() +
                          "],\"config\":[" + config.str() + "]}");
    server.answerJson("/cgi-bin/cgi_game_login", "{\"code\":0,\"open_id\":\"" + account + "\",\"key\":\"run-key\"}");
    // The sample realm, with its friend function and the gift-code entry open.
    server.answerJson("/newweb/game_manage/web/server_list.php",
                      "[{\"id\":\"1\",\"serverId\":\"1\",\"serverName\":\"Sample Realm\",\"channel\":\"1000\",\"serverIp\":\"" +
                          gameHost + "\",\"port1\":\"" + std::to_string(gamePort) + "\",\"status\":\"2\",\"friendFunc\":\"1\",\"funcode\":\"1\"}]");
    server.answerJson("/cgi-bin/cgi_game_get_record", "{\"code\":0,\"reason\":[]}");
    server.answerJson("/cgi-bin/cgi_game_commit_record", "{\"code\":0}");
    // Each ask proposes the next name of the list, as a name service deals out names not taken.
    auto asked = std::make_shared<std::atomic<unsigned>>(0);
    server.route("/cgi-bin/cgi_game_get_name", [asked](const LocalHttpServer::Request&) {
        LocalHttpServer::Reply reply;
        reply.body = std::string("{\"code\":0,\"reason\":\"") + kNames[asked->fetch_add(1) % std::size(kNames)] + "\"}";
        return reply;
    });
    // One reward mail for the mail box, claimed once.
    server.answerJson("/cgi-bin/cgi_game_list_update_reward",
                      "{\"code\":0,\"reward\":[{\"id\":7,\"title\":\"\u65b0\u624b\u793c\u5305\",\"sender\":\"\u5ba2\u670d\",\"msg\":"
                      "\"\u611f\u8c22\u60a8\u7684\u652f\u6301\",\"ts\":1700000100,\"item\":[{\"item_id\":83300,\"item_num\":500}]}]}");
    server.answerJson("/cgi-bin/cgi_game_get_update_reward", "{\"code\":0}");
    // Every gift code the run types is granted.
    server.answerJson("/cgi-bin/cgi_game_cdkey_exchange", "{\"error_code\":0}");
    server.answerJson("/newweb/game_manage/web/user_monitor.php", "{\"code\":0}");
    server.answerJson("/newweb/game_manage/web/suggestion.php", "{\"code\":0}");
    return true;
}
