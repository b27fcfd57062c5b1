/*
 * Shows the contents of bag 13 in a scrolling grid and lets the player move them out. init builds
 * the view, registers for the two answers and requests the bag; the grid is filled only when the
 * list answer reaches onListBag, which calls reloadData. Touches are tested by hand against the
 * slots and then the grid, to open tips or close the layer. The take button sends one move
 * request, and onRewardBack frees the lock and closes the layer on success or reports the failure.
 */
#include "modules/active/ui/TempBagUI/TempBagLayer.h"

#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/active/ui/TempBagUI/TempBagSlot.h"
#include "modules/common/BagGrid.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/CopyActivites/ChongwuBag.ccbi";
constexpr int kListBagAnswer = 27, kMove = 763, kMoveAnswer = 764, kAttrsChanged = 900, kTempBag = 13;
constexpr int kMovedText = 682, kEmptyStringText = 589;
constexpr unsigned kTipRanges = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment | kTipsJewels | kTipsPetItems | kTipsFashion;

// The floating text of a failed move, by its result; 0 for a result without one.
int failureText(uint32_t result) {
    // Pairs of result and text id: result 13 gives text 23, while result 5 is not listed and gives
    // 0, which onRewardBack treats as a case for the error log.
    static const std::pair<uint32_t, int> kTexts[] = {{9, 122}, {13, 23}, {58, 717}, {60, 718}, {61, 719}};
    for (const auto& [code, text] : kTexts)
        if (code == result) return text;
    return 0;
}

}  // namespace

TempBagLayer::~TempBagLayer() {
    // Takes back the two handles registered in init before the view is torn down, so no answer can
    // reach a half-destroyed layer.
    ServerTool::getInstance()->removeMsg(kListBagAnswer, m_bagHandle);
    ServerTool::getInstance()->removeMsg(kMoveAnswer, m_moveHandle);
    if (m_view) m_view->purge();
    m_slots.clear();
}

cocos2d::Node* TempBagLayer::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

bool TempBagLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_view->setTouchEnabled(true);
    centreView(m_view, this);
    // The layout is the pet bag's too.
    if (cocos2d::Node* pet = node("petNode")) pet->setVisible(false);
    if (cocos2d::Node* own = node("tmpNode")) own->setVisible(true);
    m_sv = dynamic_cast<cocos2d::extension::ScrollView*>(node("sv"));
    if (m_sv != nullptr) {
        // The container is set before the slots' parent is added to it further down; in the other
        // order the slots would hang in the replaced one.
        m_sv->setContainer(cocos2d::Layer::create());
        m_sv->setViewSize(cocos2d::Size(kViewWidth, kViewHeight));
        m_sv->setContentSize(cocos2d::Size(kViewWidth, kViewHeight));
        m_sv->setContentOffset(cocos2d::Vec2(0, 0), false);
        m_sv->setClippingToBounds(true);
        m_sv->setBounceable(true);
        // The slots are hit-tested by the view under the grid.
        m_sv->setSwallowsTouches(false);
    }
    m_close = node("close");
    m_slotsParent = cocos2d::Node::create();
    if (m_sv != nullptr) m_sv->getContainer()->addChild(m_slotsParent);
    m_events.on(m_view, kGUITouchBegan, this, &TempBagLayer::onTouchBegan);
    m_events.on(m_view, "onCertainClick", this, &TempBagLayer::onCertainClick);
    ServerTool::getInstance()->listenMsg(kListBagAnswer, m_bagHandle);
    ServerTool::getInstance()->listenMsg(kMoveAnswer, m_moveHandle);
    m_border = m_gap = 5.0f;
    // Asked only after both handles are registered, so the answer that fills the grid cannot be
    // missed.
    GameServerData::getInstance()->getBagItems()->RequestBagData(kTempBag);
    m_tipsParent = cocos2d::Node::create();
    // The tips hang on the view and not in the scroll view, whose clipping would cut them off at
    // the grid's edge.
    m_view->addChild(m_tipsParent);
    return true;
}

TempBagSlot* TempBagLayer::getSlot(int index) {
    if (index < 0) return nullptr;
    // Fills the list up to the index: with 3 slots and index 5 it makes slots 3, 4 and 5. Slots
    // already made are reused by later reloads. If one cannot be made the result is null, and
    // those added before it stay.
    while (static_cast<int>(m_slots.size()) <= index) {
        TempBagSlot* slot = TempBagSlot::create();
        if (slot == nullptr || m_slotsParent == nullptr) return nullptr;
        m_slotsParent->addChild(slot);
        m_slots.push_back(slot);
    }
    return m_slots[static_cast<size_t>(index)];
}

