/*
 * Lets the player put an owned henchman into one support slot. The mediator loads the layout and
 * nests a card holder in the scroll view, while the controller waits for the slot index, sorts the
 * henchmen and binds them to pooled cards. A touch has to begin on a free card and end on one
 * without much vertical movement to count as a pick. Picking and closing both destroy the
 * controller, so the release is the last thing done on either path.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportMediator.h"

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
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportNode.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer10.ccbi";
constexpr unsigned kScreen = 83;
constexpr int kChooserFor = 1205, kDataChanged = 1222;
// A vertical move above this makes the touch a scroll: 25 picks nothing, while exactly 20 still
// picks. Sideways movement is not measured.
constexpr float kScrollLimit = 20.0f;

// The card under the current touch; it belongs to screen 83 and is cleared with its controller.
MercenaryChoseSupportNode* tmpCard = nullptr;

MercenaryManager* manager() { return MercenaryManager::getInstance(); }

}  // namespace

// ---- controller

MercenaryChoseSupportController::~MercenaryChoseSupportController() {
    // The handle is a member of this object, so it has to leave the message hub before it is
    // destroyed.
    TMessage::getInstance()->removeMsg(kChooserFor, m_enter);
    tmpCard = nullptr;
}

void MercenaryChoseSupportController::initModle() { m_modle = new MercenaryChoseSupportModel(); }

MercenaryChoseSupportMediator* MercenaryChoseSupportController::screen() const {
    return static_cast<MercenaryChoseSupportMediator*>(getMediator());
}

void MercenaryChoseSupportController::inited() {
    tmpCard = nullptr;
    TMessage::getInstance()->listenMsg(kChooserFor, m_enter);
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    m_events.bindModal(view, this, &MercenaryChoseSupportController::onTouchBegin,
                       &MercenaryChoseSupportController::onTouchEnd, {});
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    view->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
}

void MercenaryChoseSupportController::onEnter(TEvent* event) {
    // Without a slot index the grid is not filled and the earlier index stays.
    if (event == nullptr || event->data == nullptr) return;
    m_slotIndex = *static_cast<const int*>(event->data);
    bindData();
}

MercenaryChoseSupportNode* MercenaryChoseSupportController::getCard(int index) {
    std::vector<MercenaryChoseSupportNode*>& cards = screen()->cards();
    // Each new card goes to the holder and the list together; a null result tells bindData to stop
    // filling.
    while (static_cast<int>(cards.size()) <= index) {
        MercenaryChoseSupportNode* card = MercenaryChoseSupportNode::create();
        if (card == nullptr || screen()->cardHolder() == nullptr) return nullptr;
        screen()->cardHolder()->addChild(card);
        cards.push_back(card);
    }
    return cards[static_cast<size_t>(index)];
}

bool MercenaryChoseSupportController::getPosInChosen(int henchmanId) { return manager()->isInSupport(henchmanId); }

void MercenaryChoseSupportController::bindData() {
    cocos2d::extension::ScrollView* sv = screen()->scrollView();
    if (sv == nullptr) return;
    // A copy of the pointers is sorted, so the manager's own order is left alone.
    std::vector<const _MercenaryInfo*> owned(manager()->m_owned.begin(), manager()->m_owned.end());
    std::stable_sort(owned.begin(), owned.end(), [](const _MercenaryInfo* a, const _MercenaryInfo* b) {
        // Capacities are compared as unsigned, so a stored value that has gone negative ranks at
        // the top: -1 counts as 4294967295. Equal capacities keep the manager's order.
        return static_cast<uint32_t>(a->fightingCapacity) > static_cast<uint32_t>(b->fightingCapacity);
    });
    std::vector<ChoseMercenaryNode*> cards;
    for (size_t i = 0; i < owned.size(); ++i) {
        MercenaryChoseSupportNode* card = getCard(static_cast<int>(i));
        if (card == nullptr) break;
        card->bindMercenaryInfo(owned[i]);
        // The mark has to follow the binding, because bindMercenaryInfo clears it.
        if (getPosInChosen(owned[i]->configId)) card->setSelected(true);
        cards.push_back(card);
    }
    ChoseMercenaryNode::layOutGrid(sv, screen()->cardHolder(), cards, cards.size());
}

bool MercenaryChoseSupportController::checkTouchSV(cocos2d::Touch* touch) const {
    cocos2d::extension::ScrollView* sv = screen()->scrollView();
    // Touches are tested against the scroll view before the cards, since a card scrolled out of
    // the clipped area still has a box that could be hit.
    return sv != nullptr && sv->isVisible() && touchInBox(sv, touch);
}

MercenaryChoseSupportNode* MercenaryChoseSupportController::checkTouchAnyCard(cocos2d::Touch* touch) const {
    for (MercenaryChoseSupportNode* card : screen()->cards())
        if (card->checkTouched(touch)) return card;
    return nullptr;
}

void MercenaryChoseSupportController::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    cocos2d::Node* close = screen()->closeButton();
    if (touchInBox(close, touch)) {
        close->setScale(1.1f);
        return;
    }
    if (!checkTouchSV(touch)) return;
    tmpCard = checkTouchAnyCard(touch);
    // Only a card without the mark arms the pick, so a henchman already in support cannot be
    // chosen twice.
    if (tmpCard != nullptr && !tmpCard->isSelected()) m_cardPressed = true;
}

void MercenaryChoseSupportController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* close = screen()->closeButton();
    // The button shrinks back before any other test, so a finger lifted elsewhere does not leave
    // it enlarged.
    if (close != nullptr) close->setScale(1.0f);
    if (touch == nullptr) return;
    if (touchInBox(close, touch)) {
        // The message goes out first, while the controller still exists.
        onCloseHandler(event);
        TowerMediatorManager::getInstance()->releaseMediator(kScreen);  // this controller is gone
        return;
    }
    const cocos2d::Vec2 d = touch->getLocation() - touch->getStartLocation();
    if (std::fabs(d.y) > kScrollLimit || !m_cardPressed || !checkTouchSV(touch)) return;
    // The card is looked up again at the point where the finger lifts, and its mark is tested
    // again.
    tmpCard = checkTouchAnyCard(touch);
    if (tmpCard == nullptr || tmpCard->isSelected()) return;
    m_cardPressed = false;
    onTouchCard(tmpCard);
}

void MercenaryChoseSupportController::onTouchCard(MercenaryChoseSupportNode* card) {
    // The slot is written before message 1222 goes out, so listeners that read the support slots
    // find the new henchman. An index outside the slots writes nothing, yet the message is sent
    // and the chooser still closes.
    card->setSelected(true);
    if (m_slotIndex >= 0 && m_slotIndex < MercenaryManager::kSupportSlots)
        manager()->m_support[m_slotIndex] = card->getMercenaryID();
    TMessage::getInstance()->sendMsg(kDataChanged, nullptr);
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);  // this controller is gone
}

// This just posts the message; the release is left to the caller, which must return straight after
// it.
void MercenaryChoseSupportController::onCloseHandler(TEvent*) { TMessage::getInstance()->sendMsg(kDataChanged, nullptr); }

// ---- mediator

void MercenaryChoseSupportMediator::dispose() { CMediator::dispose(); }

MercenaryChoseSupportMediator::MercenaryChoseSupportMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryChoseSupportMediator", Leave::Purge) {}

void MercenaryChoseSupportMediator::initContorler() { m_controller = new MercenaryChoseSupportController(); }

bool MercenaryChoseSupportMediator::isVisiable() {
    if (!m_view) return false;
    // A hidden ancestor makes the screen count as hidden, even when the view's own flag is set.
    for (const cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void MercenaryChoseSupportMediator::inited() {
    loadLayout(kLayout, "SupportLayer");
    m_close = node("close");
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("sv"));
    // The holder is made before the scroll view is checked, so getCard has a parent for its cards
    // in either case.
    m_holder = cocos2d::Node::create();
    if (m_scroll == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no sv, the chooser shows no henchmen", kLayout);
        m_view->addChild(m_holder);
        return;
    }
    m_scroll->setClippingToBounds(true);
    // The container is replaced before the holder is added, as the holder must hang under the new
    // one to scroll.
    m_scroll->setContainer(cocos2d::Layer::create());
    m_scroll->setBounceable(true);
    m_scroll->setSwallowsTouches(false);  // the controller picks cards from the same touches
    m_scroll->getContainer()->addChild(m_holder);
}

void MercenaryChoseSupportMediator::setVisible(bool visible) {
    if (!m_view) return;
    // Touches are switched before the effect starts, so a closing screen stops taking them at
    // once.
    m_view->setTouchEnabled(visible);
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

}  // namespace fightNS
