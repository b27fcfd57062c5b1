#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class UnlockFunctionTipsModel : public CModle {};

// Confirm closes the prompt, and so does a touch ending outside the 580 x 280 box centred 30
// points above the middle of the screen.
class UnlockFunctionTipsController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCertainClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);

private:
    TEventHandle<UnlockFunctionTipsController> m_certain{this, &UnlockFunctionTipsController::onCertainClick};
    TEventHandle<UnlockFunctionTipsController> m_down{this, &UnlockFunctionTipsController::onTouchDown};
    TEventHandle<UnlockFunctionTipsController> m_end{this, &UnlockFunctionTipsController::onTouchEnd};
};

// What the main city's next locked function is and what unlocks it (town screen 161): the
// function's icon, the level line and the quest line. Visible once registered. Main thread only.
class UnlockFunctionTipsMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 161;

    UnlockFunctionTipsMediator();
    void inited() override;
    void initContorler() override;

    // A function without its table row changes nothing.
    void setUiFunction(int functionId, std::string iconFrame);

    cocos2d::Label* getQuestLabel() const { return m_quest; }
    cocos2d::Label* getLevelLabel() const { return m_level; }
    cocos2d::Sprite* getIcon() const { return m_icon; }

private:
    cocos2d::Label* m_quest = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Sprite* m_icon = nullptr;
};

}  // namespace fightNS
