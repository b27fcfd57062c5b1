/*
 * Shows a grid of henchman cards and reports the one tapped. inited prepares an empty scroll view
 * with a holder node; message 367 then runs bindData, which copies the owned list, sorts it and
 * binds a card per entry. The controller keeps what a press hit in m_outside and m_cardPressed
 * until the release decides between closing, picking and doing nothing. The ids and the order must
 * be set before 367 is posted, because bindData reads them at that moment. Closing and picking
 * both release the screen, so they come last in their handlers.
 */
#include "modules/common/ChoseMercenaryMediator.h"

#include <algorithm>
#include <cmath>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/ChoseMercenaryNode.h"
#include "modules/common/CloseBox.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer10.ccbi";
constexpr unsigned kScreen = 150;
constexpr int kFill = 367, kPicked = 1543;
constexpr float kScrollLimit = 20.0f;

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// ---- controller

ChoseMercenaryControllor::~ChoseMercenaryControllor() {
    TMessage::getInstance()->removeMsg(kFill, m_fill);
}

void ChoseMercenaryControllor::initModle() { m_modle = new ChoseMercenaryModel(); }

ChoseMercenaryMediator* ChoseMercenaryControllor::screen() const {
    return static_cast<ChoseMercenaryMediator*>(getMediator());
}

void ChoseMercenaryControllor::inited() {
    TMessage::getInstance()->listenMsg(kFill, m_fill);
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setSwallowsTouches(true);
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    view->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    m_events.on(view, kGUITouchBegan, this, &ChoseMercenaryControllor::onTouchBegin);
    m_events.on(view, kGUITouchEnded, this, &ChoseMercenaryControllor::onTouchEnd);
}

void ChoseMercenaryControllor::onFill(TEvent*) { screen()->bindData(); }

ChoseMercenaryNode* ChoseMercenaryControllor::cardAt(cocos2d::Touch* touch) const {
    cocos2d::extension::ScrollView* sv = screen()->scrollView();
    // A card scrolled out of sight still has its place in the container, so the touch must lie in
    // the scroll view before any card is asked.
    if (sv == nullptr || !sv->isVisible() || !touchInBox(sv, touch)) return nullptr;
    for (ChoseMercenaryNode* card : screen()->cards())
        if (card->checkTouched(touch)) return card;
    return nullptr;
}

void ChoseMercenaryControllor::onTouchBegin(TEvent* event) {
    // Both flags describe the current press alone. The returns for a missing touch and for the
    // close button leave them false, so the release cannot act on an older press.
    m_outside = m_cardPressed = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    if (kBoundingCloseBox.press(screen()->node("close"), touch)) return;
    cocos2d::Node* panel = screen()->node("rootFrame");
    if (panel != nullptr && !touchInBox(panel, touch)) {
        m_outside = true;
        return;
    }
    ChoseMercenaryNode* card = cardAt(touch);
    m_cardPressed = card != nullptr && !card->isSelected();
}

void ChoseMercenaryControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Runs before the null test, so the close box is told of each release, with or without a
    // touch.
    const bool onClose = kBoundingCloseBox.release(screen()->node("close"), touch);
    if (touch == nullptr) return;
    cocos2d::Node* panel = screen()->node("rootFrame");
    if (onClose || (m_outside && panel != nullptr && !touchInBox(panel, touch))) {
        screen()->setVisible(false);  // this controller is gone
        return;
    }
    // Vertical travel above 20 counts as a scroll, not a tap: from 300 to 318 can still pick, from
    // 300 to 325 cannot. The card is then looked up at the release point.
    if (!m_cardPressed || std::fabs(touch->getLocation().y - touch->getStartLocation().y) > kScrollLimit) return;
    ChoseMercenaryNode* card = cardAt(touch);
    if (card == nullptr || card->isSelected()) return;
    // Cleared before pick, which may release the screen and this controller with it.
    m_cardPressed = false;
    screen()->pick(card);
}

// ---- mediator

ChoseMercenaryMediator::ChoseMercenaryMediator() : LayoutMediator(Leave::PurgeEffect) {
    setDefaultSortFunc();
}

void ChoseMercenaryMediator::initContorler() { m_controller = new ChoseMercenaryControllor(); }

bool ChoseMercenaryMediator::isVisiable() {
    if (!m_view) return false;
    for (const cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void ChoseMercenaryMediator::inited() {
    loadLayout(kLayout, "SupportLayer");
    m_scroll = node<cocos2d::extension::ScrollView>("sv");
    m_holder = cocos2d::Node::create();
    if (m_scroll == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no sv, the picker shows no henchmen", kLayout);
        // The holder needs a parent here too: a created node is autoreleased and would be freed,
        // leaving m_holder dangling.
        m_view->addChild(m_holder);
        return;
    }
    m_scroll->setClippingToBounds(true);
    m_scroll->setBounceable(true);
    m_scroll->setContainer(cocos2d::Layer::create());
    m_scroll->setSwallowsTouches(false);  // the controller picks cards from the same touches
    m_scroll->getContainer()->addChild(m_holder);
}

void ChoseMercenaryMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
        return;
    }
    // Releases this mediator itself, so neither this method nor its callers may use a member
    // afterwards.
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);
}

void ChoseMercenaryMediator::setDefaultSortFunc() {
    // Highest first. The test is strict, as std::sort needs: equal values give false both ways.
    // The cast compares as unsigned, so -1 would come before all smaller unsigned values.
    m_sort = [](const _MercenaryInfo* a, const _MercenaryInfo* b) {
        return static_cast<uint32_t>(a->fightingCapacity) > static_cast<uint32_t>(b->fightingCapacity);
    };
}

void ChoseMercenaryMediator::bindData() {
    // A copy of the pointers, so sorting leaves the manager's own order alone.
    std::vector<_MercenaryInfo*> owned = MercenaryManager::getInstance()->m_owned;
    if (m_sort) std::sort(owned.begin(), owned.end(), m_sort);
    for (size_t i = 0; i < owned.size(); ++i) {
        // Cards are reused by position on a later fill and made only when the list outgrows them:
        // with 6 cards and 8 henchmen, 2 are made.
        if (m_cards.size() <= i) {
            ChoseMercenaryNode* card = ChoseMercenaryNode::create();
            if (card == nullptr || m_holder == nullptr) break;
            m_holder->addChild(card);
            m_cards.push_back(card);
        }
        ChoseMercenaryNode* card = m_cards[i];
        card->bindMercenaryInfo(owned[i]);
        const int id = owned[i]->configId;
        if (holds(m_selected, id)) card->setSelected(true);
        card->setHijacked(holds(m_hijacked, id));
        card->setZhuizhaiFlag(holds(m_away, id));
    }
    // Fewer than the henchmen when a card could not be made, fewer than the cards when the list
    // has shrunk: 5 henchmen on 8 cards show 5.
    m_shown = std::min(owned.size(), m_cards.size());
    ChoseMercenaryNode::layOutGrid(m_scroll, m_holder, m_cards, m_shown);
}

void ChoseMercenaryMediator::pick(ChoseMercenaryNode* card) {
    if (card == nullptr || card->isSelected() || card->isHijacked() || card->isZhuizhai()) return;
    card->setSelected(true);
    int id = card->getMercenaryID();
    // Sent before the release, so listeners run while the picker and `id` still exist.
    TMessage::getInstance()->sendMsg(kPicked, &id);
    setVisible(false);  // releases this screen
}

}  // namespace fightNS
