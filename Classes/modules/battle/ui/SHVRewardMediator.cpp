/*
 * Shows tower rewards as cards in a list and closes on a touch once a short lock has run out. The
 * controller counts the lock down in a per-frame callback and enables the view's touches at its
 * end; a touch then has BattleMediatorManager release the screen. The mediator makes the list in
 * inited, and setData and setItemData add cards to it, sharing m_cards as the next free row.
 */
#include "modules/battle/ui/SHVRewardMediator.h"

#include "RewardData.pb.h"
#include "comm/EnterFrameManager.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/SHVRewardNode.h"

namespace fightNS {

// ---------------------------------------------------------------- controller

SHVRewardController::~SHVRewardController() {
    // The callback captures this controller, so it must not outlive it.
    if (m_enterFrame) EnterFrameManager::releaseCall(m_enterFrame);
}

void SHVRewardController::initModle() { m_modle = new SHVRewardModel(); }

void SHVRewardController::inited() {
    GUILayer* view = static_cast<SHVRewardMediator*>(m_mediator)->getView();
    if (view) view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_events.on(view, kGUITouchBegan, this, &SHVRewardController::onTouchDown);
    m_lock = kTouchLock;
    m_enterFrame = EnterFrameManager::createCall();
    m_enterFrame->callBack = [this](float dt) { enableTouch(dt); };
    m_enterFrame->start();
}

void SHVRewardController::enableTouch(float dt) {
    m_lock -= dt;
    if (m_lock > 0) return;
    // The callback is only paused here, from inside its own call; the destructor releases it.
    m_enterFrame->pause();
    if (GUILayer* view = static_cast<SHVRewardMediator*>(m_mediator)->getView()) view->setTouchEnabled(true);
}

void SHVRewardController::onTouchDown(TEvent*) {
    if (m_lock > 0) return;
    close();
}

void SHVRewardController::close() { BattleMediatorManager::getInstance()->releaseMediator(SHVRewardMediator::kScreenId); }

// ---------------------------------------------------------------- mediator

SHVRewardMediator::SHVRewardMediator() : LayoutMediator(Leave::Purge) {}

void SHVRewardMediator::initContorler() { m_controller = new SHVRewardController(); }

void SHVRewardMediator::inited() {
    loadLayout("ui/Mercenary/StorvaharnveltBox1.ccbi", "SHVRewardUI");
    m_view->setTouchEnabled(false);  // until the lock has passed
    m_list = cocos2d::extension::ScrollView::create(cocos2d::Size(kWidth, kCardHeight));
    m_list->setPosition(cocos2d::Vec2(-190, -50));
    m_list->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_list->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_list->setBounceable(true);
    if (cocos2d::Node* holder = node("scrollNode")) holder->addChild(m_list);
    else m_view->addChild(m_list);
    m_cards = 0;
}

void SHVRewardMediator::setData(bool tenSecond, bool alwaysCombo, bool unharmed) {
    const tagThousandTowerSet* tower = GameConfigData::getInstance()->m_ThousandTowerSet.getDataById(m_serial);
    // Pairs each condition with its own reward column. A missing tower row makes all three counts
    // 0, and the loop then skips every star.
    const struct {
        bool won;
        int count;
        SHVRewardEnum kind;
    } stars[] = {{tenSecond, tower ? tower->reward1 : 0, SHV_REWARD_TEN_SECOND},
                 {alwaysCombo, tower ? tower->reward2 : 0, SHV_REWARD_ALWAYS_COMBO},
                 {unharmed, tower ? tower->reward3 : 0, SHV_REWARD_UNHARMED}};
    for (const auto& star : stars) {
        if (!star.won || star.count < 1 || m_list == nullptr) continue;
        auto* card = new SHVRewardNode();
        card->setSerial(m_serial);
        card->setTypeData(star.kind);
        // The row comes from the cards added so far, not from the star's position, so a star not
        // won leaves no gap: in an empty list, the first and third stars stand at 0 and
        // kCardHeight.
        card->setPosition(cocos2d::Vec2(kWidth / 2, kCardHeight * static_cast<float>(m_cards)));
        m_list->addChild(card);
        // addChild keeps its own reference; this gives up the one from new, without which the card
        // would never be freed.
        card->release();
        ++m_cards;
    }
    fitList();
}

void SHVRewardMediator::setItemData(RewardData& reward) {
    if (reward.item_size() >= 1 && m_list != nullptr) {
        auto* card = new SHVRewardNode();
        card->setSerial(m_serial);
        card->bindData(reward);
        // Follows the star cards in the same count but sits 40 higher: after two of them it stands
        // at twice kCardHeight plus 40.
        card->setPosition(cocos2d::Vec2(kWidth / 2, kCardHeight * static_cast<float>(m_cards) + 40));
        m_list->addChild(card);
        card->release();
        ++m_cards;
    }
    fitList();
}

void SHVRewardMediator::fitList() {
    if (m_list == nullptr) return;
    // One card height more than the count: three cards give four heights, and an empty list still
    // gets one. Both setters call this after adding, because the size depends on m_cards.
    const cocos2d::Size size(kWidth, kCardHeight * static_cast<float>(m_cards) + kCardHeight);
    m_list->setContentSize(size);
    m_list->setViewSize(size);
}

}  // namespace fightNS
