#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUINode;
class TEvent;

namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace fightNS {

class EquipStrengthenUIMediator;
class Slot;
struct GuiPareStruct;

// The level-up page's server side: the request (40) and the answers it hears (41, 27).
class EquipUpLevelModle : public CModle {
public:
    ~EquipUpLevelModle() override;
    void inited() override;
    void requestLevelUp();
    void onAnswerLevelUp(TEvent* event);
    void onCallBackBagList(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<EquipUpLevelModle> m_levelUp{this, &EquipUpLevelModle::onAnswerLevelUp};
    TEventHandle<EquipUpLevelModle> m_bags{this, &EquipUpLevelModle::onCallBackBagList};
    RequestLock m_levelUpOut;  // one level-up out until its answer or its report after a drop
};

// The page's one button.
class EquipUpLevelController : public CControler {
public:
    ~EquipUpLevelController() override;
    void initModle() override { m_modle = new EquipUpLevelModle(); }
    void inited() override;
    void onStrengthenButtonClick(TEvent*);

private:
    HeldRef<GUINode> m_view;
    TEventHandle<EquipUpLevelController> m_button{this, &EquipUpLevelController::onStrengthenButtonClick};
};

// The workshop's level-up page (town screen 149, tool 4): the selected piece beside the piece it
// becomes at the levels the inheritance rules let it carry over, the material owned and needed
// and the gold; its button sends the level-up (40) when gold (equal passes), the role's level
// (equal passes) and the material allow. The server answers a bare result; the page redraws
// from the bag answers. Its view lives in the workshop's "m_nodeRight". Main thread only.
class EquipUpLevelMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 149;

    ~EquipUpLevelMediator() override;
    void initContorler() override { m_controller = new EquipUpLevelController(); }
    void inited() override;
    bool isVisiable() override;

    void SetSelfCurEquipIndex(int index);
    int shownIndex() const { return m_index; }
    void UpdateTheEquipUpLevelInfo();
    void clearLable();
    void onTouchDown(cocos2d::Vec2 location);
    void creatMaterialTip();
    void creatEquipTip1();
    void creatEquipTip2();
    void onStrengthenButtonClick();
    int guideClickUpLevelBtn(GuiPareStruct* step);
    cocos2d::Rect getUplevelBtnPos() const;
    void clearAnim() {}

    // What the request carries.
    uint32_t position() const { return m_position; }
    int bagType() const { return m_bagType; }
    uint32_t nextId() const { return m_nextId; }
    uint16_t inheritedStrengthen() const { return m_newStrengthen; }
    uint16_t inheritedStar() const { return m_newStar; }
    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    Slot* slot(int which) const;  // 0 current piece, 1 next piece, 2 material

private:
    EquipStrengthenUIMediator* workshop() const;
    void inherit();
    cocos2d::Vec2 centreOf(Slot* s) const;
    void compareTip(cocos2d::Vec2 point);

    HeldRef<GUINode> m_view;
    Slot* m_slots[3] = {nullptr, nullptr, nullptr};  // ours
    int m_index = -1;
    uint32_t m_currentId = 0, m_nextId = 0, m_materialId = 0, m_position = 0;
    uint16_t m_strengthen = 0, m_star = 0, m_newStrengthen = 0, m_newStar = 0;
    bool m_materialsEnough = false;
    int m_bagType = 0;
};

}  // namespace fightNS
