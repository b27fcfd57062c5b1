#pragma once
#include "engine/Types.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"

class GUILayer;

namespace cocos2d {
class Node;
}

namespace fightNS {

class RandomAwardDetailController;
struct GuiPareStruct;

// The buy type of the draw being shown (1 gold, any other diamond) and the result code of the
// last accepted draw answer shown (0, 9 or 13); shared by every draw result and outlasting it.
extern int buyType;
extern int fullType;

// Town screen 71, the draw result: a single prize shown at once in "coinNode1", five revealed
// under "coinNode10" by the reward reveal; the same draw again at its price, the prizes' tips,
// the henchman display, the notice of codes 9 and 13 and the confirm button. Opened by the
// lottery (70) with setBuyType and local 344; while open it also writes the lottery's tokens,
// red marks and lucky display. Main thread only.
class RandomAwardDetailMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 71;

    RandomAwardDetailMediator();
    void inited() override;
    void initContorler() override;

    // The root layer's visibility and touches, without effect.
    void setVisible(bool visible);
    void setBuyType(int type) { buyType = type; }
    RandomAwardDetailController* getRandomAwardDetailController() const;
    // Guide target 98: false until the prizes are all shown or while the button is missing.
    bool clickConfirmGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);
    // The confirm press: removes one overlay and posts 918.
    void closeGuide() { m_guide.closeOneAndSendMsg(); }
    void forgetGuide() { m_guide.forget(); }

private:
    GuideOverlays m_guide;
};

}  // namespace fightNS
