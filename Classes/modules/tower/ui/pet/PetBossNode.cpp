/*
 * Fills one boss slot from a list entry and runs its escape clock. init loads the layout hidden,
 * bindData looks up the config rows, writes the widgets and arms the timer, and playTime then
 * counts down by the seconds it is handed. When the time runs out, it asks for the boss list once
 * and stops. Whether the boss is killed is not stored in a field: isKill reads it back from the
 * reward mark that bindData shows or hides.
 */
#include "modules/tower/ui/pet/PetBossNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "engine/Label.h"
#include "game/PetManage.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"

namespace fightNS {
namespace {

constexpr int kBossList = 731;
constexpr int kMinutesText = 317, kSecondsText = 545;
constexpr int kMaxHpAttr = 1;
constexpr const char* kLogTag = "cocos2d-x debug info";

}  // namespace

PetBossNode* PetBossNode::create() { return createInited<PetBossNode>(); }

bool PetBossNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/ChongwuNode.ccbi", "GUINode");
    addChild(m_view);
    m_view->setVisible(false);
    // Measured before bindData first resizes the bar; reading the width later would take an
    // already shortened bar as full.
    if (cocos2d::Node* bar = node("exp_green1")) m_fullBar = static_cast<int>(bar->getContentSize().width);
    return true;
}

cocos2d::Node* PetBossNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void PetBossNode::setLabel(const char* name, const char* text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node(name))) label->setString(text);
}

// An early return leaves the layout's visibility and the timer as they were, so the caller clears
// the node first, as initData does; only then does a boss that cannot be shown stay hidden.
void PetBossNode::bindData(const PetBossData& boss) {
    m_bossId = boss.configId;
    // Kept before the rows are checked: a node left hidden for want of rows still names its boss,
    // not the one it showed before.
    m_uid = static_cast<uint32_t>(boss.uid);
    GameConfigData* t = GameConfigData::getInstance();
    const tagPetBossSet* row = t->m_PetBossSet.getDataById(boss.configId);
    // The map row has the same id as the boss. The chain runs map, monster, avatar, and a missing
    // link passes null along, so the check on avatar covers all three.
    const tagMapSet* map = t->m_MapSet.getDataById(boss.configId);
    const tagMonsterSet* monster = map != nullptr ? t->m_MonsterSet.getDataById(map->bossId) : nullptr;
    const tagAvatarResSet* avatar = monster != nullptr ? t->m_AvatarResSet.getDataById(monster->avatarId) : nullptr;
    if (row == nullptr || avatar == nullptr) return;
    // Stays 1 when the list carries no attribute 1; a health of 500 then comes out as 50000
    // percent and is capped to 100.
    float maxHp = 1.0f;
    for (const PlayerAttr& a : boss.attrs)
        if (a.id() == kMaxHpAttr) {
            maxHp = a.value();
            break;
        }
    // The health shown is a share of the maximum: one that cannot divide leaves the boss unshown.
    if (!std::isfinite(maxHp) || maxHp <= 0.0f) {
        GameDebugger::sendLog(kLogTag, 0, "bindData: 732 boss %u attr 1 (maximum health) %g is no divisor, not shown",
                              m_uid, static_cast<double>(maxHp));
        return;
    }

    if (cocos2d::Node* holder = node("figureNode1")) {
        if (m_figure.show(holder, monster->avatarId, 0) != nullptr) holder->setScale(kFigureScale);
    }
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name1"))) {
        name->setString(recordText(monster->name));
        name->setColor(g_GetItemGeColorByType(row->quality));
    }
    char text[64];
    cocos2d::Node* live = node("not_kill");
    cocos2d::Node* reward = node("jianglinode1");
    if (boss.curHp != 0) {
        const float hp = static_cast<float>(boss.curHp);
        // Compared before the cast: a health far above a small maximum is past any int.
        const float share = hp * 100.0f / maxHp;
        // A living boss reads between 1% and 100%, never 0%. Of a maximum of 10000, a health of 30
        // gives 0.3 and shows 1%, 4567 shows 45%, and 9900 already shows 100%.
        const int percent = share < 1.0f ? 1 : share >= 99.0f ? 100 : static_cast<int>(share);
        std::snprintf(text, sizeof text, "%d%%", percent);
        setLabel("lv1", text);
        if (cocos2d::Node* bar = node("exp_green1")) {
            // The width is kept between kBarFloor and kBarCeiling. With a full bar of 80, half
            // health gives 40, while 3% gives 2.4 and is drawn as 4.
            const float w = hp * static_cast<float>(m_fullBar) / maxHp;
            const int shown = w < static_cast<float>(kBarFloor + 1) ? kBarFloor
                              : w >= static_cast<float>(kBarCeiling) ? kBarCeiling
                                                                     : static_cast<int>(w);
            bar->setContentSize(cocos2d::Size(static_cast<float>(shown), bar->getContentSize().height));
        }
        if (live != nullptr) live->setVisible(true);
        if (reward != nullptr) reward->setVisible(false);
        const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
        const uint64_t escape = static_cast<uint32_t>(boss.escapeTime);
        // Tested before the subtraction below, which is unsigned and would wrap to a huge
        // countdown for an escape time already past.
        m_timerOn = escape >= now;
        if (m_timerOn) {
            m_countdown = static_cast<float>(escape - now);
            // The negative step adds a second and writes the label at once instead of on the next
            // frame: 30 seconds left start as 31. It also keeps a boss escaping this very second
            // from going below zero here.
            playTime(-1.0f);
        }
    } else {
        // Stops the clock, so playTime sends no list request on behalf of a killed boss.
        m_timerOn = false;
        if (live != nullptr) live->setVisible(false);
        if (reward != nullptr) reward->setVisible(true);
        setLabel("lv1", "0%");
    }
    m_view->setVisible(true);
}

