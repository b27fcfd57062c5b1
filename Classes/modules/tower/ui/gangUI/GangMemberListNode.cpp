/*
 * Draws one row of the guild's member list and words how long a member has been away. init fetches
 * the layout's widgets and saves the colours and the name position that binding will change;
 * bindMemberInfo then fills the row and keeps the player's id. getInfo searches the current guild
 * for that id on each call. Binding again reuses the row, and the saved values undo what the
 * previous member changed.
 */
#include "modules/tower/ui/gangUI/GangMemberListNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "comm/ServerTimeManager.h"
#include "inc/GUILayer.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kOnlineText = 252;
// The shortest absence a span covers and the seconds its number counts in: 2592000 is 30 days,
// 31104000 is 360 days.
struct Span {
    uint64_t from;  // seconds
    uint64_t unit;  // 0: no number
    int text;
};
// Tested from the top; the first span the absence reaches wins.
constexpr Span kSpans[] = {{31104000, 0, 368}, {2592000, 2592000, 389}, {86400, 86400, 369}, {3600, 3600, 370}, {0, 60, 367}};

}  // namespace

OnlineDesc onlineDescOf(uint32_t logout, uint64_t now) {
    if (logout == 0) return {tableText(kOnlineText), true};
    // A logout ahead of the clock gives 0 here; the unsigned subtraction would wrap to a huge
    // number and read as the longest span.
    const uint64_t away = now > logout ? now - logout : 0;
    for (const Span& s : kSpans) {
        if (away < s.from) continue;
        if (s.unit == 0) return {tableText(s.text), false};
        // Whole units, rounded down: 7200 seconds fail the three longer spans, reach 3600 and give
        // 2 with text 370; 90 seconds give 1 with text 367.
        return {formatTableText(tableText(s.text).c_str(), std::to_string(away / s.unit)), false};
    }
    return {};
}

GangMemberListNode* GangMemberListNode::create() { return createInited<GangMemberListNode>(); }

GangMemberListNode::~GangMemberListNode() {
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

bool GangMemberListNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/Guild/Guild1Scroll.ccbi", "mbnode", this, cocos2d::Size(0, 0));
    // A name that is missing or of another type gives null, hence the null tests later on.
    m_voca = dynamic_cast<cocos2d::Sprite*>(m_view->getRegisterNodeByName("voca"));
    m_name = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("name"));
    m_level = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("lv_num"));
    m_donate = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("donate"));
    m_post = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("post"));
    m_online = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("online"));
    m_vipNum = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("vip_num"));
    m_vip = m_view->getRegisterNodeByName("vp");
    m_frame = m_view->getRegisterNodeByName("frame");
    if (m_name != nullptr) {
        m_nameColor = m_name->getColor();
        m_namePosition = m_name->getPosition();
    }
    if (m_online != nullptr) m_onlineColor = m_online->getColor();
    return true;
}

const cocos2d::Size& GangMemberListNode::getContentSize() const {
    return m_frame != nullptr ? m_frame->getContentSize() : cocos2d::Node::getContentSize();
}

void GangMemberListNode::bindMemberInfo(const GangMemberInfo& member) {
    m_playerId = member.playerId;
    m_bound = true;
    const bool mine = member.playerId == GameServerData::getInstance()->getPlayerMyself()->getId();
    if (m_name != nullptr) {
        m_name->setString(member.playerName);
        // Both colours are set outright, so a row that showed the player earlier loses the green.
        m_name->setColor(mine ? kGangGreen : m_nameColor);
        const bool vip = member.vip != 0;
        // Without a VIP level the badge is hidden and the name moves to the badge's x, keeping its
        // own height; with one it returns to the layout's place.
        m_name->setPosition(vip || m_vip == nullptr ? m_namePosition : cocos2d::Vec2(m_vip->getPositionX(), m_namePosition.y));
    }
    setText(m_level, std::to_string(member.level));
    setText(m_donate, std::to_string(member.contribute));
    setText(m_post, GangManager::getInstance()->getGangPostString(&member));
    setText(m_vipNum, std::to_string(member.vip));
    if (m_vipNum != nullptr) m_vipNum->setVisible(member.vip != 0);
    if (m_vip != nullptr) m_vip->setVisible(member.vip != 0);
    if (m_voca != nullptr)
        if (cocos2d::SpriteFrame* job = IconManager::getInstance()->getJobSf(static_cast<int>(member.job)))
            m_voca->setSpriteFrame(job);
    if (m_online != nullptr) {
        // Worked out once per binding against server time; the text does not age until the row is
        // bound again.
        const OnlineDesc online = onlineDescOf(member.lastLogoutTime, ServerTimeManager::getInstance()->getNowTimeSec());
        m_online->setString(online.text);
        m_online->setColor(online.green ? kGangGreen : m_onlineColor);
    }
}

GangMemberInfo* GangMemberListNode::getInfo() const {
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    // The id is 0 before binding, so the flag, not the id, tells an unbound row.
    if (!m_bound || gang == nullptr) return nullptr;
    for (const auto& m : gang->MembersList)
        if (m->playerId == m_playerId) return m.get();
    return nullptr;
}

std::string GangMemberListNode::getOnlineDesc() const { return m_online != nullptr ? m_online->getString() : std::string(); }

cocos2d::Color3B GangMemberListNode::getOnlineDescColor() const {
    return m_online != nullptr ? m_online->getColor() : m_onlineColor;
}

}  // namespace fightNS
