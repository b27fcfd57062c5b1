#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The bag (town screen 4) in its least form: the operations the item cells and tips buttons
// call, recorded; its mode (2 beside the character panel), the selected bag cell and bag
// equipment entry; use-all opens its popup on the selected cell.
class PersonalBagUIMediator : public RecordingLayerMediator {
public:
    void equipWear() { record("equipWear"); }
    void itemUse() { record("itemUse"); }
    // With a cell selected: the use-all popup (town 197) on that entry of the bag list, at most
    // its count, hung on the bag's parent when new.
    void itemUseAll();
    void equipFenjie() { record("equipFenjie"); }
    void equipFenjieAll() { record("equipFenjieAll"); }
    void jewerlyFenJie() { record("jewerlyFenJie"); }
    void jewerlyFenJieAll() { record("jewerlyFenJieAll"); }
    void jewelyWear() { record("jewelyWear"); }
    void onBagSlotClick(int index, cocos2d::Vec2 point) { record("onBagSlotClick", index, point); }
    void onBagEquipSlotClick(int index, cocos2d::Vec2 point) { record("onBagEquipSlotClick", index, point); }
    void onBagJewelySlotClick(int index, cocos2d::Vec2 point) { record("onBagJewelySlotClick", index, point); }
    void setAllSlotLightDown() { record("setAllSlotLightDown"); }

    int m_mode = 0;
    bool m_useAll = false;  // the use-all popup is open; it clears this when it closes
    int m_selectedEquipIndex = -1;
    int m_selectedItemIndex = -1;  // the selected cell's index in the bag list; -1 none
};

}  // namespace fightNS
