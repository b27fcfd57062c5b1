#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "SkillListAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/skill/SkillScrollViewDelegate.h"

class GUILayer;
class GUINode;
class TEvent;
struct tagSkillSet;
namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;
class SkillScrollView;

// The skill rows of the list: families (id / 1000) whose base row (id % 1000 == 0) gives the cell;
// row 1 and hidden rows count nowhere.
namespace skillrows {
const tagSkillSet* row(int id);
bool usable(const tagSkillSet* row);
// The first row in table order of the same family, one level up and of `type`; 0 when none.
int nextSkill(int id, int type);
}  // namespace skillrows

// Town screen 22's input: the carousel's taps and snaps, the upgrade with its checks, the arrows,
// the top-ups, help and the way to the battle skill configuration. Built from local 306.
class SkillController : public CControler {
public:
    static constexpr int kMsgShow = 306, kMsgPurse = 900, kMsgRest = 371, kMsgConfigSaved = 373, kMsgGuideStop = 369;

    ~SkillController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void resetPlayerInfo(TEvent* event);
    void autoSelectNode(TEvent* event);
    void resetEquipSkill(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);
    void onUpgrateClick(TEvent* event);
    // Also the recharge prompt's way to close this screen before it opens the VIP screen.
    void onCloseClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onHelpClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    void onConfigSkill(TEvent* event);

    void initSkillByJob();
    void initData(const SkillListAnswer& answer);
    void resetSkillFunctionCheck();
    void initSkillFunctionCheck();
    int getSelectNode() const;
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* node) const;
    void showWarningDialog(int textId);
    // 0 when a slot of 1 to 3 is empty, else 1 (also for no slots).
    static int checkConfig();
    // Whether the skill of that seq sits on a battle button.
    static int isEquip(int seq);

    const std::vector<GUINode*>& touchNodes() const { return m_touchNodes; }
    int pressedSkillId() const { return m_pressedSkillId; }

private:
    class SkillMediator* screen() const;
    bool insideCarousel(cocos2d::Touch* touch) const;
    void centreCell(cocos2d::Node* cell, float seconds);
    void clearCells();

    SkillListAnswer m_lastList;
    bool m_touchArmed = false;
    std::vector<GUINode*> m_touchNodes;  // cells of the carousel, which the view holds
    int m_pressedSkillId = 0;
    ViewEvents<SkillController> m_events;
    std::vector<std::pair<int, TEventHandle<SkillController>>> m_bus;
};

// Town screen 22, "ui/Skill/SkillNew.ccbi" ("SkillUI"): the carousel of the role job's skill
// families under "right_node", the selected skill's detail, the purse. The cells and ids are
// indexed by seq - 1.
class SkillMediator : public LayoutMediator, public SkillScrollViewDelegate {
public:
    static constexpr unsigned kScreen = 22;
    static constexpr int kSlots = 50;
    static constexpr float kViewWidth = 750, kViewHeight = 220, kCellStep = 200;

    SkillMediator();
    ~SkillMediator() override;
    void inited() override;
    void initContorler() override;
    void scrollViewDidScroll(SkillScrollView* view) override;
    void scrollViewDidZoom(SkillScrollView* view) override;

    SkillScrollView* initSkillScrollView();
    void setVisible(bool visible);
    SkillController* getController() const { return static_cast<SkillController*>(m_controller); }
    void selectSkill(int id);
    int getNextSkill(int id, int type) const { return skillrows::nextSkill(id, type); }

    bool clickSkillGuide(const GuiPareStruct& guide);
    bool clickUpgradeBtnGuide(const GuiPareStruct& guide);
    bool closeBtnGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);
    // Removes an overlay this screen put up (the mask first) and posts 918.
    void removeGuide();

    SkillScrollView* getScrollView() const { return m_scrollView; }
    GUINode* cell(int slot) const { return slot >= 0 && slot < kSlots ? m_skillNodes[static_cast<size_t>(slot)] : nullptr; }
    int skillId(int slot) const { return slot >= 0 && slot < kSlots ? m_skillIds[static_cast<size_t>(slot)] : 0; }
    int selectedSkillId() const { return m_selectedSkillId; }
    bool arrowsReady() const { return m_arrowsReady; }
    GuideOverlays& guides() { return m_guides; }

private:
    friend class SkillController;
    friend class SkillModel;

    SkillScrollView* m_scrollView = nullptr;  // a child of the view
    std::array<GUINode*, kSlots> m_skillNodes{};
    std::array<int32_t, kSlots> m_skillIds{};
    int32_t m_selectedSkillId = 0;
    float m_offsetX = 0;
    bool m_arrowsReady = true;
    GuideOverlays m_guides;
};

// Asks for the learned skills (133, answered by 134) and upgrades one (135, answered by 136).
class SkillModel : public CModle {
public:
    static constexpr int kListRequest = 133, kListAnswer = 134, kUpgradeRequest = 135, kUpgradeAnswer = 136;

    ~SkillModel() override;
    void inited() override;
    void requestSkillList();
    void requestUpgradeSkill(int currentId, int newId);
    void playUpgradeEffect();
    void onSkillListCallBack(TEvent* event);
    void onUpgradeCallBack(TEvent* event);
    int pendingSkillId() const { return m_pendingSkillId; }

private:
    SkillMediator* screen() const;

    int32_t m_pendingSkillId = 0;
    bool m_listening = false;
    RequestLock m_upgradeOut;  // one upgrade out until its answer
    TEventHandle<SkillModel> m_list{this, &SkillModel::onSkillListCallBack};
    TEventHandle<SkillModel> m_upgrade{this, &SkillModel::onUpgradeCallBack};
};

}  // namespace fightNS
