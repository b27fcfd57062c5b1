#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Label;
class MenuItem;
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;
class MercenaryBagLayer;
class MercenaryEntryBagSlot;
class MercenaryEntryListNode;
class MercenaryListLayer;

// Redraws the screen on 1222, and on the manager's bag counts (1218) while an opener entered it.
class MercenaryEntryModel : public CModle {
public:
    ~MercenaryEntryModel() override;
    void inited() override;
    void onUpdateData(TEvent* event);
    void onBagCounts(TEvent* event);
    void showTotalAttr();
    void enterDetail(MercenaryEntryListNode* card);

private:
    TEventHandle<MercenaryEntryModel> m_update{this, &MercenaryEntryModel::onUpdateData};
    TEventHandle<MercenaryEntryModel> m_bag{this, &MercenaryEntryModel::onBagCounts};
};

// Touches on cards, bag slots and the close area, and the screen's buttons.
class MercenaryEntryControllor : public CControler {
public:
    ~MercenaryEntryControllor() override;
    void initModle() override;
    void inited() override;

    void onTouchBegin(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onFightClicked(TEvent* event);
    void onTotalAttrClicked(TEvent* event);
    void onMazaiClicked(TEvent* event);
    void onBagClicked(TEvent* event);
    void onHelpClicked(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    // The shared layout's close is a button that takes its own touches: its press closes too.
    void onReturnClicked(TEvent* event);

    bool checkTouchScrollView(cocos2d::Touch* touch) const;
    MercenaryEntryListNode* checkTouchAnyCard(cocos2d::Touch* touch) const;
    MercenaryEntryBagSlot* checkTouchAnySlot(cocos2d::Touch* touch) const;
    void onTouchCardHandler(MercenaryEntryListNode* card);
    void onTouchSlotHandler(MercenaryEntryBagSlot* slot);

private:
    class MercenaryEntryMediator* screen() const;
    bool inCloseArea(cocos2d::Touch* touch) const;

    bool m_closePressed = false;
    bool m_cardPressed = false;
    bool m_slotPressed = false;
    TEventHandle<MercenaryEntryControllor> m_stop{this, &MercenaryEntryControllor::onStopCurNewbie};
    ViewEvents<MercenaryEntryControllor> m_events;
};

// Town screen 78, the first-generation henchmen: the list tab and the bag tab, the summed
// fighting capacity of the support henchmen, the line-up button with its red dot, the total
// attributes, help and close. Openers register it, mark it entered (setIsEnterByMainCity) and
// ask the manager for its data; it shows itself on the answer, or at once when the manager has
// nothing more to ask. Hiding keeps it registered.
class MercenaryEntryMediator : public LayoutMediator {
public:
    enum MercenaryEntryLayerType { kListLayer = 0, kBagLayer = 1 };
    static constexpr int kListTag = 1;
    static constexpr int kBagTag = 16;

    MercenaryEntryMediator();
    ~MercenaryEntryMediator() override;
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;

    void setVisible(bool visible);
    void switchLayer(MercenaryEntryLayerType type, bool reload);
    void setIsEnterByMainCity(bool on);
    bool isEnterByMainCity() const { return m_enteredByMainCity; }
    // The data message's redraw: capacity, red dot, the list tab; shown when entered.
    void updateData();
    void removeGuide();

    bool ClickFistRecuritableGuide(const GuiPareStruct& guide);
    bool ClickSupportButtonGuide(const GuiPareStruct& guide);
    cocos2d::Rect getFistRecuritablePos(const GuiPareStruct& guide);
    cocos2d::Rect getSupportButtonPos(const GuiPareStruct& guide);

    cocos2d::Node* node(const std::string& name) const;
    cocos2d::Node* closeButton() const { return m_close; }
    cocos2d::Node* listContainer() const { return m_listContainer; }
    cocos2d::Node* bagContainer() const { return m_bagContainer; }
    cocos2d::Node* tipsParent() const { return m_tipsParent; }
    MercenaryListLayer* listLayer() const;
    MercenaryBagLayer* bagLayer() const;
    GuideOverlays& guides() { return m_guides; }

private:
    friend class MercenaryEntryControllor;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_fightButton = nullptr;
    cocos2d::Node* m_totalAttr = nullptr;
    cocos2d::Node* m_listContainer = nullptr;
    cocos2d::Node* m_bagContainer = nullptr;
    cocos2d::Node* m_tipsParent = nullptr;
    cocos2d::MenuItem* m_listTab = nullptr;
    cocos2d::MenuItem* m_bagTab = nullptr;
    cocos2d::Node* m_listHigh = nullptr;
    cocos2d::Node* m_listGrey = nullptr;
    cocos2d::Node* m_bagHigh = nullptr;
    cocos2d::Node* m_bagGrey = nullptr;
    cocos2d::Label* m_fightCap = nullptr;
    cocos2d::Node* m_fightRed = nullptr;
    GuideOverlays m_guides;
    bool m_enteredByMainCity = false;
};

}  // namespace fightNS
