/*
 * Answers the prize-pool wheel's requests from two replies made beforehand. runWheelReplies fills
 * a protobuf configuration, wheelConfigJson wraps its serialised bytes as Base64 in JSON, and
 * publishWheelSite hands both replies to the server's route.
 */
#include "WheelSite.h"

#include <vector>

#include <openssl/evp.h>

#include "AizhuanzhuanConfig.pb.h"

void publishWheelSite(LocalHttpServer& server, const WheelReplies& replies) {
    // The handler keeps its own copy of the replies, since a caller may pass a temporary. The
    // query is compared whole, so "query_flag=4&x=1" gets 404.
    server.route(kWheelPath, [replies](const LocalHttpServer::Request& r) {
        if (r.query == "query_flag=4") return replies.config;
        if (r.query == "query_flag=1") return replies.pool;
        LocalHttpServer::Reply none;
        none.status = 404;
        return none;
    });
}

std::string base64Of(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus the NUL that EVP_EncodeBlock
    // appends: 4 bytes need 8 + 1. The returned count leaves the NUL out.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n));
}

std::string wheelConfigJson(const std::string& serialisedConfig) {
    // Base64 has no quote or backslash, so the text needs no JSON escaping.
    return "{\"config_str\":\"" + base64Of(serialisedConfig) + "\"}";
}

WheelReplies runWheelReplies() {
    AizhuanzhuanConfig c;
    c.set_start_year(2026), c.set_start_month(12), c.set_start_day(20);
    c.set_end_year(2027), c.set_end_month(1), c.set_end_day(3);
    c.set_open_level(1), c.set_diamond_cost(28), c.set_raffle_item_id(0), c.set_raffle_item_cost(0);
    c.set_diamond_inc(0), c.set_diamond_additional(0), c.set_pool_min_diamond(0), c.set_half_hour_limit(0);
    c.set_diamond_reward_percent_1(10), c.set_diamond_reward_percent_2(20), c.set_diamond_reward_percent_3(50);
    c.set_diamond_reward_rate_1(0), c.set_diamond_reward_rate_2(0), c.set_diamond_reward_rate_3(0);
    c.set_item_reward_id(89999), c.set_item_reward_num(2);
    for (const auto& [id, num] : {std::pair<uint32_t, uint32_t>{70010, 5}, {70011, 1}}) {
        AizhuanzhuanRandRewad* r = c.add_rand_list();
        r->set_id(id), r->set_num(num), r->set_rate(10);
    }
    c.set_point_max(100), c.set_id(1);
    WheelReplies replies;
    replies.config.body = wheelConfigJson(c.SerializeAsString());
    // The pool is above 4294967295, the largest unsigned 32-bit value.
    replies.pool.body = "{\"prize_pool\":5000000000}";
    return replies;
}
