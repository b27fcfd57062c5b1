/*
 * Fills one ranking layout along two paths. The town path sends a request, puts up a wait and
 * fills the lines when the answer event arrives; the end-of-fight path is handed its answer and
 * fills them at once. Both load the view through loadInto, which first drops any earlier view and
 * its listeners, and both end in onRankInfoAnswerImpl, which passes the own line, the last-hit
 * line and the numbered lines to fillLine. The bound and listening flags record which handles are
 * registered, so that teardown removes just those.
 */
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"

#include <cstdio>
#include <string>

#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRankRequest.pb.h"
#include "CommonRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/ChallengeBoss/WorldBossRankList.ccbi";
constexpr const char* kLogTag = "cocos2d-x debug info";
// Indexed by job minus 1: job 1 takes the first frame, job 4 the last. fillLine checks the range
// before it indexes.
const char* const kJobFrames[4] = {"BelkorVoca.png", "TurvikVoca.png", "LuNefaVoca.png", "shuangjianVoca.png"};

// rank, name, level, job icon, damage, share, gold, reward item
const char* const kOwnLine[8] = {"my_rank", "my_name1", "my_lv1", "vocation10",
                                 "my_damage1", "my_rate1", "my_gold1", "my_package1"};
const char* const kLastLine[8] = {"last_rank", "last_name1", "last_lv1", "vocation12",
                                  "last_damage1", "last__rate1", "last_gold1", "last_package1"};

// Null when the table has no such row; initTitleByType then leaves the label with the text it
// already has.
const char* chinese(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row ? row->text : nullptr;
}

std::string decimal(uint64_t v) { return std::to_string(v); }

// The damage as a percentage of the boss's HP with two decimals: 250 of 1000 gives "25.00%". Zero
// HP is answered before the division, and the casts to double keep the fraction that integer
// division would drop.
std::string share(uint32_t hurt, uint32_t bossHp) {
    if (bossHp == 0) return "0.00%";
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%.2f%%", static_cast<double>(hurt) / static_cast<double>(bossHp) * 100.0);
    return buffer;
}

}  // namespace

// The handles are members of this object, so they have to leave the server listeners and the
// view's dispatcher before they are destroyed; otherwise a later event would reach a dead object.
WorldBossRankListMediator::~WorldBossRankListMediator() {
    if (m_listening) {
        ServerTool::getInstance()->removeMsg(kRankAnswer, m_answer);
        ServerTool::getInstance()->removeMsg(kRankAnswerAlt, m_answer);
    }
    unbindView();
}

void WorldBossRankListMediator::unbindView() {
    if (!m_view) return;
    // Both handles listen to the same event name, so the flags tell which one was added. They are
    // cleared below, which makes a second call harmless.
    if (m_closeBound && m_view->getDispatcher()) m_view->getDispatcher()->removeEventListener("onCloseClick", m_close);
    if (m_leaveBound && m_view->getDispatcher()) m_view->getDispatcher()->removeEventListener("onCloseClick", m_leave);
    m_closeBound = false;
    m_leaveBound = false;
}

void WorldBossRankListMediator::dropView() {
    if (!m_view) return;
    // The handles come off while the view still exists; after the purge the pointer is cleared so
    // that unbindView and onRankInfoAnswerImpl see that there is no view.
    unbindView();
    m_view->purge();
    m_view = nullptr;
}

void WorldBossRankListMediator::loadInto(cocos2d::Node* parent) {
    // A screen opened again starts from a fresh layout instead of stacking a second one on the
    // first.
    dropView();
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("ui/allplist/ChallengeBoss.plist");
    frames->addSpriteFramesWithFile("ui/allplist/CommonRes.plist");
    // Kept by this screen as well as by its parent: the battle's interface view it stands on
    // may go first when the battle's screens are released.
    loadLayout(kLayout, "WingUI", parent);
    m_leaveBound = false;
}

void WorldBossRankListMediator::inited() { loadInto(static_cast<cocos2d::Node*>(getTarget())); }

void WorldBossRankListMediator::inited(void* parent, int bossId, int kind) {
    // The wait is tagged with the request's id, so the failure check at the end can tell this wait
    // from one started for something else.
    WaitUtil::startWaiting(true, nullptr, kRankRequest);
    m_bossId = bossId;
    loadInto(static_cast<cocos2d::Node*>(parent));
    initTitleByType(kind);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    // Opening the screen again replaces the view but not the server listeners. Without this guard
    // a second call would register m_answer twice, while the destructor removes it once per id.
    if (!m_listening) {
        ServerTool::getInstance()->listenMsg(kRankAnswer, m_answer);
        ServerTool::getInstance()->listenMsg(kRankAnswerAlt, m_answer);
        m_listening = true;
    }
    m_view->getDispatcher()->addEventListener("onCloseClick", m_close);
    m_closeBound = true;
    BossRaidRankRequest request;
    request.set_type(static_cast<uint32_t>(GameServerData::getInstance()->bossKind));
    request.set_id(static_cast<uint32_t>(bossId));
    // A send that fails brings no answer to end the wait, so it is ended here, but only while the
    // current wait is still the one for this request.
    if (ServerTool::getInstance()->send(kRankRequest, request) <= 0 && WaitUtil::waitingFor() == kRankRequest)
        WaitUtil::stopWaiting();
}

