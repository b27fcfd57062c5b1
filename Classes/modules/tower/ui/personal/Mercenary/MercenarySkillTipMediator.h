#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

class MercenarySkillTipModel : public CModle {
public:
    void inited() override;
};

// Fills the tip from 1229 and closes it on a touch that begins and ends outside the panel.
class MercenarySkillTipControllor : public CControler {
public:
    ~MercenarySkillTipControllor() override;
    void initModle() override;
    void inited() override;
    void onEnter(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    int shownId() const { return m_id; }

private:
    class MercenarySkillTipMediator* screen() const;
    void addRemark(const std::string& text);

    bool m_touchBeganInside = false;
    int32_t m_id = 0;
    TEventHandle<MercenarySkillTipControllor> m_show{this, &MercenarySkillTipControllor::onEnter};
    TEventHandle<MercenarySkillTipControllor> m_began{this, &MercenarySkillTipControllor::onTouchBegin};
    TEventHandle<MercenarySkillTipControllor> m_ended{this, &MercenarySkillTipControllor::onTouchEnd};
};

// Town screen 88: the name and level, kind, description and red remark of one first-generation
// henchman skill or passive. Lives from its opening to its release; each opening builds anew.
class MercenarySkillTipMediator : public LayoutMediator {
public:
    MercenarySkillTipMediator();
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::Label* nameLabel() const { return m_name; }
    cocos2d::Node* levelLabel() const { return m_level; }
    cocos2d::Label* typeLabel() const { return m_type; }
    cocos2d::Label* descLabel() const { return m_desc; }

private:
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Node* m_level = nullptr;
    cocos2d::Label* m_type = nullptr;
    cocos2d::Label* m_desc = nullptr;
};

}  // namespace fightNS
