#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// Screen 2 of the debt-collection factory, used over the main city: the combat-power
// evaluation, six areas each with the server's score as a bar and a grade, and a press on an
// open area leading to its screen. It asks for the scores each time it is shown and hears them
// only while shown.
class UpFightNumUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 2;
    static constexpr int kSlots = 6;
    static constexpr int kRequest = 253, kAnswer = 254, kMsgAttributes = 900;

    UpFightNumUIMediator();
    ~UpFightNumUIMediator() override;
    void inited() override;
    void initContorler() override;
    // True redraws the slots and asks for the scores.
    void setVisible(bool visible);

    void upDateTheUI();
    void requestZDLPJ();
    void onAnswerZDLPJ(TEvent* event);
    void onUpDate(TEvent* event);
    // -1 hides every highlight; 0 to 5 shows that slot's.
    void showSelectSp9(int index);

    cocos2d::Node* slotNode(const char* base, int slot) const;
    int getScore(int slot) const { return m_scores[slot]; }
    float frameWidth() const { return m_frameWidth; }
    float frameHeight() const { return m_frameHeight; }

private:
    int m_scores[kSlots] = {};
    float m_frameWidth = 0, m_frameHeight = 0;
    TEventHandle<UpFightNumUIMediator> m_answer{this, &UpFightNumUIMediator::onAnswerZDLPJ};
    TEventHandle<UpFightNumUIMediator> m_update{this, &UpFightNumUIMediator::onUpDate};
};

class UpFightNumUIController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCloseClick(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void GoToTheUI(int slot);

private:
    UpFightNumUIMediator* screen() const { return static_cast<UpFightNumUIMediator*>(m_mediator); }
    int slotAt(TEvent* event, bool visibleOnly) const;

    int m_pressed = -1;
    TEventHandle<UpFightNumUIController> m_close{this, &UpFightNumUIController::onCloseClick};
    TEventHandle<UpFightNumUIController> m_began{this, &UpFightNumUIController::onTouchBegan};
    TEventHandle<UpFightNumUIController> m_ended{this, &UpFightNumUIController::onTouchEnded};
};

class UpFightNumUIModle : public CModle {};

}  // namespace fightNS
