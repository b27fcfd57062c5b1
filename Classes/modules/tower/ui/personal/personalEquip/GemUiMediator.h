#pragma once
#include <map>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

class CommonTipsWindowMediator;
class Slot;

// Asks for the hole lists and hears what changes them: 620, 622, 195, 27 and the role's 900.
class GemUiModle : public CModle {
public:
    ~GemUiModle() override;
    void inited() override;
    void requestGemSlotList();
    // `hole` is the hole number of the server's list, never its place in the list.
    void requestGemActiveOrUp(int position, int hole);

    void onAnswerGenSlotList(TEvent* event);
    void onAnswerGemActiveOrUp(TEvent* event);
    void onAnswerRequesBuyMaterial(TEvent* event);
    void onItemUpdate(TEvent* event);
    void onMySelfAttr(TEvent* event);

private:
    using Handle = TEventHandle<GemUiModle>;
    Handle m_list{this, &GemUiModle::onAnswerGenSlotList};
    Handle m_active{this, &GemUiModle::onAnswerGemActiveOrUp};
    Handle m_buy{this, &GemUiModle::onAnswerRequesBuyMaterial};
    Handle m_bag{this, &GemUiModle::onItemUpdate};
    Handle m_attrs{this, &GemUiModle::onMySelfAttr};
    bool m_listening = false;
};

// Touches on the holes, the position slots and the close control; the compound, recharge and
// gold-exchange buttons.
class GemUiController : public CControler {
public:
    void initModle() override { m_modle = new GemUiModle(); }
    void inited() override;
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onBaoshi(TEvent*);
    void onPlus01Click(TEvent*);
    void onPlus02Click(TEvent*);

private:
    ViewEvents<GemUiController> m_events;
};

// One hole's widgets (layout names ending in the hole's number 1 to 9).
struct GemSlotItem {
    cocos2d::Node* root = nullptr;
    cocos2d::Node* gembg = nullptr;  // also the hole's touch area
    cocos2d::Node* greyFrame = nullptr;
    cocos2d::Node* circle = nullptr;
    cocos2d::Node* plus = nullptr;
    cocos2d::Node* baoshi = nullptr;
    cocos2d::Node* lv = nullptr;
    cocos2d::Node* lvPic = nullptr;
    cocos2d::Node* arrow = nullptr;
    cocos2d::Node* light = nullptr;
};

// One jewel position's widgets (names ending in the position's number 1 to 6).
struct JewelrySlotItem {
    Slot* slot = nullptr;  // ours, over "frame%d"
    cocos2d::Node* name = nullptr;
    cocos2d::Node* level = nullptr;
    cocos2d::Node* red = nullptr;
    cocos2d::Node* cover = nullptr;  // a position is open while this is hidden
};

// The gem panel (town screen 173): the six jewel positions with their worn jewels and lock
// covers, the holes of the selected position (at most nine), the summed bonus of every hole of
// every position, gold and diamonds, and a red dot on each position where a hole can be opened
// or raised now (equal gold, level and count are enough). A hole with its plus mark asks to be
// activated through the shared dialog (42); missing material is bought for diamonds in a
// purchase window the panel owns and destroys with itself. An activated hole below its top
// quality opens the raise screen (174). Hole state lives in the bag manager. Main thread only.
class GemUiMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 173;
    static constexpr int kHoles = 9;
    static constexpr int kPositions = 6;
    static constexpr int kBuyRequest = 196;  // item purchase

    GemUiMediator();
    ~GemUiMediator() override;
    void initContorler() override { m_controller = new GemUiController(); }
    void inited() override;

    void onSelectJewerly(int position);
    void onHightLightSlot(int position);
    void upDateCurInFo(int position);
    void showGemNum(int count);
    void updateRightInfo();
    void updateTheRed();
    bool isNeedShowRedByIndex(int position) const;
    void resetMyselInfo();
    void onSelectGemSlot(int hole);
    void onSureActiveTheGemSlot(TEvent*);
    void onSureBuyMaterial(TEvent*);
    void onCancelClick(TEvent*);
    // The purchase's answer for `item`: the window goes, the bag is asked for, notice 124.
    void onMaterialBought(int item);
    bool isInTheNodeRect(cocos2d::Node* node, cocos2d::Vec2 point) const;
    bool isInCloseRect(cocos2d::Vec2 point) const;
    void onTouchDown(cocos2d::Vec2 point);
    void onTouchEnd(cocos2d::Vec2 point);

    cocos2d::Node* node(const char* name) const;
    const GemSlotItem& hole(int index) const { return m_holes[index]; }
    const JewelrySlotItem& position(int index) const { return m_positions[index]; }
    int selectedHole() const { return m_selectedHole; }
    int selectedPosition() const { return m_selectedPosition; }
    // The open purchase window, or null.
    CommonTipsWindowMediator* purchaseWindow() const { return m_purchase; }
    int purchaseItem() const { return m_purchaseItem; }
    int purchaseCount() const { return m_purchaseCount; }
    // Whether a purchase of ours is out: only its answer is ours. One the link reports
    // unanswered after a drop is out no more: the lost-link line shows and the window's
    // confirm buys again.
    bool purchasePending() const { return m_purchaseOut.locked(); }
    RequestLock& purchaseLock() { return m_purchaseOut; }
    RequestLock& raiseLock() { return m_raiseOut; }

private:
    GemUiModle* model() const;
    bool positionOpen(int position) const;
    void closePurchase();

    cocos2d::Node* m_close = nullptr;
    GemSlotItem m_holes[kHoles];
    JewelrySlotItem m_positions[kPositions];
    cocos2d::Node* m_attrNames[kHoles] = {};
    cocos2d::Node* m_attrValues[kHoles] = {};
    std::map<int, int> m_totals;
    cocos2d::Node* m_jewelIcon = nullptr;
    cocos2d::Node* m_emptyPictures[kPositions] = {};
    int m_selectedHole = 0;
    int m_selectedPosition = 0;
    int m_purchaseItem = 0;
    int m_purchaseCount = 0;
    RequestLock m_purchaseOut;  // 196 until its answer or its report after a drop
    RequestLock m_raiseOut;     // 621 likewise
    CommonTipsWindowMediator* m_purchase = nullptr;  // ours
    TEventHandle<GemUiMediator> m_sureActive{this, &GemUiMediator::onSureActiveTheGemSlot};
    TEventHandle<GemUiMediator> m_sureBuy{this, &GemUiMediator::onSureBuyMaterial};
    TEventHandle<GemUiMediator> m_cancel{this, &GemUiMediator::onCancelClick};
};

}  // namespace fightNS