void TempBagLayer::reloadData() {
    m_view->setVisible(true);
    m_view->setTouchEnabled(true);
    if (m_sv == nullptr || m_slotsParent == nullptr) return;
    // Made only for its size, which the grid plan needs; it is never added to the grid.
    TempBagSlot* probe = TempBagSlot::create();
    if (probe == nullptr) return;
    // A copy: the bag's list may be rebuilt by an answer while this layout runs.
    const std::vector<ItemBase> items = GameServerData::getInstance()->getBagItems()->getTempItems();
    const BagGrid grid = planBagGrid(m_sv->getViewSize(), probe->getContentSize(), m_border, m_gap, items.size());
    const bool laid = layOutBagCells(grid, items.size(), m_slots, [this](int i) { return getSlot(i); },
                                     [&items](TempBagSlot* slot, size_t i) {
                                         slot->setItem(static_cast<int>(items[i].id));
                                         slot->setNum(items[i].count);
                                     });
    if (laid) showBagGrid(grid, m_sv, m_slotsParent);
}

bool TempBagLayer::checkTouchSV(cocos2d::Touch* touch) { return touchOnBagGrid(touch->getLocation(), m_close, m_sv); }

void TempBagLayer::onTouchBegan(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    for (TempBagSlot* slot : m_slots) {
        if (!slot->checkTouched(touch)) continue;
        // The first slot hit ends the search even when it is empty, so touching an empty cell
        // neither opens tips nor closes the layer.
        if (!slot->isEmpty()) showRewardTips(slot->getItemId(), slot);
        return;
    }
    // Reached when no slot was hit. A touch in a gap between cells still lies on the grid and does
    // nothing; one outside it or on the close area closes the layer.
    if (!checkTouchSV(touch)) close();
}

void TempBagLayer::showRewardTips(int itemId, cocos2d::Node* slot) {
    if (slot == nullptr || slot->getParent() == nullptr || m_tipsParent == nullptr) return;
    const cocos2d::Vec2 at = worldPositionOf(slot);
    m_tipsParent->setLocalZOrder(slot->getLocalZOrder() + 2);
    // The tips point is half a slot to the right of the slot's position and half a slot below it:
    // a slot of 80 by 80 at (100, 200) gives (140, 160).
    const cocos2d::Size& s = slot->getContentSize();
    // The tips layer holds the panel and deletes it when it closes.
    showItemTips(itemId, cocos2d::Vec2(at.x + s.width / 2, at.y - s.height / 2), m_tipsParent, kTipRanges);
}

void TempBagLayer::onCertainClick(TEvent*) {
    // The request is sent with no field set, so it names no item. The lock taken here is released
    // in onRewardBack.
    CommonRequest move;
    m_moveOut.send(kMove, move);
}

void TempBagLayer::onListBag(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const ListBagAnswer*>(event->data) : nullptr;
    // List answers of other bags arrive under the same message, so the bag type decides whether
    // this grid is rebuilt.
    if (answer != nullptr && answer->bagtype() == kTempBag) reloadData();
}

void TempBagLayer::onRewardBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at, so the player can try again after a failed move.
    m_moveOut.release();
    const uint32_t result = answer->result();
    CommonTipsManage* tips = CommonTipsManage::getInstance();
    if (result == 0) {
        GameServerData::getInstance()->getBagItems()->RequestBagData(kTempBag);
        tips->playAnimTipsText(kMovedText);
        close();
    } else if (result == 16) {
        tips->playAnimTipsTextByString(formatTableText(tableText(kEmptyStringText).c_str(), std::string()));
    } else if (const int text = failureText(result)) {
        tips->playAnimTipsText(text);
    } else {
        UtilTool::logOutError(static_cast<int>(result));
    }
}

void TempBagLayer::close() {
    if (m_closing) return;
    // Set before the message goes out, so a listener that calls close again returns at once and no
    // second effect starts.
    m_closing = true;
    TMessage::getInstance()->sendMsg(kAttrsChanged, nullptr);
    // Removal may drop the last reference to the layer, so it is the only step in the callback.
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

}  // namespace fightNS
