#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangPopupLayer.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace cocos2d {
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// The skills of one training hall (703, answered by 704): for the three lowest skill ids their
// levels, attributes now and at the next level and what training costs (705, answered by 706,
// paid from the player's contribution), or the highest-level mark. Also the hall's progress,
// the sum of its skills' levels.
class GangSchoolDetailLayer : public GangPopupLayer {
public:
    static constexpr int kSkills = 3;
    static constexpr int kAttrLabels = 4;
    static constexpr int kRequestUpgrade = 705;

    // One skill row of the layout.
    struct SkillNode : public cocos2d::Ref {
        cocos2d::Node* icon = nullptr;
        cocos2d::Node* name = nullptr;
        cocos2d::Node* level = nullptr;
        cocos2d::Node* nextLevel = nullptr;
        std::vector<cocos2d::Node*> attrs;
        std::vector<cocos2d::Node*> nums;
        std::vector<cocos2d::Vec2> attrPlaces;
        std::vector<cocos2d::Vec2> numPlaces;
        cocos2d::Node* coinIcon = nullptr;
        cocos2d::Node* cost = nullptr;
        cocos2d::extension::ControlButton* button = nullptr;
        cocos2d::Node* mark1 = nullptr;
        cocos2d::Node* mark2 = nullptr;
    };

    static GangSchoolDetailLayer* create() { return createGangPopup<GangSchoolDetailLayer>(); }
    ~GangSchoolDetailLayer() override;
    bool init() override;
    void onEnter() override;
    void setListener();
    void releaseListener();

    void setConfig(int hallId);
    void setExp(int level);
    void sendDataReq();
    // True when the training went out; nothing goes while one is out.
    bool sendUpdateReq(int skillId);
    void setSkillLevel(const std::map<int, int>& levels);

    int getHallId() const { return m_hallId; }
    const SkillNode* skill(int i) const { return i >= 0 && i < static_cast<int>(m_skills.size()) ? m_skills[i].get() : nullptr; }

    // The tag of a skill's train button: the id in the top byte, the level below.
    static uint32_t skillTag(uint32_t skillId, uint32_t level) { return (skillId << 24) + level; }

private:
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent*) {}
    void onUpdateSkillClicked(TEvent* event);
    void onUpConsClicked(TEvent*);
    void onCloseHandler(TEvent* = nullptr) { closeLayer(); }
    void onDataAns(TEvent* event);
    void onUpdateAns(TEvent* event);
    void onUpdateConsAns(TEvent* event);
    void showSkill(SkillNode& node, int skillId, int level);

    std::vector<HeldRef<SkillNode>> m_skills;
    int m_hallId = 0;
    // One training out until its answer, with its cost: the answer lowers the contribution by
    // the training it answers, once.
    RequestLock m_trainOut;
    int m_trainCost = 0;
    ViewEvents<GangSchoolDetailLayer> m_events;
    TEventHandle<GangSchoolDetailLayer> m_skillsAns{this, &GangSchoolDetailLayer::onDataAns};
    TEventHandle<GangSchoolDetailLayer> m_upgradeAns{this, &GangSchoolDetailLayer::onUpdateAns};
    TEventHandle<GangSchoolDetailLayer> m_consAns{this, &GangSchoolDetailLayer::onUpdateConsAns};
};

}  // namespace fightNS
