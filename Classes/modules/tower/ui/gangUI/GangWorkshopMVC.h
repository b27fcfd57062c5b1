#pragma once
#include <memory>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// One skill row of the workshop; the row shows its layout's contents.
struct GangworkNode {
    cocos2d::Node* root = nullptr;
    cocos2d::Node* frame = nullptr;
    cocos2d::Node* name = nullptr;
    cocos2d::Node* skill = nullptr;
    cocos2d::Node* desc = nullptr;
    cocos2d::Node* lv = nullptr;
    cocos2d::Node* usingMark = nullptr;
    cocos2d::Node* black = nullptr;
    bool selected = false;

    void setSelected(bool on);
    bool checkTouched(cocos2d::Touch* touch) const;
};

// Town screen 110, the guild workshop: ten skill rows, the workshop's level, the guild's funds,
// the player's contribution, gold and diamonds, and for the president and office 2 the skill and
// workshop upgrade buttons, which open screens 114 and 112 over its centre node. Filled on
// 1520; hidden, not released, by its close area.
class GangWorkshopMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 110;
    static constexpr int kRows = 10;

    GangWorkshopMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void setGold(int gold);
    void setDiamond(int diamonds);
    void setPersonalDonate(unsigned value);
    void setTotalDonate(unsigned value);
    void setWorkshopLevel(unsigned value);
    void setButtonsVisible(bool visible);
    void setVisible(bool visible);

    cocos2d::Node* getCloseButton() const { return m_close; }
    cocos2d::Node* getScrollView() const { return m_sv; }
    cocos2d::Node* getCentre() const { return m_centre; }
    std::vector<GangworkNode>& rows() { return m_rows; }
    GangworkNode* selectedRow() const { return m_selected; }
    GangworkNode* pendingRow() const { return m_pending; }
    void setRowsChosen(GangworkNode* selected, GangworkNode* pending) {
        m_selected = selected;
        m_pending = pending;
    }

private:
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_sv = nullptr;
    cocos2d::Node* m_centre = nullptr;  // in the view
    std::vector<GangworkNode> m_rows;
    GangworkNode* m_selected = nullptr;
    GangworkNode* m_pending = nullptr;
};

class GangWorkshopControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onUpdateSkillClicked(TEvent* event);
    void onUpdateConsClicked(TEvent* event);
    void onGoldplusClicked(TEvent* event);
    void onDiamondplusClicked(TEvent* event);

private:
    GangWorkshopMediator* screen() const { return static_cast<GangWorkshopMediator*>(m_mediator); }
    GangCloseArea m_closeArea;
    bool m_rowPressed = false;
    ViewEvents<GangWorkshopControllor> m_events;
};

class GangWorkshopModel : public CModle {
public:
    GangWorkshopModel();
    ~GangWorkshopModel() override;

private:
    GangWorkshopMediator* screen() const { return static_cast<GangWorkshopMediator*>(m_mediator); }
    void onEnter(TEvent*);
    void onUpdateSkillSuccess(TEvent*);
    void onUseSkillSuccess(TEvent*);
    void onRefreshCurrentGang(TEvent*);
    void onUpdateConsSuccess(TEvent*);
    void onMyselfAttr(TEvent*);
    std::vector<std::pair<int, std::unique_ptr<TEventHandle<GangWorkshopModel>>>> m_handles;
};

}  // namespace fightNS
