#pragma once
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

class TipsNode;

// The fate-stone grid (town screen 24) in its least form: the operations the item cells and tips
// buttons call, recorded; its move in progress, page and merge values as plain fields.
class LifeGridUIMediator : public RecordingLayerMediator {
public:
    void onEquipMingGeBtn() { record("onEquipMingGeBtn"); }
    void onUnLoadMingGeBtn() { record("onUnLoadMingGeBtn"); }
    void onLockBtn() { record("onLockBtn"); }
    void onTunShiBtn() { record("onTunShiBtn"); }
    // Closes the tips layer (town screen 74); recorded on the grid when it exists.
    static void closeTip();
    bool isSameAreaMove() const { return m_sameAreaMove; }
    int getCurMoveIndex() const { return m_moveIndex; }
    int getCurDestMoveIndex() const { return m_destMoveIndex; }
    ~LifeGridUIMediator() override;
    // Keeps a new (empty) panel over its view, registered screens only.
    void creatTip();
    void requesMingeMove(int bagType, int src, int dst) { record("requesMingeMove", bagType, src, dst); }
    void requesMingGeMerge(int src, int dst, int a, int b) { record("requesMingGeMerge", src, dst, a, b); }
    void requesUnInstall(int src, int dst) { record("requesUnInstall", src, dst); }
    void requestInstallMingGe(int src, int dst) { record("requestInstallMingGe", src, dst); }
    void noteCall(const char* name) { record(name); }
    void setVisiable(bool visible);
    // 1 when the bag stone would improve what is worn, the body slots open by the player's level.
    int isBetterThenHaveEquip(int id, int level) const;

    TipsNode* m_tips = nullptr;
    bool m_sameAreaMove = false;
    int m_moveIndex = -1;
    int m_destMoveIndex = -1;
    int m_page = 1;
    int m_mergeValue1 = 0;
    int m_mergeValue2 = 0;
};

}  // namespace fightNS