void PetBossNode::playTime(float dt) {
    if (!m_timerOn) return;
    m_countdown -= dt;
    char text[128];
    if (m_countdown < 0) {
        // Switched off before sending, so an expiry costs one request and not one per frame. Only
        // bindData arms it again, and not for an escape time already past.
        m_timerOn = false;
        CommonRequest request;
        ServerTool::getInstance()->send(kBossList, request);
        return;
    }
    // Above 60 seconds the whole minutes are raised by one: 61 seconds show 2 and 150 show 3.
    // Exactly 60 falls to the last branch and shows as seconds.
    if (m_countdown > 60) {
        std::snprintf(text, sizeof text, "%d%s", static_cast<int>(m_countdown / 60) + 1, tableText(kMinutesText).c_str());
    } else if (m_countdown > 0 && m_countdown < 1) {
        std::snprintf(text, sizeof text, "<%d%s", 1, tableText(kMinutesText).c_str());
    } else {
        std::snprintf(text, sizeof text, "%d%s", static_cast<int>(m_countdown), tableText(kSecondsText).c_str());
    }
    setLabel("av1", text);
}

// Meaningful for a bound node only: clear() hides the layout but does not reset the mark, so the
// last bound state remains readable.
bool PetBossNode::isKill() const {
    cocos2d::Node* reward = node("jianglinode1");
    return reward != nullptr && reward->isVisible();
}

void PetBossNode::clear() {
    m_figure.free();
    if (cocos2d::Node* holder = node("figureNode1")) holder->removeAllChildren();
    m_timerOn = false;
    if (m_view) m_view->setVisible(false);
}

void PetBossNode::selected() {
    if (cocos2d::Node* light = node("light")) light->setVisible(true);
}

void PetBossNode::unSelected() {
    if (cocos2d::Node* light = node("light")) light->setVisible(false);
}

bool PetBossNode::isVisible() const { return m_view && m_view->isVisible(); }

}  // namespace fightNS
