#include "ActivityWorld.h"

#include <cstdio>

#include "CaishenjiadaoSetAnswer.pb.h"
#include "CarnivalCommonRequest.pb.h"
#include "CarnivalConfigAnswer.pb.h"
#include "DanbichongzhiSetAnswer.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "RankSetAnswer.pb.h"
#include "RankSetRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"

namespace {

constexpr uint16_t kRank = 709, kCarnival = 765, kRates = 517, kFunctions = 463;
constexpr uint16_t kSettings[] = {431, 477, 433, 479, 435, 481, 451, 457, 483, 489, 495, 501,
                                  507, 573, 567, 525, 519, 537, 531, 549, 543, 561, 555};

template <class M>
std::string named(uint16_t answerId) {
    M m;
    m.set_content("activity " + std::to_string(answerId));
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

std::string settingsAnswer(uint16_t answerId) {
    switch (answerId) {
    case 434: case 480: return named<CaishenjiadaoSetAnswer>(answerId);
    case 452: return std::string();  // a record without a text of its own
    case 458: case 484: return named<DanbichongzhiSetAnswer>(answerId);
    case 574: case 568: case 538: case 532: return named<HuodesuipianSetAnswer>(answerId);
    default: return named<TiantianyouliSetAnswer>(answerId);
    }
}

}  // namespace

bool ActivityAnswers::isSettingsRequest(uint16_t requestId) {
    for (uint16_t id : kSettings)
        if (id == requestId) return true;
    return false;
}

std::vector<ActivityAnswers::Frame> ActivityAnswers::answer(uint16_t requestId, const std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint16_t answerId = static_cast<uint16_t>(requestId + 1);
    if (isSettingsRequest(requestId) || requestId == kRates) {
        if (requestId == kRates) {
            GetActRateSetAnswer a;
            a.set_result(0);
            for (const ActivityWorld::Rate& r : m_world.rates) {
                ActRateSetEntry* e = a.add_entry();
                e->set_type(r.type);
                e->set_startyear(r.startYear);
                e->set_startmonth(r.startMonth);
                e->set_startday(r.startDay);
                e->set_endyear(r.endYear);
                e->set_endmonth(r.endMonth);
                e->set_endday(r.endDay);
                e->set_rate(r.rate);
            }
            std::string s;
            a.SerializePartialToString(&s);
            return PlayerWorldAnswers::framesFor(answerId, s, modeOf(requestId));
        }
        return PlayerWorldAnswers::framesFor(answerId, settingsAnswer(answerId), modeOf(requestId));
    }
    if (requestId == kRank) {
        RankSetRequest r;
        if (!r.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: rank settings request refused (bad body)\n");
            return {};
        }
        RankSetAnswer a;
        a.set_type(r.type());
        a.set_startyear(m_world.rankStartYear);
        a.set_startmonth(m_world.rankStartMonth);
        a.set_startday(m_world.rankStartDay);
        a.set_endyear(m_world.rankEndYear);
        a.set_endmonth(m_world.rankEndMonth);
        a.set_endday(m_world.rankEndDay);
        std::string s;
        a.SerializePartialToString(&s);
        return PlayerWorldAnswers::framesFor(answerId, s, modeOf(requestId));
    }
    if (requestId == kCarnival) {
        CarnivalCommonRequest r;
        if (!r.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: lottery wheel request refused (bad body)\n");
            return {};
        }
        CarnivalConfigAnswer a;
        a.set_result(m_world.carnivalResult);
        std::string s;
        a.SerializePartialToString(&s);
        return PlayerWorldAnswers::framesFor(answerId, s, modeOf(requestId));
    }
    return {};
}

bool ActivityAnswers::notice(uint16_t id, std::string& body) const {
    if (id != kFunctions) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    FunctionAvailableNotify n;
    n.set_result(m_world.functionResult);
    for (uint32_t f : m_world.functions) n.add_type(f);
    for (uint32_t t : m_world.functionStamps) n.add_ts(t);
    body.clear();
    n.SerializePartialToString(&body);
    return true;
}
