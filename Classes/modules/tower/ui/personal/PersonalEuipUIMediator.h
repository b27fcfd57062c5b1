#pragma once
#include "modules/common/RecordingLayerMediator.h"
#include "modules/common/TipsButton.h"

namespace fightNS {

// The character panel (town screen 2) in its least form: the operations the item cells and tips
// buttons call, recorded; its selection (the worn position or the bag index, -1 none), the
// selected equipment id and the jewel-view flag.
class PersonalEuipUIMediator : public RecordingLayerMediator {
public:
    void requestUnloadJewely() { record("requestUnloadJewely"); }
    void closeTip() { record("closeTip"); }
    void creatTip(int id, int isItem, bool a, bool b, TipNodeEnum kind) { record("creatTip", id, isItem, a, b, kind); }
    void creatJewerlyTip(int position, int value, bool a, bool b, TipNodeEnum kind) {
        record("creatJewerlyTip", position, value, a, b, kind);
    }
    void setAllSlotLightDown() { record("setAllSlotLightDown"); }
    void onOpenFashionDressUI() { record("onOpenFashionDressUI"); }
    void onOpenWingUI() { record("onOpenWingUI"); }
    void onTitleClick() { record("onTitleClick"); }
    void onEquipJewelyClick() { record("onEquipJewelyClick"); }
    void onAttrOrBagClick() { record("onAttrOrBagClick"); }
    void onGemClick() { record("onGemClick"); }

    int m_selected = -1;
    int m_selectedEquipId = 0;
    int m_jewelView = 0;
};

}  // namespace fightNS
