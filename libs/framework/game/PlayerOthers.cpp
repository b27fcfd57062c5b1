/*
 * Keeps records of the other players in the own player's scene in step with server messages and
 * tells the rest of the client about it. An add notify creates records in m_players; attribute,
 * skill and machai answers then find their record by id and are dropped when it is gone. A remove
 * notify takes the record out and frees it. Listeners receive raw pointers to records this class
 * owns, so a pointer is good only until the record's removal or clear().
 */
#include "game/PlayerOthers.h"

#include "GrowthRules.h"
#include "MaChaiListAnswer.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "SceneAddPlayerNotify.pb.h"
#include "SceneRemovePlayerNotify.pb.h"
#include "SkillListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/ServerListeners.h"
#include "game/st_OtherPlayerInfo.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kShowAll = 920;
constexpr int kEntered = 602, kLeaving = 603, kSkillsChanged = 659, kAttrsChanged = 660;
constexpr int kScaledHpMapType = 4;
constexpr int kHpFactorRow = 39;

// Null for a missing event or one without data. The cast is unchecked, so M has to be the message
// class of the id the handler is registered under.
template <class M>
M* messageOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<M*>(event->data);
}

void post(int id, st_OtherPlayerInfo* player) { TMessage::getInstance()->sendMsg(id, player); }

// Looked up afresh on each call, so it follows scene changes; callers must handle null.
const tagMapSet* ownSceneMap() {
    const uint32_t scene = GameServerData::getInstance()->getPlayerMyself()->getSceneId();
    return GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(scene));
}

// The factor other players' maximum HP takes on the own scene's map; 1 elsewhere.
float maxHpFactor() {
    const tagMapSet* map = ownSceneMap();
    if (map == nullptr || map->type != kScaledHpMapType) return 1.0f;
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kHpFactorRow);
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "PlayerOthers: no formula row %d", kHpFactorRow);
        return 1.0f;
    }
    return row->floatValue(2);
}

// Multiplies whatever is stored, so it may run only once per raw value from the server: with
// factor 1.5, 1000 becomes 1500, and a second call would give 2250.
void scaleMaxHp(st_OtherPlayerInfo& p, float factor) {
    if (factor != 1.0f) p.setAttr(ATTR_MAX_HP, p.getAttr(ATTR_MAX_HP) * factor);
}
}  // namespace

// The table's ids are heard on the ServerTool bus, while 920 comes over the client's own TMessage
// bus and so has a separate handle.
PlayerOthers::PlayerOthers() : m_enterSceneHandle(this, &PlayerOthers::onEnterScene) {
    listenServerMessages(this, m_handles, {
        {11, &PlayerOthers::onSceneAddPlayerNotify},
        {12, &PlayerOthers::onSceneRemovePlayerNotify},
        {48, &PlayerOthers::onAttrAnswer},
        {134, &PlayerOthers::onSkillListCallBack},
        {413, &PlayerOthers::onMachaiInfoAnswer},
    });
    TMessage::getInstance()->listenMsg(kShowAll, m_enterSceneHandle);
}

PlayerOthers::~PlayerOthers() {
    for (auto& [id, p] : m_players) delete p;
}

st_OtherPlayerInfo* PlayerOthers::getPlayer(uint64_t id) const {
    auto it = m_players.find(id);
    return it == m_players.end() ? nullptr : it->second;
}

// On -1 the existing record stays and the caller still owns the one passed in. The argument is
// dereferenced at once and must not be null.
int PlayerOthers::AddPlayer(st_OtherPlayerInfo* player) {
    GameDebugger::sendLog(kLogTag, 0, "%s:%llu", "AddPlayer", static_cast<unsigned long long>(player->m_playerId));
    return m_players.emplace(player->m_playerId, player).second ? 0 : -1;
}

// Ownership goes back to the caller, who needs the pointer from getPlayer() beforehand, since it
// cannot be looked up here afterwards.
int PlayerOthers::DelPlayer(uint64_t id) {
    GameDebugger::sendLog(kLogTag, 0, "%s:%llu", "DelPlayer", static_cast<unsigned long long>(id));
    return m_players.erase(id) == 1 ? 0 : -1;
}

void PlayerOthers::clear() {
    for (auto& [id, p] : m_players) delete p;
    m_players.clear();
}

