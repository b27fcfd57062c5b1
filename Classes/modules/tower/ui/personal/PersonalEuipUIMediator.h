#pragma once
#include "modules/common/RecordingLayerMediator.h"
#include "modules/common/TipsButton.h"

namespace fightNS {

class TipsNode;

// The character panel (town screen 2) in its least form: the operations the item cells and tips
// buttons call, recorded; its selection (the worn position or the bag index, -1 none), the
// selected equipment id and the jewel-view flag.
class PersonalEuipUIMediator : public RecordingLayerMediator {
public:
    void requestUnloadJewely() { record("requestUnloadJewely"); }
    // The bag view or the role's information view, as the city's buttons open the screen.
    void addBag() { record("addBag"); }
    void addInfo() { record("addInfo"); }
    ~PersonalEuipUIMediator() override;
    // Deletes the panel it keeps.
    void closeTip();
    // Keeps a new panel over its view (registered screens only) filled with the item (isItem not
    // 0) or the equipment, with the buttons of `kind`.
    void creatTip(int id, int isItem, bool a, bool b, TipNodeEnum kind);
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

    TipsNode* m_tips = nullptr;
    int m_selected = -1;
    int m_selectedEquipId = 0;
    int m_jewelView = 0;
};

}  // namespace fightNS
