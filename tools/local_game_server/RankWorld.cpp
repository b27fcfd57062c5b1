#include "RankWorld.h"

#include <cstdio>

#include "RankData.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListRequest.pb.h"
#include "RankMachaiListAnswer.pb.h"

namespace {

constexpr uint16_t kRequest = 137, kAnswer = 138, kHenchmanAnswer = 416;

template <class Answer>
std::string listOf(const RankWorld& w) {
    Answer a;
    a.set_result(w.result);
    a.set_num(w.ownPlace);
    if (w.result == 0)
        for (const RankWorld::Entry& e : w.entries) {
            RankData* d = a.add_data();
            d->set_playerid(e.playerid);
            d->set_num(e.num);
            d->set_score(e.score);
            d->set_name(e.name);
            d->set_level(e.level);
            d->set_job(e.job);
            d->set_viplv(0);
            d->set_guildname(e.guildname);
            d->set_avatarid(e.avatarid);
            d->set_wingid(e.wingid);
            d->set_skinid(0);
        }
    std::string s;
    a.SerializeToString(&s);
    return s;
}

}  // namespace

std::vector<RankAnswers::Frame> RankAnswers::answer(uint16_t requestId, const std::string& body) const {
    if (requestId != kRequest) return {};
    RankListRequest r;
    if (!r.ParsePartialFromString(body)) {
        std::fprintf(stderr, "local_game_server: rank request refused (bad body)\n");
        return {};
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_world.answers) return {};
    if (m_world.henchmanKinds.count(r.type()) != 0)
        return PlayerWorldAnswers::framesFor(kHenchmanAnswer, listOf<RankMachaiListAnswer>(m_world), modeOf(requestId));
    return PlayerWorldAnswers::framesFor(kAnswer, listOf<RankListAnswer>(m_world), modeOf(requestId));
}
