#include "TownWorld.h"

#include "CommonRequest.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "TransferSceneAnswer.pb.h"
#include "TransferSceneRequest.pb.h"

namespace {

std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

constexpr uint16_t kTransfer = 13, kTransferAnswer = 14, kMailList = 105, kGuild = 304,
                   kGuildAnswer = 305;

std::string guild(const TownWorld& w) {
    GuildListNumberAnswer a;
    a.set_result(w.guildResult);
    a.mutable_player()->set_result(w.guildResult);
    GuildExtra* x = a.mutable_extra();
    x->set_name("");
    x->set_president("");
    x->set_desc("");
    for (auto set : {&GuildExtra::set_id, &GuildExtra::set_iconid, &GuildExtra::set_curnum, &GuildExtra::set_maxnum,
                     &GuildExtra::set_fightcapacity, &GuildExtra::set_levellimit, &GuildExtra::set_skillshoplevel,
                     &GuildExtra::set_donate, &GuildExtra::set_guilddonate, &GuildExtra::set_level,
                     &GuildExtra::set_usedskill, &GuildExtra::set_freesetskilltimes, &GuildExtra::set_needapply,
                     &GuildExtra::set_zhuizhaistarttime, &GuildExtra::set_boxinglv, &GuildExtra::set_shoplv,
                     &GuildExtra::set_territorylv})
        (x->*set)(0);
    return bytesOf(a);
}

}  // namespace

std::vector<TownAnswers::Frame> TownAnswers::answer(uint16_t requestId, const std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const TownWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    switch (requestId) {
        case kTransfer: {
            TransferSceneRequest r;
            if (!w.answersTransfer || !r.ParsePartialFromString(body)) return {};
            TransferSceneAnswer a;
            a.set_result(w.transferResult);
            const bool gate = w.bossGateScene != 0 && r.sceneid() == w.bossGateScene;
            a.set_sceneid(gate ? w.bossWaitingScene : w.transferScene != 0 ? w.transferScene : r.sceneid());
            return PlayerWorldAnswers::framesFor(kTransferAnswer, bytesOf(a), mode);
        }
        case kGuild: {
            CommonRequest r;
            if (!w.answersGuild || !r.ParsePartialFromString(body)) return {};
            return PlayerWorldAnswers::framesFor(kGuildAnswer, guild(w), mode);
        }
        default:
            return {};
    }
}

bool TownAnswers::pushesPlayersAfter(uint16_t requestId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return requestId == kMailList && m_world.playersAfterMailList;
}
