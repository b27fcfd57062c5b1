/*
 * Builds and drives the henchmen main screen: two tabs over one layout, a capacity figure with its
 * red dot, and buttons that lead to other town screens. Bus messages reach the model, which has
 * the mediator refill the view and show it if an opener entered it. View events reach the
 * controller, which turns a press and release into closing, opening a card's detail or showing an
 * item's tips. The press flags and the two file-level pointers carry a touch from its begin to its
 * end. Opening a detail first stores the selection in the shared henchman manager and then hides
 * this screen.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"

#include <cmath>
#include <cstdio>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/ItemTips.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryBagLayer.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryBagSlot.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryListNode.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryListLayer.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTotalAttrMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer1.ccbi";
constexpr unsigned kLineUpScreen = 82, kTotalAttrScreen = 90, kDetailScreen = 79;
constexpr int kDataChanged = 1222, kBagCounts = 1218, kGuideStopped = 369;
constexpr int kLineUpOpened = 1204, kDetailOpened = 1201;
constexpr int kHelpTopic = 4;
constexpr int kFavouriteHenchman = 101101;
// Both limits are distances between the start and the end of a touch. Vertical travel above 15
// counts as scrolling and skips the card and slot lookups; a card tap further needs less than 10
// on each axis.
constexpr float kTapLimit = 10.0f, kScrollLimit = 15.0f;

// The card under the current touch and the bag slot selected last; both belong to screen 78's
// widgets and are cleared with its controller.
MercenaryEntryListNode* tmpCard = nullptr;
MercenaryEntryBagSlot* tmpSlot = nullptr;

MercenaryManager* manager() { return MercenaryManager::getInstance(); }
bool shown(const cocos2d::Node* n) { return n != nullptr && n->isVisible(); }

// Fetches a screen and registers it on the target of this one.
CMediator* openOn(unsigned id, void* target) {
    // The result may be null. Callers that need a particular screen class wrap this in a
    // dynamic_cast, which also turns null into null, so one check there covers both a failed fetch
    // and a wrong type.
    CMediator* m = town()->getMediator(id, true);
    if (m != nullptr) m->registerTarget(target);
    return m;
}

}  // namespace

// ---- model

MercenaryEntryModel::~MercenaryEntryModel() {
    // The two handles are members of this model, so they have to leave the bus before they are
    // destroyed with it; a message sent later would otherwise reach a dead object.
    TMessage::getInstance()->removeMsg(kDataChanged, m_update);
    TMessage::getInstance()->removeMsg(kBagCounts, m_bag);
}

void MercenaryEntryModel::inited() {
    TMessage::getInstance()->listenMsg(kDataChanged, m_update);
    TMessage::getInstance()->listenMsg(kBagCounts, m_bag);
}

void MercenaryEntryModel::onUpdateData(TEvent*) {
    if (auto* s = static_cast<MercenaryEntryMediator*>(getMediator())) s->updateData();
}

// The bag is asked for once per login: its counts are also what a later opening waits for.
void MercenaryEntryModel::onBagCounts(TEvent*) {
    auto* s = static_cast<MercenaryEntryMediator*>(getMediator());
    // Counts that arrive while no opener has entered the screen are ignored here. The data message
    // 1222 has no such condition and refills the view each time.
    if (s != nullptr && s->isEnterByMainCity()) s->updateData();
}

void MercenaryEntryModel::showTotalAttr() {
    auto* s = static_cast<MercenaryEntryMediator*>(getMediator());
    if (s == nullptr) return;
    if (auto* total = dynamic_cast<MercenaryTotalAttrMediator*>(openOn(kTotalAttrScreen, s->getTarget())))
        total->setVisible(true);
}

void MercenaryEntryModel::enterDetail(MercenaryEntryListNode* card) {
    auto* s = static_cast<MercenaryEntryMediator*>(getMediator());
    if (s == nullptr || card == nullptr) return;
    MercenaryManager* m = manager();
    // The selection, the iterator and the mode are written to the manager before the detail screen
    // is fetched and before 1201 goes out, so both find the new henchman there. The mode is 1 for
    // a card still collecting chips and 2 for a recruitable or recruited one.
    m->m_selected = card->getMercenaryID();
    m->updateIterator(card->getMercenaryID());
    m->m_detailMode = card->getState() == MercenaryEntryListNode::collecting ? 1 : 2;
    openOn(kDetailScreen, s->getTarget());
    // Clearing the entered mark matters as much as hiding: updateData() shows the screen whenever
    // the mark is set, so the next data message would bring this screen back over the detail.
    s->setIsEnterByMainCity(false);
    s->setVisible(false);
    TMessage::getInstance()->sendMsg(kDetailOpened, nullptr);
}

// ---- controller

MercenaryEntryControllor::~MercenaryEntryControllor() {
    TMessage::getInstance()->removeMsg(kGuideStopped, m_stop);
    tmpCard = nullptr;
    tmpSlot = nullptr;
}

void MercenaryEntryControllor::initModle() { m_modle = new MercenaryEntryModel(); }

MercenaryEntryMediator* MercenaryEntryControllor::screen() const {
    return static_cast<MercenaryEntryMediator*>(getMediator());
}

void MercenaryEntryControllor::inited() {
    TMessage::getInstance()->listenMsg(kGuideStopped, m_stop);
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        // Touch starts off and is switched by setVisible(), so a loaded but hidden screen does not
        // take touches.
        view->setTouchEnabled(false);
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        using C = MercenaryEntryControllor;
        m_events.on(view, kGUITouchBegan, this, &C::onTouchBegin);
        m_events.on(view, kGUITouchEnded, this, &C::onTouchEnd);
        m_events.on(view, kGUITouchMoved, this, &C::onTouchMove);
        m_events.on(view, "onFightClick", this, &C::onFightClicked);
        m_events.on(view, "onTotalAttr", this, &C::onTotalAttrClicked);
        m_events.on(view, "onList", this, &C::onMazaiClicked);
        m_events.on(view, "onBag", this, &C::onBagClicked);
        m_events.on(view, "onQuesClick", this, &C::onHelpClicked);
        m_events.on(view, "onReturnClick", this, &C::onReturnClicked);
        const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
        // With the anchor respected and set to the middle, the position below is the centre of the
        // visible area, and scaling the view works around that centre.
        view->ignoreAnchorPointForPosition(false);
        view->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        view->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    }
    tmpSlot = nullptr;
    tmpCard = nullptr;
    m_closePressed = false;
}

bool MercenaryEntryControllor::inCloseArea(cocos2d::Touch* touch) const {
    cocos2d::Node* close = screen()->closeButton();
    if (touch == nullptr || close == nullptr || close->getParent() == nullptr) return false;
    // The area is the button's box grown by 30 to the left and below, and by 20 to the right and
    // above, since the 50 added to the size also covers the shift of 30. A box from (100, 100) to
    // (140, 140) becomes (70, 70) to (160, 160). The box is in the parent's space, hence the
    // conversion of the touch.
    cocos2d::Rect area = close->getBoundingBox();
    area.origin.x -= 30;
    area.origin.y -= 30;
    area.size.width += 50;
    area.size.height += 50;
    return area.containsPoint(close->getParent()->convertToNodeSpace(touch->getLocation()));
}

bool MercenaryEntryControllor::checkTouchScrollView(cocos2d::Touch* touch) const {
    MercenaryListLayer* list = screen()->listLayer();
    return list != nullptr && list->checkTouchSV(touch);
}

MercenaryEntryListNode* MercenaryEntryControllor::checkTouchAnyCard(cocos2d::Touch* touch) const {
    MercenaryListLayer* list = screen()->listLayer();
    if (list == nullptr) return nullptr;
    // The first card in list order that contains the touch wins. Callers check the scroll area
    // first, because a card scrolled out of it can still lie under the touch.
    for (MercenaryEntryListNode* card : list->getCardList())
        if (card->checkTouched(touch)) return card;
    return nullptr;
}

MercenaryEntryBagSlot* MercenaryEntryControllor::checkTouchAnySlot(cocos2d::Touch* touch) const {
    MercenaryBagLayer* bag = screen()->bagLayer();
    if (bag == nullptr || touch == nullptr) return nullptr;
    // Empty slots are passed over, so pressing one does not set m_slotPressed and its release
    // opens no tips.
    for (MercenaryEntryBagSlot* slot : bag->getSlotList())
        if (!slot->isEmpty() && slot->checkTouched(touch)) return slot;
    return nullptr;
}

void MercenaryEntryControllor::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // All three flags are cleared before anything else, even for an event without a touch, so a
    // press left from an earlier touch cannot turn the next release into a click. At most one is
    // set afterwards: the close area is tried first, then the cards, then the slots.
    m_closePressed = m_cardPressed = m_slotPressed = false;
    if (touch == nullptr) return;
    MercenaryEntryMediator* s = screen();
    if (inCloseArea(touch)) {
        s->closeButton()->setScale(1.1f);
        m_closePressed = true;
        return;
    }
    if (shown(s->listContainer()) && checkTouchScrollView(touch)) {
        if (MercenaryEntryListNode* card = checkTouchAnyCard(touch)) {
            tmpCard = card;
            card->setScale(1.1f);
            m_cardPressed = true;
            return;
        }
    }
    // Reached when the press hit neither the close area nor a card. The earlier selection is
    // dropped at once, whether or not a new slot is under the finger; the new one is marked at the
    // release.
    if (tmpSlot != nullptr) tmpSlot->setSelected(false);
    MercenaryBagLayer* bag = s->bagLayer();
    if (shown(s->bagContainer()) && bag != nullptr && bag->checkTouchSV(touch) && checkTouchAnySlot(touch) != nullptr)
        m_slotPressed = true;
}

void MercenaryEntryControllor::onTouchMove(TEvent*) {
    // Any move takes the press effect off the card, but m_cardPressed stays set, so a release
    // within the tap limit still opens it.
    if (m_cardPressed && tmpCard != nullptr) tmpCard->setScale(1.0f);
}

void MercenaryEntryControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    MercenaryEntryMediator* s = screen();
    // Done before the touch is checked, so the button returns to its normal size whichever way
    // this handler ends.
    if (s->closeButton() != nullptr) s->closeButton()->setScale(1.0f);
    if (touch == nullptr) return;
    if (m_closePressed && inCloseArea(touch)) {
        s->setVisible(false);
        s->setIsEnterByMainCity(false);
        return;
    }
    const cocos2d::Vec2 d = touch->getLocation() - touch->getStartLocation();
    // A release 12 up and 3 across passes this test and finds its card, but fails the tap limit of
    // 10, so nothing opens and tmpCard is cleared below. At 20 up the whole block is skipped.
    if (std::fabs(d.y) <= kScrollLimit && shown(s->listContainer()) && checkTouchScrollView(touch)) {
        if (tmpCard != nullptr) tmpCard->setScale(1.0f);
        // The card is looked up again at the release, after the pressed one has its scale back,
        // because the two need not be the same card.
        tmpCard = checkTouchAnyCard(touch);
        if (tmpCard != nullptr && m_cardPressed && std::fabs(d.x) < kTapLimit && std::fabs(d.y) < kTapLimit) {
            onTouchCardHandler(tmpCard);
            m_cardPressed = false;
            return;
        }
    }
    tmpCard = nullptr;
    MercenaryBagLayer* bag = s->bagLayer();
    if (std::fabs(d.y) <= kScrollLimit && shown(s->bagContainer()) && bag != nullptr && bag->checkTouchSV(touch)) {
        // The slot under the release is the one selected and shown, and sideways travel is not
        // limited here as it is for cards. A release over no filled slot leaves tmpSlot null.
        tmpSlot = checkTouchAnySlot(touch);
        if (tmpSlot != nullptr && m_slotPressed) {
            tmpSlot->setSelected(true);
            onTouchSlotHandler(tmpSlot);
            m_slotPressed = false;
        }
    }
}

void MercenaryEntryControllor::onFightClicked(TEvent*) {
    MercenaryEntryMediator* s = screen();
    s->removeGuide();
    if (auto* lineUp = dynamic_cast<MercenaryFightingMediator*>(openOn(kLineUpScreen, s->getTarget())))
        lineUp->setVisible(true);
    TMessage::getInstance()->sendMsg(kLineUpOpened, nullptr);
}

void MercenaryEntryControllor::onTotalAttrClicked(TEvent*) {
    screen()->removeGuide();
    static_cast<MercenaryEntryModel*>(getModle())->showTotalAttr();
}

void MercenaryEntryControllor::onMazaiClicked(TEvent*) { screen()->switchLayer(MercenaryEntryMediator::kListLayer, true); }

void MercenaryEntryControllor::onBagClicked(TEvent*) { screen()->switchLayer(MercenaryEntryMediator::kBagLayer, true); }

void MercenaryEntryControllor::onHelpClicked(TEvent*) {
    auto* help = dynamic_cast<CommonHelpMediator*>(town()->getMediator(CommonHelpMediator::kTownScreen, true));
    if (help == nullptr) return;
    // The topic is set before the help screen gets its target and is shown, so it opens with this
    // screen's text.
    help->setHelpDataId(kHelpTopic);
    help->registerTarget(screen()->getTarget());
    help->setVisible(true);
}

void MercenaryEntryControllor::onStopCurNewbie(TEvent*) { screen()->guides().forget(); }

void MercenaryEntryControllor::onReturnClicked(TEvent*) {
    MercenaryEntryMediator* s = screen();
    if (s->closeButton() != nullptr) s->closeButton()->setScale(1.0f);
    s->setVisible(false);
    s->setIsEnterByMainCity(false);
}

void MercenaryEntryControllor::onTouchCardHandler(MercenaryEntryListNode* card) {
    screen()->removeGuide();
    static_cast<MercenaryEntryModel*>(getModle())->enterDetail(card);
}

void MercenaryEntryControllor::onTouchSlotHandler(MercenaryEntryBagSlot* slot) {
    cocos2d::Node* parent = screen()->tipsParent();
    if (slot == nullptr || parent == nullptr || slot->getParent() == nullptr) return;
    const int item = slot->getItemId();
    const cocos2d::Size& size = slot->getContentSize();
    // For a slot centred on its position this is the bottom right corner. A slot of 80 by 80 at
    // (100, 200) gives (140, 160) in its parent's space, which is then turned into world
    // coordinates for the tips.
    const cocos2d::Vec2 corner = slot->getParent()->convertToWorldSpace(slot->getPosition() + cocos2d::Vec2(size.width / 2, -size.height / 2));
    // The kit's openers drop a panel the tips layer does not take (one is shown already).
    if (itemTipsRangeOf(item) == kTipsHenchmanEquipment) showItemTips(item, corner, parent, kTipsHenchmanEquipment);
    else showItemCommentTips(item, corner, parent);
}

// ---- mediator

MercenaryEntryMediator::MercenaryEntryMediator() : LayoutMediator(Leave::Purge) {}

MercenaryEntryMediator::~MercenaryEntryMediator() {
    m_guides.clearAndSendMsg();
}

void MercenaryEntryMediator::dispose() { CMediator::dispose(); }

void MercenaryEntryMediator::initContorler() { m_controller = new MercenaryEntryControllor(); }

bool MercenaryEntryMediator::isVisiable() { return m_view && m_view->isVisible(); }

cocos2d::Node* MercenaryEntryMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void MercenaryEntryMediator::inited() {
    loadLayout(kLayout, "MaZaiMap");
    m_close = node("close");
    m_fightButton = node("fightBtn");
    m_totalAttr = node("totalAttr");
    m_listContainer = node("mazai");
    m_bagContainer = node("Bag");
    // The casts give null when the layout has no such node or one of another class, and the later
    // uses of the tabs test for that.
    m_listTab = dynamic_cast<cocos2d::MenuItem*>(node("listTab"));
    m_bagTab = dynamic_cast<cocos2d::MenuItem*>(node("bagTab"));
    m_listHigh = node("mazai_high");
    m_listGrey = node("mazai_grey");
    m_bagHigh = node("bag_high");
    m_bagGrey = node("bag_grey");
    m_fightCap = dynamic_cast<cocos2d::Label*>(node("fightCap"));
    m_fightRed = node("red");
    setShown(m_fightCap, false);
    setShown(m_fightRed, false);
    m_tipsParent = cocos2d::Node::create();
    // The tips holder gets order 100 so that item tips are drawn above the two tab containers.
    m_view->addChild(m_tipsParent, 100);
    switchLayer(kListLayer, true);
}

MercenaryListLayer* MercenaryEntryMediator::listLayer() const {
    // The list widget is found by its tag under the container instead of being kept in a field.
    // Null means that it has not been created yet or that the container is absent.
    return m_listContainer != nullptr ? dynamic_cast<MercenaryListLayer*>(m_listContainer->getChildByTag(kListTag)) : nullptr;
}

MercenaryBagLayer* MercenaryEntryMediator::bagLayer() const {
    return m_bagContainer != nullptr ? dynamic_cast<MercenaryBagLayer*>(m_bagContainer->getChildByTag(kBagTag)) : nullptr;
}

void MercenaryEntryMediator::switchLayer(MercenaryEntryLayerType type, bool reload) {
    // Other values are refused before anything is touched, so the two tabs keep showing opposite
    // states: the highlight, the grey face and the container of one tab change together with those
    // of the other.
    if (type != kListLayer && type != kBagLayer) return;
    const bool list = type == kListLayer;
    if (m_listTab != nullptr) list ? m_listTab->selected() : m_listTab->unselected();
    if (m_bagTab != nullptr) list ? m_bagTab->unselected() : m_bagTab->selected();
    setShown(m_listHigh, list);
    setShown(m_listGrey, !list);
    setShown(m_bagHigh, !list);
    setShown(m_bagGrey, list);
    setShown(m_listContainer, list);
    setShown(m_bagContainer, !list);
    if (list) {
        if (m_listContainer == nullptr) return;
        // The widget is created the first time its tab is opened and reused afterwards. It is
        // filled only when reload is set, so a switch without it keeps the rows as they were.
        MercenaryListLayer* widget = listLayer();
        if (widget == nullptr && (widget = MercenaryListLayer::create()) != nullptr)
            m_listContainer->addChild(widget, 0, kListTag);
        if (widget != nullptr && reload) widget->reloadData();
        return;
    }
    if (m_bagContainer == nullptr) return;
    MercenaryBagLayer* widget = bagLayer();
    if (widget == nullptr && (widget = MercenaryBagLayer::create()) != nullptr) m_bagContainer->addChild(widget, 0, kBagTag);
    if (widget != nullptr && reload) widget->reloadData();
}

void MercenaryEntryMediator::setVisible(bool visible) {
    if (!m_view) return;
    // Touch follows the request even when the visibility already matches, which is why it stands
    // before the early return.
    m_view->setTouchEnabled(visible);
    if (visible == isVisiable()) return;
    // While the newbie manager reports a running AI, the view is switched directly, without the
    // opening or closing effect.
    if (NewBieManager::getInstance()->isAIRun()) {
        m_view->setVisible(visible);
    } else if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

void MercenaryEntryMediator::setIsEnterByMainCity(bool on) {
    m_enteredByMainCity = on;
    // The bag is asked for once per login: with it already here no answer comes, so an
    // opener's second visit shows the screen now.
    if (on && m_view && manager()->isBagRequested()) updateData();
}

void MercenaryEntryMediator::updateData() {
    if (!m_view) return;
    if (m_fightCap != nullptr) {
        m_fightCap->setString(std::to_string(manager()->getTotalCapacity()));
        m_fightCap->setVisible(true);
    }
    setShown(m_fightRed, manager()->hasEmptySupportSlot());
    // A refill returns to the list tab even if the bag tab was in front. It runs before the screen
    // is shown, so the opening effect starts with current cards.
    switchLayer(kListLayer, true);
    if (m_enteredByMainCity) setVisible(true);
}

void MercenaryEntryMediator::removeGuide() { m_guides.closeOneAndSendMsg(); }

cocos2d::Rect MercenaryEntryMediator::getFistRecuritablePos(const GuiPareStruct& guide) {
    MercenaryListLayer* list = listLayer();
    if (list == nullptr || list->getCardList().empty()) return cocos2d::Rect();
    // The front card is the fallback; a visible card with the favourite id replaces it wherever it
    // stands in the list.
    MercenaryEntryListNode* card = list->getCardList().front();
    for (MercenaryEntryListNode* c : list->getCardList()) {
        if (c->isVisible() && c->getMercenaryID() == kFavouriteHenchman) {
            card = c;
            break;
        }
    }
    // A henchman still being collected cannot be pointed at. The empty rectangle makes
    // ClickFistRecuritableGuide() return false without framing anything.
    if (card->getState() == MercenaryEntryListNode::collecting) return cocos2d::Rect();
    const cocos2d::Size& size = card->getContentSize();
    // The corner is taken at minus half the size because a card's own origin is treated as its
    // centre. A guide width of 0 means the card's size is used; otherwise both width and height
    // come from the guide.
    const cocos2d::Vec2 corner = card->convertToWorldSpace(cocos2d::Vec2(-size.width / 2, -size.height / 2));
    const cocos2d::Size box = guide.width == 0 ? size : cocos2d::Size(guide.width, guide.height);
    return cocos2d::Rect(corner.x, corner.y, box.width, box.height);
}

cocos2d::Rect MercenaryEntryMediator::getSupportButtonPos(const GuiPareStruct& guide) {
    if (m_fightButton == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 anchor = m_fightButton->getAnchorPoint();
    // With the anchor at (0, 0) the button's local origin falls on its own position, so the corner
    // does not depend on the layout's anchor. The old anchor is put back straight after the
    // conversion, so the button does not move on screen.
    m_fightButton->setAnchorPoint(cocos2d::Vec2(0, 0));
    const cocos2d::Vec2 corner = m_fightButton->convertToWorldSpace(cocos2d::Vec2(0, 0));
    m_fightButton->setAnchorPoint(anchor);
    const cocos2d::Size box = guide.width == 0 ? m_fightButton->getContentSize() : cocos2d::Size(guide.width, guide.height);
    return cocos2d::Rect(corner.x, corner.y, box.width, box.height);
}

bool MercenaryEntryMediator::ClickFistRecuritableGuide(const GuiPareStruct& guide) {
    const cocos2d::Rect box = getFistRecuritablePos(guide);
    if (box.size.width <= 0 || box.size.height <= 0) return false;
    m_guides.frame(&guide, box);
    return true;
}

bool MercenaryEntryMediator::ClickSupportButtonGuide(const GuiPareStruct& guide) {
    const cocos2d::Rect box = getSupportButtonPos(guide);
    // False tells the caller that no guide was framed, either because the button is missing or
    // because the resulting box has no area.
    if (box.size.width <= 0 || box.size.height <= 0) return false;
    m_guides.frame(&guide, box);
    return true;
}

}  // namespace fightNS
