#include "LoginSite.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

#include "FileDigest.h"
#include "LocalGameServer.h"
#include "LocalHttpServer.h"
#include "PlayerAddItemListRequest.pb.h"

namespace {

struct Page {
    const char* file;
    const char* kind;
    const char* title;
};

constexpr Page kPages[] = {{"page0.xml", "xml", "Notice"}, {"page1.ccbi", "ccbi", "Event"}, {"page2.png", "img", "Picture"}};

// The update-reward service's mails: each listed until the game server has paid its claim.
class RewardMails {
public:
    std::string list() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string out = "{\"code\":0,\"reward\":[";
        bool first = true;
        for (const Mail& m : kMails) {
            if (std::find(m_paid.begin(), m_paid.end(), m.id) != m_paid.end()) continue;
            out += std::string(first ? "" : ",") + "{\"id\":" + std::to_string(m.id) + ",\"title\":\"" + m.title +
                   "\",\"sender\":\"" + m.sender + "\",\"msg\":\"" + m.msg + "\",\"ts\":" + std::to_string(m.ts) +
                   ",\"item\":[{\"item_id\":" + std::to_string(m.item) + ",\"item_num\":" + std::to_string(m.count) + "}]}";
            first = false;
        }
        return out + "]}";
    }
    // True once the game server behind `office` paid the mail of `id` now; a mail paid before,
    // by this service or before its restart, is claimed no more.
    bool claim(const std::string& id, uint16_t office) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Mail* mail = nullptr;
        for (const Mail& m : kMails)
            if (std::to_string(m.id) == id) mail = &m;
        if (mail == nullptr || office == 0 || std::find(m_paid.begin(), m_paid.end(), mail->id) != m_paid.end()) return false;
        PlayerAddItemListRequest pay;
        pay.set_statisid(0);
        pay.set_rewardid(mail->id);
        pay.add_ids(mail->item);
        pay.add_nums(mail->count);
        const uint32_t result = LocalGameServer::tellOffice(office, LocalGameServer::kOfficeMailClaim, pay.SerializeAsString());
        if (result == 0 || result == LocalGameServer::kMailClaimedBefore) m_paid.push_back(mail->id);
        return result == 0;
    }

private:
    struct Mail {
        uint32_t id;
        const char* title;
        const char* sender;
        const char* msg;
        uint32_t ts, item, count;
    };
    static constexpr Mail kMails[] = {{7, "新手礼包", "客服", "感谢您的支持", 1700000100, 83300, 500}};
    mutable std::mutex m_mutex;
    std::vector<uint32_t> m_paid;
};

// The value of `key` in a query string ("a=1&id=7"); empty when it has none.
std::string queryValue(const std::string& query, const std::string& key) {
    size_t at = 0;
    while (at <= query.size()) {
        const size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        if (pair.compare(0, key.size() + 1, key + "=") == 0) return pair.substr(key.size() + 1);
        at = end + 1;
    }
    return std::string();
}

// The random role names the name service proposes, in turn.
constexpr const char* kNames[] = {"星辰客", "踏雪行", "青锋侠", "夜归人"};

}  // namespace

bool publishLoginSite(LocalHttpServer& server, const std::string& root, const std::string& platform,
                      const std::string& gameHost, uint16_t gamePort, const std::string& account, uint16_t gameOffice) {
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
    // One reward mail for the mail box, listed until the game server has paid its claim.
    auto mails = std::make_shared<RewardMails>();
    server.route("/cgi-bin/cgi_game_list_update_reward", [mails](const LocalHttpServer::Request&) {
        LocalHttpServer::Reply reply;
        reply.body = mails->list();
        return reply;
    });
    server.route("/cgi-bin/cgi_game_get_update_reward", [mails, gameOffice](const LocalHttpServer::Request& request) {
        LocalHttpServer::Reply reply;
        reply.body = mails->claim(queryValue(request.query, "id"), gameOffice) ? "{\"code\":0}" : "{\"code\":1}";
        return reply;
    });
    // Every gift code the run types is granted.
    server.answerJson("/cgi-bin/cgi_game_cdkey_exchange", "{\"error_code\":0}");
    server.answerJson("/newweb/game_manage/web/user_monitor.php", "{\"code\":0}");
    server.answerJson("/newweb/game_manage/web/suggestion.php", "{\"code\":0}");
    return true;
}
