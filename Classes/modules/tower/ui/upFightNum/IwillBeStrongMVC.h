#pragma once
#include <map>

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

// Town screen 54, the get-stronger guide ("ui/Fighting/FightingInterface.ccbi", class
// "UpFightNum3"): up to eight ways on the left with the server's rating of each, the selected
// way's suggestions on the right, each leading to the screen where it is done. It shows itself
// when created; every way out releases it (and the prompt, town 53), except the stage screen
// when it is open already.
class IwillBeStrongMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 54;
    static constexpr int kWays = 8, kSuggestions = 5;

    IwillBeStrongMediator();
    ~IwillBeStrongMediator() override;
    void inited() override;
    void initContorler() override;
    // Nothing: the guide is shown when created.
    void setVisible(bool) {}

    void iniData();
    // False (and nothing shown) without the way's record.
    bool selectTheLeftUI(int index);
    void showSelectSp9(int index);
    // The bar and grade of the left entry of that interface id.
    void showRating(int interfaceId, int score);

    // Named nodes of the left list (entry i: "node%d" i, the others i + 1) and the right list.
    cocos2d::Node* leftNode(const char* base, int entry) const;
    cocos2d::Node* rightNode(const char* base, int entry) const;
    // -1 when no entry has the id.
    int entryOf(int interfaceId) const;
    int getSelected() const { return m_selected; }
    void setSelected(int index) { m_selected = index; }

private:
    float m_barWidth = 0, m_barHeight = 0;
    std::map<int, int> m_entries;  // interface id -> left entry
    int m_selected = 0;
};

class IwillBeStrongController : public CControler {
public:
    ~IwillBeStrongController() override;
    void initModle() override;
    void inited() override;

    void onGo1Click(TEvent* event);
    void onPromoteClick(TEvent* event);
    void onReturnClick(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchMoved(TEvent* event);
    void onTouchEnded(TEvent* event);

    // The guide's own opening test, with its notice when it fails.
    bool checkTheUiIsOpenById(int interfaceId);
    void GoToUibyUiId(int interfaceId);

private:
    IwillBeStrongMediator* screen() const { return static_cast<IwillBeStrongMediator*>(m_mediator); }

    float m_beganX = 0, m_beganY = 0;
    bool m_moved = false;
    int m_pressed = -1, m_released = -1;
    TEventHandle<IwillBeStrongController> m_go{this, &IwillBeStrongController::onGo1Click};
    TEventHandle<IwillBeStrongController> m_promote{this, &IwillBeStrongController::onPromoteClick};
    TEventHandle<IwillBeStrongController> m_return{this, &IwillBeStrongController::onReturnClick};
    TEventHandle<IwillBeStrongController> m_began{this, &IwillBeStrongController::onTouchBegan};
    TEventHandle<IwillBeStrongController> m_movedHandle{this, &IwillBeStrongController::onTouchMoved};
    TEventHandle<IwillBeStrongController> m_ended{this, &IwillBeStrongController::onTouchEnded};
};

// Asks for the evaluation (253) when it starts and keeps the scores by interface id.
class IwillBeStrongModle : public CModle {
public:
    static constexpr int kRequest = 253, kAnswer = 254;
    ~IwillBeStrongModle() override;
    void inited() override;
    void onAnswerZDLPJ(TEvent* event);
    const std::map<int, int>& getScores() const { return m_scores; }

private:
    std::map<int, int> m_scores;
    TEventHandle<IwillBeStrongModle> m_answer{this, &IwillBeStrongModle::onAnswerZDLPJ};
};

}  // namespace fightNS
