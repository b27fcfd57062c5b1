#pragma once
#include <string>

#include "LocalHttpServer.h"

// The operator's prize-pool service on the local server: the path
// "/cgi-bin/cgi_game_zhuanzhuan_get_prize_pool" answers "query_flag=4" with `config` and
// "query_flag=1" with `pool`; any other query gets 404.
struct WheelReplies {
    LocalHttpServer::Reply config;
    LocalHttpServer::Reply pool;
};

constexpr const char* kWheelPath = "/cgi-bin/cgi_game_zhuanzhuan_get_prize_pool";

void publishWheelSite(LocalHttpServer& server, const WheelReplies& replies);
// Standard Base64 of `bytes`, padded, without line breaks.
std::string base64Of(const std::string& bytes);
// {"config_str": "<Base64 of `config`>"}.
std::string wheelConfigJson(const std::string& serialisedConfig);
// The run's replies: a configuration of its own (dates 12-20 to 1-3, pool percentages 10, 20
// and 50, the potion, the fragment and the scroll as prizes, full scale 100) and a pool of
// 5000000000 diamonds.
WheelReplies runWheelReplies();
