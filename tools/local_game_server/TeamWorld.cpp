/*
 * Answers raid room requests out of a TeamWorld: a known request id picks a case, which builds a
 * protobuf message from the world's state and passes its bytes to PlayerWorldAnswers::framesFor
 * under the answer's id. The world's result fields decide the outcome, and a room created or a
 * count bought on result 0 shows up in the later room and record lists. A purchase only notes its
 * cost, which the caller collects through takeCharges. Both public methods hold m_mutex while they
 * use the world.
 */
#include "TeamWorld.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRoomCountBuyRequest.pb.h"
#include "RaidRoomListExAnswer.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "RaidRoomInviteRequest.pb.h"
#include "RaidRoomRecordAnswer.pb.h"
#include "RaidStartNotify.pb.h"

namespace {

constexpr uint32_t kDiamonds = 38;

// The partial form serializes even when required fields are unset, so a sparsely filled answer
// still gives bytes.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

std::string common(uint32_t result) {
    CommonAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

// The rooms travel as parallel columns: entry i of every repeated field belongs to room i, so each
// turn must add to all of them. A non-zero result is sent without rooms.
std::string roomList(const TeamWorld& w) {
    RaidRoomListExAnswer a;
    a.set_result(w.listResult);
    if (w.listResult != 0) return bytesOf(a);
    for (const TeamWorld::Room& r : w.rooms) {
        a.add_id(r.copy);
        a.add_player_id(r.leader);
        a.add_name(r.name);
        a.add_lv(r.level);
        a.add_member(r.members);
        a.add_ts(r.ts);
        a.add_locker_num(r.locked);
        a.add_job(r.job);
        a.add_uuid(r.uuid);
    }
    return bytesOf(a);
}

// The history ids are a list of their own, while the three record columns are matched by index.
std::string records(const TeamWorld& w) {
    RaidRoomRecordAnswer a;
    a.set_result(w.recordResult);
    if (w.recordResult != 0) return bytesOf(a);
    for (uint32_t id : w.history) a.add_history_raid(id);
    for (const TeamWorld::Record& r : w.records) {
        a.add_team_id(r.copy);
        a.add_dekaron_count(r.used);
        a.add_buy_count(r.bought);
    }
    return bytesOf(a);
}

// The copy asked for is echoed on failure too; the seats are the world's, whichever copy it is.
std::string joined(const TeamWorld& w, uint32_t copy) {
    RaidRoomQuickJoinAnswer a;
    a.set_result(w.joinResult);
    a.set_id(copy);
    if (w.joinResult != 0) return bytesOf(a);
    for (const TeamWorld::Seat& s : w.seats) {
        a.add_pos(s.pos);
        a.add_lock(s.lock);
        a.add_player_id(s.player);
        a.add_job(s.job);
        a.add_lv(s.level);
        a.add_name(s.name);
        a.add_count(s.used);
        a.add_avat(s.avatar);
        a.add_fc(s.fc);
        a.add_captain(s.captain);
        a.add_buycount(s.bought);
        a.add_state(s.state);
    }
    return bytesOf(a);
}

}  // namespace

// The lock covers the whole answer, so a list never shows a half-made change. A body that does not
// parse gets no frames and changes nothing.
std::vector<TeamAnswers::Frame> TeamAnswers::answer(uint16_t requestId, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    TeamWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    switch (requestId) {
        case 662: return PlayerWorldAnswers::framesFor(663, roomList(w), mode);
        case 676: return PlayerWorldAnswers::framesFor(677, records(w), mode);
        case 660: {
            RaidCreateRequest request;
            if (!request.ParsePartialFromString(body)) return {};
            if (w.createResult == 0) {
                TeamWorld::Room own;
                own.copy = request.raidid();
                own.leader = request.playerid();
                own.uuid = w.nextUuid++;
                // The new room gets the highest ts: rooms at 5, 9 and 7 give 10, an empty list
                // gives 1.
                uint32_t newest = 0;
                for (const TeamWorld::Room& r : w.rooms) newest = std::max(newest, r.ts);
                own.ts = newest + 1;
                w.rooms.push_back(own);
            }
            return PlayerWorldAnswers::framesFor(661, common(w.createResult), mode);
        }
        case 664: {
            RaidRoomQuickJoinRequest request;
            if (!request.ParsePartialFromString(body)) return {};
            return PlayerWorldAnswers::framesFor(665, joined(w, request.id()), mode);
        }
        case 690: {
            RaidRoomCountBuyRequest request;
            if (!request.ParsePartialFromString(body)) return {};
            if (w.buyResult == 0) {
                auto it = std::find_if(w.records.begin(), w.records.end(),
                                       [&](const TeamWorld::Record& r) { return r.copy == request.id(); });
                // A copy without a record starts one at zero, so its first purchase leaves bought
                // at 1.
                if (it == w.records.end()) it = w.records.insert(w.records.end(), TeamWorld::Record{request.id(), 0, 0});
                ++it->bought;
                // A price of 50 is noted as {38, 50}; a price of 0 leaves no charge.
                if (w.buyPrice > 0) w.charges.emplace_back(kDiamonds, w.buyPrice);
            }
            return PlayerWorldAnswers::framesFor(691, common(w.buyResult), mode);
        }
        case 669: {
            std::vector<Frame> frames = PlayerWorldAnswers::framesFor(670, common(w.startResult), mode);
            // The start notice follows the 670 answer, and only when the start succeeded and a map
            // is set.
            if (w.startResult == 0 && w.startMap != 0) {
                RaidStartNotify start;
                start.set_hosttype(2);
                start.set_camp_type(1);
                start.set_raid_id(w.startMap);
                frames.push_back({77, bytesOf(start), false});
            }
            return frames;
        }
        case 671: return PlayerWorldAnswers::framesFor(672, common(w.kickResult), mode);
        case 666: {
            RaidRoomInviteRequest request;
            if (!request.ParsePartialFromString(body)) return {};
            // Invited ids are noted whatever inviteResult is, repeats included.
            for (uint64_t id : request.player_id()) w.invited.push_back(id);
            return PlayerWorldAnswers::framesFor(667, common(w.inviteResult), mode);
        }
        default: return {};
    }
}

// Swapping with an empty vector hands each charge over once: a second call with no purchase
// between returns nothing.
std::vector<std::pair<uint32_t, uint32_t>> TeamAnswers::takeCharges() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    taken.swap(m_world.charges);
    return taken;
}
