/*
 * Declares the view, input and data parts of the skill switch. The mediator creates the controller
 * and the controller creates the model, each in its own init hook. Data flows from the model into
 * the mediator's setters, while touches and clicks go to the controller, which asks the model for
 * the skill id.
 */
#pragma once
#include <cstdint>
#include <string>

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
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Town screen 113, the switch of the guild skill in use: the two skills side by side and the
// free switches left (1531). Confirming uses the skill (328), at once while a free switch is
// left, else after a paid confirmation.
class GangSwitchSkillMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 113;

    GangSwitchSkillMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void setSkillLeft(const std::string& name, unsigned level, const std::string& frame);
    void setSkillRight(const std::string& name, unsigned level, const std::string& frame);
    void setRemainTimes(unsigned times);

    cocos2d::Node* getCloseButton() const { return m_close; }
    // Null before inited has run, or when the layout lacks that side's frame.
    cocos2d::Sprite* picture(int side) const { return side == 0 ? m_left : m_right; }

private:
    // Shared body of the two public setters, which differ only in the side they pass.
    void setSkill(int side, const std::string& name, unsigned level, const std::string& frame);

    cocos2d::Node* m_close = nullptr;
    cocos2d::Sprite* m_left = nullptr;  // in the view
    cocos2d::Sprite* m_right = nullptr;
};

class GangSwitchSkillControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onConfirmClicked(TEvent* event);
    void onRecruitSure(TEvent* event);
    void onRecruitCancel(TEvent* event);

private:
    // An unchecked cast, valid because GangSwitchSkillMediator is the one that creates this
    // controller.
    GangSwitchSkillMediator* screen() const { return static_cast<GangSwitchSkillMediator*>(m_mediator); }
    GangCloseArea m_closeArea;
    ViewEvents<GangSwitchSkillControllor> m_events;
    // The confirmation receives the addresses of these two handles. Members are destroyed in
    // reverse order, so m_confirm goes before the handles it was given.
    TEventHandle<GangSwitchSkillControllor> m_sure{this, &GangSwitchSkillControllor::onRecruitSure};
    TEventHandle<GangSwitchSkillControllor> m_cancel{this, &GangSwitchSkillControllor::onRecruitCancel};
    GangConfirm m_confirm;
};

class GangSwitchSkillModel : public CModle {
public:
    GangSwitchSkillModel();
    ~GangSwitchSkillModel() override;
    uint32_t getSkillId() const { return m_skillId; }

private:
    void onEnter(TEvent* event);
    // Stays 0 until the first fill message arrives.
    uint32_t m_skillId = 0;
    TEventHandle<GangSwitchSkillModel> m_fill{this, &GangSwitchSkillModel::onEnter};
};

}  // namespace fightNS
