#pragma once
#include <string>

#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

class TaskController;
class TaskFinishAnimation;

// Town screen 38, the quests: the main and daily lists on the left, the selected quest's
// details on the right ("ui/TaskInterface/TheTask.ccbi"). Hiding keeps it registered.
class TaskMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 38;

    ~TaskMediator() override;
    void inited() override;
    void initContorler() override;
    // Touches follow; the open or close effect runs; hiding lets the guide look for newly
    // opened functions.
    void setVisible(bool visible);

    // Tutorial hooks: frame the daily tab or the daily hand-in button; false without the node.
    bool clickDailyTaskGuide(const GuiPareStruct& guide);
    bool finishDailyTaskGuide(const GuiPareStruct& guide);
    bool clickGuide(cocos2d::Node* node, const GuiPareStruct& guide);
    // Removes one overlay (the round one first) and posts 918; false when there was none.
    bool removeGuideOverlay();
    void forgetGuideOverlays() { m_guides.forget(); }
    const GuideOverlays& getGuideOverlays() const { return m_guides; }

    void playTaskFinishAnimation();
    TaskController* getTaskController() const;
    TaskFinishAnimation* getFinishAnimation() const { return m_finish; }

private:
    TaskFinishAnimation* m_finish = nullptr;  // a child of the view
    GuideOverlays m_guides;
};

}  // namespace fightNS
