/*
 * Plays a queue of prize hits one by one over a pop-up that also lists three pool percentages.
 * Hits are stored by addReward() and then start() shows the current one; from there the end of
 * each timeline moves to the next hit until the map has no entry for it. Separately, update()
 * counts down a delay during which touches cannot close the pop-up. After the last hit the pop-up
 * stays until a touch is released.
 */
#include "modules/active/ui/ZhuanzhuanWinningLayer.h"

#include <cstring>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/login_system/ZhuanZhuanGongxi.ccbi";
constexpr const char* kHitTimeline = "Play Timeline";
constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003, kTimelineEnded = 2000001;
constexpr int kHitSound = 39, kDiamondItem = 87300;

}  // namespace

ZhuanzhuanWinningLayer::~ZhuanzhuanWinningLayer() {
    m_hits.clear();
    if (!m_view) return;
    if (TEventDispathcher* d = m_view->getDispatcher()) {
        d->removeEventListener(kTouchBegan, m_beginHandle);
        d->removeEventListener(kTouchEnded, m_endHandle);
        d->removeEventListener(kTimelineEnded, m_timelineHandle);
    }
    m_view->purge();
}

cocos2d::Node* ZhuanzhuanWinningLayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ZhuanzhuanWinningLayer::init() {
    if (!cocos2d::Node::init()) return false;
    // Copied into a member before showPoolPercents() reads it, so the percentages stay the same
    // for as long as this pop-up lives.
    m_config = ActivityHelper::getInstance()->getZhuanzhuanData_DTD();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "DDD", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    if (TEventDispathcher* d = m_view->getDispatcher()) {
        d->addEventListener(kTouchBegan, m_beginHandle);
        d->addEventListener(kTouchEnded, m_endHandle);
        d->addEventListener(kTimelineEnded, m_timelineHandle);
    }
    scheduleUpdate();
    showPoolPercents();
    m_closeDelay = kCloseDelay;
    m_hitCount = 0;
    m_currentHit = 1;
    return true;
}

void ZhuanzhuanWinningLayer::showPoolPercents() {
    const uint32_t percents[] = {m_config.rewardpercent1(), m_config.rewardpercent2(), m_config.rewardpercent3()};
    // The layout names count from 1 and the array from 0: "percent2" shows percents[1].
    for (int i = 1; i <= 3; ++i) {
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node(countText("Icon%d", i))))
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(kDiamondItem));
        setText(node(countText("percent%d", i)), std::to_string(percents[i - 1]) + "%");
    }
}

void ZhuanzhuanWinningLayer::update(float dt) {
    m_closeDelay -= dt;
    // Once the delay has run out the countdown stops, and m_closeDelay stays at or below zero,
    // which is what onTouchEnd() tests.
    if (m_closeDelay <= 0.0f) unscheduleUpdate();
}

// The counter is raised before use, so the first hit gets key 1, where m_currentHit starts. Adding
// a hit does not show it; start() does.
void ZhuanzhuanWinningLayer::addReward(const CarnivalHitData& hit) { m_hits[++m_hitCount] = hit; }

void ZhuanzhuanWinningLayer::start() {
    auto it = m_hits.find(m_currentHit);
    // This is how the chain ends: with two hits stored, the third call finds no key 3 and no new
    // timeline is played.
    if (it == m_hits.end()) return;
    const CarnivalHitData& hit = it->second;
    const std::string percent = std::to_string(hit.rewardpercent()) + "%";
    setText(node("percent"), percent);
    setText(node("coin_num"), std::to_string(hit.rewarddiamond()));
    // This node otherwise shows the second pool percentage, which onTimelineEnded() writes back.
    setText(node("percent2"), percent);
    setText(node("dia_num"), std::to_string(hit.prevdiamond()));
    if (m_view) m_view->playAnimation(kHitTimeline);
    GameMusicTool::playEventByEnum(kHitSound);
}

void ZhuanzhuanWinningLayer::onTouchBegin(TEvent*) {}

void ZhuanzhuanWinningLayer::onTouchEnd(TEvent*) {
    // The m_closing flag keeps further touches from starting a second closing effect and a second
    // removal.
    if (m_closeDelay > 0.0f || m_closing) return;
    m_closing = true;
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

void ZhuanzhuanWinningLayer::onTimelineEnded(TEvent* event) {
    const char* name = event != nullptr ? static_cast<const char*>(event->data) : nullptr;
    // The event carries the timeline's name; the end of another timeline must not move the queue
    // on.
    if (name == nullptr || std::strcmp(name, kHitTimeline) != 0) return;
    // Restores the second percentage, which the hit took over.
    showPoolPercents();
    // Raised before start(), or the same hit would play again without end.
    ++m_currentHit;
    start();
}

}  // namespace fightNS
