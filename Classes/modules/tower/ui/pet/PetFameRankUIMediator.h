#pragma once
#include <array>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class PetFameRankNode;

// The reward icons of the ranking's rows, the screen's touch targets; emptied with each answer.
extern std::vector<cocos2d::Sprite*> fameRankReward;

// The renown ranking's input: draws each ranking answer, the tabs, close and the reward tips.
class PetFameRankUIController : public CControler {
public:
    static constexpr int kRows = 30;
    static constexpr float kRowHeight = 130;

    ~PetFameRankUIController() override;
    void initModle() override;
    void inited() override;

    // Draws a RenownRankAnswer: the first 30 entries from the top, the rows beyond hidden.
    void initData(void* answer);
    void onCloseClick(TEvent* event);
    void onList1(TEvent* event);
    void onList2(TEvent* event);
    void onList3(TEvent* event);
    void onList4(TEvent* event);
    void onList5(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void enablePetRedPoint(TEvent* event);

    PetFameRankNode* row(int i) const { return m_rows[static_cast<size_t>(i)]; }
    int shownRows() const { return m_shown; }

private:
    void leaveFor(unsigned number);

    bool m_touchBegan = false;
    int m_touched = 0;
    std::array<PetFameRankNode*, kRows> m_rows{};  // within the screen's scroll view
    int m_shown = 0;
    bool m_listening = false;
    ViewEvents<PetFameRankUIController> m_events;
    TEventHandle<PetFameRankUIController> m_redPoints{this, &PetFameRankUIController::enablePetRedPoint};
};

// Town screen 201: the renown ranking, asked for (748) on every showing.
class PetFameRankUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 201;

    PetFameRankUIMediator();
    ~PetFameRankUIMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    cocos2d::Node* getTipsHolder() const { return m_tips; }
    PetFameRankUIController* controller() const { return static_cast<PetFameRankUIController*>(m_controller); }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // within the view
    cocos2d::Node* m_tips = nullptr;  // within the view
};

// Hears every ranking answer (749) and hands it to the controller.
class PetFameRankUIModel : public CModle {
public:
    static constexpr int kRanking = 748, kRanks = 749;

    ~PetFameRankUIModel() override;
    void inited() override;
    void onRankListBack(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<PetFameRankUIModel> m_ranks{this, &PetFameRankUIModel::onRankListBack};
};

}  // namespace fightNS
