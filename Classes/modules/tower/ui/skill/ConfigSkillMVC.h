#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class SkillScrollView;

// The "skill1" icons of the configuration's list in list order, and the slot icons that received
// a skill while it was built; emptied when the screen is built and when it goes.
extern std::vector<cocos2d::Sprite*> leftVec;
extern std::vector<cocos2d::Sprite*> rightVec;

// Town screen 23's input: a tap selects a list skill (ring, marker on its slot), a tap on a slot
// or a drag of the selected skill onto one places it, swapping with the slot it sat in; closing
// sends the four slots. Slot icons carry seq + 10 (10: empty), list icons their seq.
class SkillConfigController : public CControler {
public:
    static constexpr int kSlotTagBase = 10;

    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);
    void onCloseClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);

    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* node, cocos2d::Size size) const;
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void selectSkill(int index);
    void selectLeftSkill(int index, cocos2d::Vec2 location);
    void changeToSkill(int slotTag);
    void changeToSkillByTouch(int slotTag);
    void resetLeftSkill();
    void resetSkillState();
    void resetEquip();
    cocos2d::Sprite* findSp(int tag) const;
    cocos2d::Sprite* findSourceSp(int tag) const;
    // "skill01" to "skill04", by slot number.
    cocos2d::Sprite* slotIcon(int slot) const;

    cocos2d::Sprite* dragSprite() const { return m_dragSprite; }
    int marked(int index) const { return index >= 0 && index < 50 ? m_marked[static_cast<size_t>(index)] : 0; }

private:
    class SkillConfigMediator* screen() const;
    void moveMarker(cocos2d::Node* to);

    bool m_touchArmed = false;
    cocos2d::Sprite* m_dragSprite = nullptr;  // a child of the view while a drag lasts
    int32_t m_pressed = 0;
    std::array<int32_t, 4> m_slotSeqs{};
    std::array<int32_t, 50> m_marked{};
    bool m_dragMoved = false;
    ViewEvents<SkillConfigController> m_events;
};

// Town screen 23, "ui/Skill/Skill1.ccbi" ("ConfigSkill"): the unlocked skills of the role job
// (not of kind 5) in a list under "midNode", the four battle slots "skill01" to "skill04".
class SkillConfigMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 23;
    static constexpr int kSlots = 50;
    static constexpr float kViewWidth = 720, kViewHeight = 210, kCellStep = 180;

    SkillConfigMediator();
    ~SkillConfigMediator() override;
    void inited() override;
    void initContorler() override;

    SkillScrollView* initSkillScrollView();
    void initSkillByJob();
    void initData();
    void initConfigData();
    void initSkillData();
    // 0 when a slot of the binding map is empty, else 1 (also for none).
    static int checkConfig();
    int findSkillBySeq(int seq) const;

    SkillScrollView* getScrollView() const { return m_scrollView; }
    GUINode* cell(int index) const { return index >= 0 && index < kSlots ? m_skillNodes[static_cast<size_t>(index)] : nullptr; }
    int skillId(int index) const { return index >= 0 && index < kSlots ? m_skillIds[static_cast<size_t>(index)] : 0; }
    SkillConfigController* getController() const { return static_cast<SkillConfigController*>(m_controller); }

private:
    friend class SkillConfigController;

    SkillScrollView* m_scrollView = nullptr;  // a child of the view
    std::array<int32_t, kSlots> m_skillIds{};
    std::array<GUINode*, kSlots> m_skillNodes{};
};

// Sends the slots (272) and, on the server's yes (273), rewrites the player's battle binding,
// binds the battle commands again, tells the skill screen (373) and closes the configuration.
class SkillConfigModel : public CModle {
public:
    static constexpr int kSaveRequest = 272, kSaveAnswer = 273, kMsgSaved = 373;

    ~SkillConfigModel() override;
    void inited() override;
    void onSaveSkillConfig(int* slots);
    void onSaveSkillConfigBack(TEvent* event);
    const std::array<int32_t, 4>& savedSeqs() const { return m_savedSeqs; }

private:
    std::array<int32_t, 4> m_savedSeqs{};
    bool m_listening = false;
    TEventHandle<SkillConfigModel> m_answer{this, &SkillConfigModel::onSaveSkillConfigBack};
};

}  // namespace fightNS