void WorldBossRankListMediator::onRankAnswer(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<BossRaidRankAnswer*>(event->data) : nullptr;
    if (answer != nullptr) onRankInfoAnswerImpl(answer);
    // Runs for an empty event too, so an answer without data does not leave the player stuck
    // behind the wait.
    WaitUtil::stopWaiting();
}

void WorldBossRankListMediator::onCloseClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(kTownScreen);
}

void WorldBossRankListMediator::initedWhenFinished(void* parent, BossRaidRankAnswer* answer) {
    loadInto(static_cast<cocos2d::Node*>(parent));
    initTitleByType(GameServerData::getInstance()->bossKind);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    // Same button event as in the town, but bound to m_leave: here the click sends the leave
    // request instead of releasing the town screen.
    m_view->getDispatcher()->addEventListener("onCloseClick", m_leave);
    m_leaveBound = true;
    if (answer) onRankInfoAnswerImpl(answer);
}

void WorldBossRankListMediator::initTitleByType(int kind) {
    if (kind != 1 && kind != 2) return;
    const char* title = chinese(kind == 1 ? 620 : 621);
    const char* subtitle = chinese(kind == 1 ? 622 : 623);
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("title")); label && title) label->setString(title);
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("label7")); label && subtitle) label->setString(subtitle);
}

// Shows or hides the nodes first and writes values only for a shown line with data. A null name
// skips that column, and a node the layout lacks is logged while the other columns go on.
void WorldBossRankListMediator::fillLine(const char* const names[8], const BossRankData* data, uint32_t bossHp,
                                         bool shown) {
    for (int i = 0; i < 8; ++i) {
        cocos2d::Node* n = names[i] ? node(names[i]) : nullptr;
        if (names[i] && !n) {
            GameDebugger::sendLog(kLogTag, 0, "ranking layout without %s", names[i]);
            continue;
        }
        if (n) n->setVisible(shown);
    }
    if (!shown || !data) return;
    auto text = [this](const char* name, const std::string& value) {
        if (auto* label = dynamic_cast<cocos2d::Label*>(name ? node(name) : nullptr)) label->setString(value);
    };
    // Ranks arrive counted from zero, so 0 is shown as 1. The ull suffix makes the addition
    // 64-bit, so a 32-bit maximum would not wrap to 0.
    text(names[0], decimal(data->rank() + 1ull));
    text(names[1], data->name());
    text(names[2], decimal(data->lv()));
    // A job outside 1 to 4 has no frame in the table and keeps the icon already there.
    if (data->job() >= 1 && data->job() <= 4) {
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(names[3]));
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kJobFrames[data->job() - 1]);
        if (icon && frame) icon->setSpriteFrame(frame);
    }
    text(names[4], decimal(data->hurt()));
    text(names[5], share(data->hurt(), bossHp));
    text(names[6], decimal(data->reward()));
    const char* item = IconManager::getInstance()->getItemNameById(data->gift());
    if (item && *item) text(names[7], item);
}

void WorldBossRankListMediator::onRankInfoAnswerImpl(BossRaidRankAnswer* answer) {
    if (!answer || !m_view) return;
    const uint32_t hp = answer->bosshp();
    const uint64_t own = GameServerData::getInstance()->getPlayerMyself()->getId();
    // The own line appears only if the entry carries the player's id, and the last-hit line only
    // if its damage is not zero; otherwise all eight nodes of the line are hidden.
    fillLine(kOwnLine, &answer->myrank(), hp, answer->myrank().id() == own);
    fillLine(kLastLine, &answer->lastattack(), hp, answer->lastattack().hurt() != 0);
    // The buffers are rewritten for every line and `line` only points into them, so the names are
    // valid just for the fillLine call of the same pass.
    char names[8][24];
    const char* line[8];
    for (int k = 1; k <= kLines; ++k) {
        std::snprintf(names[0], sizeof(names[0]), "ranking%d", k);
        std::snprintf(names[1], sizeof(names[1]), "name%d", k);
        std::snprintf(names[2], sizeof(names[2]), "lv%d", k);
        std::snprintf(names[3], sizeof(names[3]), "vocation%d", k);
        std::snprintf(names[4], sizeof(names[4]), "damage%d", k);
        std::snprintf(names[5], sizeof(names[5]), "damage_rate%d", k);
        std::snprintf(names[6], sizeof(names[6]), "gold%d", k);
        std::snprintf(names[7], sizeof(names[7]), "package%d", k);
        for (int i = 0; i < 8; ++i) line[i] = names[i];
        if (k > answer->data_size()) {
            fillLine(line, nullptr, hp, false);
            continue;
        }
        // The rank stays as the layout writes it: the line's place is its rank.
        line[0] = nullptr;
        fillLine(line, &answer->data(k - 1), hp, true);
    }
}

void WorldBossRankListMediator::onLeaveClick(TEvent*) {
    // The request has no fields set; the message id alone says what is wanted. The view is left as
    // it is here.
    CommonRequest request;
    ServerTool::getInstance()->send(kLeave, request);
}

}  // namespace fightNS
