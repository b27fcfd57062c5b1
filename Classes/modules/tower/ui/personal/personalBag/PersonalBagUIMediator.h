#pragma once
#include <array>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CMediator.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUINode;
class TEvent;

namespace cocos2d {
class Layer;
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class Slot;
struct GuiPareStruct;

typedef int ITEMTYPE;  // a content layer: 1 items, 2 jewels, 3 equipment

// The bag (town screen 4): a scrolling grid of 100 cells per tab (equipment, items, jewels),
// built once and refilled on every bag answer while it shows. It lives in the character
// panel's right page (host 2); every touch and action needs the panel as host, and its tips
// are the panel's. From the tips' buttons it wears (asking first whether the worn piece's
// levels should be inherited), uses, sells and decomposes. It acts on an item-use answer (195)
// only while its own use is out, and leaves every answer to the use-all popup while that is
// open. Main thread only.
class PersonalBagUIMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 4;
    static constexpr int kHostPanel = 2;
    static constexpr int kTabItems = 1, kTabEquip = 3, kTabJewels = 10;
    static constexpr int kCellsPerTab = 100;
    static constexpr int kColumns = 4;
    static constexpr float kLayerHeight = 2500;

    ~PersonalBagUIMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;

    // Asks for the equipment and items again when the view shows; hiding is the panel's.
    void setVisible(bool visible);
    cocos2d::Layer* createSlotList(ITEMTYPE type);
    void updateToUiBag();
    void setAllSlotLightDown();
    // The world point lies in the list's box.
    bool isInTheScrollView(cocos2d::Vec2 world) const;
    void scrollToTop();

    void onBagSlotClick(int index, cocos2d::Vec2 point);
    void onBagEquipSlotClick(int index, cocos2d::Vec2 point);
    void onBagJewelySlotClick(int index, cocos2d::Vec2 point);

    void equipWear();
    void jewelyWear();
    void itemUse();
    void itemUseAll();
    void equipFenjie();
    void equipFenjieAll();
    void jewerlyFenJie();
    void jewerlyFenJieAll();

    // The three tabs, as the controller's buttons switch them; a locked jewel tab stays.
    void switchTab(int tab);
    void clickEquip() { switchTab(kTabEquip); }
    void clickJewerly() { switchTab(kTabJewels); }

    void clearGuideLayerrAndSendMsg();
    void guideItemBtn(GuiPareStruct* guide);
    bool guideClickItem(GuiPareStruct* guide);
    cocos2d::Rect getItemPoint() const;
    cocos2d::Rect getEquipPoint() const;
    cocos2d::Vec2 getItemPosById(int id);

    void onUpdataThaBagData(TEvent* event);
    void onItemUse(TEvent* event);
    void onEquipFenJie(TEvent* event);
    // The answer to a compose of the recipe tip this bag opened (the tip hands it on): only that
    // compose is the bag's to announce.
    void onAnswerComposeEquip(TEvent* event);
    void onAnswerComposeMaZai(TEvent*) {}
    void onStopCurNewbie(TEvent* event);
    void onCancelClick(TEvent* event);
    void onSureFenJie(TEvent* event);
    void onSureJewerlyFenJie(TEvent* event);
    void onOpenBaoXiang(TEvent* event);
    void onDiamondToKey(TEvent* event);

    GUINode* getView() const { return m_view; }
    cocos2d::Node* node(const std::string& name) const;
    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }
    int tab() const { return m_tab; }
    // The item of this bag's use request (194) still waiting for its answer; 0 for none.
    int useOut() const { return m_useItem; }
    // The cells of the tab shown.
    std::vector<Slot*> currentCells() const;
    const std::vector<Slot*>& cellsOf(ITEMTYPE type) const;

    int m_mode = 0;              // 2 while the character panel hosts the bag
    bool m_useAll = false;       // the use-all popup is open; it clears this when it closes
    int m_selectedIndex = -1;    // the display index of the entry touched last
    int m_selectedId = 0;

private:
    bool hosted() const { return m_mode == kHostPanel; }
    void sendUse(int serverPos, int ext1, bool countOne, int itemId);
    void showFloatingGain(int textId, int amount);
    void registerListeners(bool on);

    HeldRef<GUINode> m_view;
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // in the view
    std::array<HeldRef<cocos2d::Layer>, 3> m_layers;    // items, jewels, equipment
    std::array<std::vector<Slot*>, 3> m_cells;
    int m_tab = kTabEquip;
    RequestLock m_use;      // one use out at a time
    int m_useItem = 0;      // the item of the use asked and not answered, 0 none
    RequestLock m_returns;  // a sale or a decomposition, one out at a time
    bool m_listening = false;

    TEventHandle<PersonalBagUIMediator> m_bagAnswer{this, &PersonalBagUIMediator::onUpdataThaBagData};
    TEventHandle<PersonalBagUIMediator> m_useAnswer{this, &PersonalBagUIMediator::onItemUse};
    TEventHandle<PersonalBagUIMediator> m_returned{this, &PersonalBagUIMediator::onEquipFenJie};
    TEventHandle<PersonalBagUIMediator> m_composeMazai{this, &PersonalBagUIMediator::onAnswerComposeMaZai};
    TEventHandle<PersonalBagUIMediator> m_stopGuide{this, &PersonalBagUIMediator::onStopCurNewbie};
    TEventHandle<PersonalBagUIMediator> m_cancel{this, &PersonalBagUIMediator::onCancelClick};
    TEventHandle<PersonalBagUIMediator> m_sureFenJie{this, &PersonalBagUIMediator::onSureFenJie};
    TEventHandle<PersonalBagUIMediator> m_sureJewel{this, &PersonalBagUIMediator::onSureJewerlyFenJie};
    TEventHandle<PersonalBagUIMediator> m_openChest{this, &PersonalBagUIMediator::onOpenBaoXiang};
    TEventHandle<PersonalBagUIMediator> m_buyKey{this, &PersonalBagUIMediator::onDiamondToKey};
};

}  // namespace fightNS