void PlayerOthers::onSceneAddPlayerNotify(TEvent* event) {
    const SceneAddPlayerNotify* n = messageOf<SceneAddPlayerNotify>(event);
    if (n == nullptr) return;
    const tagMapSet* map = ownSceneMap();
    // A missing map row or a limit of zero or less falls back to 30. The test for a positive value
    // also keeps a negative number from turning into a huge size_t.
    const size_t sceneLimit = map != nullptr && map->maxOthers > 0 ? static_cast<size_t>(map->maxOthers) : kMaxPlayers;
    const uint64_t own = GameServerData::getInstance()->getPlayerMyself()->getId();
    const float factor = maxHpFactor();
    for (const ScenePlayerInfo& entry : n->playerinfo()) {
        // Checked per entry because the map grows in this loop: with a limit of 20 and 19 stored,
        // one new player is added and the remaining entries are ignored. A limit of 50 still stops
        // at 30.
        if (m_players.size() >= kMaxPlayers || m_players.size() >= sceneLimit) return;
        const PlayerBaseInfo& info = entry.playerinfo();
        const uint64_t id = info.playerid();
        // A player already listed keeps the old record and is not announced again. This check also
        // means the AddPlayer call below finds the id free, so its result needs no handling.
        if (id == 0 || id == own || m_players.count(id) != 0) continue;
        st_OtherPlayerInfo* p = new st_OtherPlayerInfo();
        p->m_aiTimer = 0.0f;
        p->m_playerId = id;
        // Ids and values come as two parallel lists; pairing stops at the shorter one, so 5 ids
        // with 4 values set 4 attributes.
        const int pairs = info.attrid_size() < info.attrval_size() ? info.attrid_size() : info.attrval_size();
        for (int i = 0; i < pairs; ++i) p->setAttr(info.attrid(i), info.attrval(i));
        p->setName(info.name());
        p->m_curHp = static_cast<int32_t>(entry.curhp());
        // Done after the whole attribute loop, so the position of the maximum HP in the list does
        // not matter. Current HP is kept as sent.
        scaleMaxHp(*p, factor);
        p->m_campType = static_cast<int32_t>(info.camptype());
        // Stored before the post, so that listeners can already find the player through
        // getPlayer().
        AddPlayer(p);
        post(kEntered, p);
    }
}

void PlayerOthers::onSceneRemovePlayerNotify(TEvent* event) {
    const SceneRemovePlayerNotify* n = messageOf<SceneRemovePlayerNotify>(event);
    if (n == nullptr) return;
    auto it = m_players.find(n->playerid());
    if (it == m_players.end()) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: removeplayer[%llu] fail", "onSceneRemovePlayerNotify", __LINE__,
                              static_cast<unsigned long long>(n->playerid()));
        return;
    }
    st_OtherPlayerInfo* p = it->second;
    // Posted while the record is still listed and alive, because listeners read it through the
    // pointer; deleting comes last.
    post(kLeaving, p);
    m_players.erase(n->playerid());
    delete p;
}

void PlayerOthers::onAttrAnswer(TEvent* event) {
    const PlayerAttrByIdAnswer* a = messageOf<PlayerAttrByIdAnswer>(event);
    if (a == nullptr) return;
    st_OtherPlayerInfo* p = getPlayer(a->playerid());
    if (p == nullptr) return;
    const float factor = maxHpFactor();
    for (const PlayerAttr& attr : a->attr()) {
        if (!p->setAttr(attr.id(), attr.value())) continue;
        // The raw value has just replaced the scaled one, so the factor is applied once and does
        // not build up over repeated answers.
        if (attr.id() == ATTR_MAX_HP) scaleMaxHp(*p, factor);
    }
    post(kAttrsChanged, p);
}

void PlayerOthers::onSkillListCallBack(TEvent* event) {
    SkillListAnswer* a = messageOf<SkillListAnswer>(event);
    if (a == nullptr) return;
    st_OtherPlayerInfo* p = getPlayer(a->playerid());
    if (p == nullptr) return;
    p->judgeSkillList(a);
    // Emptied first, so a shorter new list leaves no old skills in the later slots.
    for (uint32_t& slot : p->m_skills) slot = 0;
    const std::vector<uint32_t> kept = keptSkills(*a);
    for (size_t i = 0; i < kept.size(); ++i) p->m_skills[i] = kept[i];
    post(kSkillsChanged, p);
}

void PlayerOthers::onMachaiInfoAnswer(TEvent* event) {
    const MaChaiListAnswer* a = messageOf<MaChaiListAnswer>(event);
    // A nonzero result leaves the earlier list untouched.
    if (a == nullptr || a->result() != 0) return;
    st_OtherPlayerInfo* p = getPlayer(a->playerid());
    if (p == nullptr) return;
    // Each answer is the player's whole list: it replaces the one listed before.
    p->m_machais.clear();
    const MercenaryHelper* helper = MercenaryManager::getInstance()->getHelper();
    for (const MaChaiData& d : a->data()) {
        std::vector<int> equipment;
        // Zero entries are left out before the attributes are computed: 7, 0, 9 is passed on as 7,
        // 9.
        for (uint32_t e : d.equip())
            if (e != 0) equipment.push_back(static_cast<int>(e));
        const _MercenaryAttr attr =
            helper->getAttr(static_cast<int>(d.id()), static_cast<int>(d.lv()), static_cast<int>(d.star_lv()),
                            static_cast<int>(d.quality()), static_cast<int>(d.quality_lv()), &equipment);
        fightMachaiBaseInfo info;
        info.id = static_cast<int32_t>(d.id());
        info.star = static_cast<int32_t>(d.star_lv());
        info.quality = static_cast<int32_t>(d.quality());
        info.qualityLevel = static_cast<int32_t>(d.quality_lv());
        info.level = static_cast<int32_t>(d.lv());
        info.attack = static_cast<int32_t>(attr.attack);
        info.state = static_cast<int32_t>(d.state());
        p->m_machais.push_back(info);
    }
    // The list was rebuilt, so an old position could lie past its end.
    p->m_machaiCursor = 0;
}

void PlayerOthers::onEnterScene(TEvent*) {
    // Listeners must not remove players during this walk, as erasing the current entry would
    // invalidate the iterator.
    for (auto& [id, p] : m_players) post(kEntered, p);
}

}  // namespace fightNS
