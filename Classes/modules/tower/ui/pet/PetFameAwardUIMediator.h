#pragma once
#include <array>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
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

class PetFameAwardNode;

// The reward icons of the renown rows, the screen's touch targets; emptied with the rows' rebinding.
extern std::vector<cocos2d::Sprite*> fameRewardVec;

// The renown rewards' input: the tabs, the close button and the reward icons' tips.
class PetFameAwardUIController : public CControler {
public:
    ~PetFameAwardUIController() override;
    void initModle() override;
    void inited() override;

    void onCloseClick(TEvent* event);
    void onList1(TEvent* event);
    void onList2(TEvent* event);
    void onList3(TEvent* event);
    void onList4(TEvent* event);
    void onList5(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void enablePetRedPoint(TEvent* event);
    // The reward popup with the items of the claim in progress.
    void showReward();

private:
    void leaveFor(unsigned number);

    bool m_touchBegan = false;
    int m_touched = 0;  // 1-based index of the icon under the touch's start
    bool m_listening = false;
    ViewEvents<PetFameAwardUIController> m_events;
    TEventHandle<PetFameAwardUIController> m_redPoints{this, &PetFameAwardUIController::enablePetRedPoint};
};

// Town screen 200: the renown and one row per renown reward of the server's reward level,
// unclaimed ones first, 110 apart from the top. Each list answer (745) draws them again.
class PetFameAwardUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 200;
    static constexpr int kRows = 100;
    static constexpr float kRowHeight = 110;

    PetFameAwardUIMediator();
    ~PetFameAwardUIMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    // Binds a row to every renown reward of the level, in table order, and hides the rows left.
    void initFameData(int rewardLevel);
    // Places the unclaimed rows from the top, then the claimed ones.
    void adjustPos();

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    PetFameAwardNode* row(int k) const { return m_rows[static_cast<size_t>(k)]; }
    int shownRows() const { return m_shown; }
    // A row's claim (746) unless one is out until its answer (747) or its report after a drop;
    // true when it went out, the row then the claim in progress.
    bool claim(int rowId);
    void claimAnswered() { m_claimOut.release(); }
    void setClaim(int rowId) { m_claim = rowId; }
    int getClaim() const { return m_claim; }
    cocos2d::Node* getTipsNode() const { return node("tipsNode"); }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // within the view
    std::array<PetFameAwardNode*, kRows> m_rows{};       // within the scroll view
    int m_shown = 0;
    int m_claim = 0;
    RequestLock m_claimOut;
};

// Asks for the reward list at once (744) and after each claim's yes (747); each list (745)
// redraws the rows with the renown, the claimed ones marked.
class PetFameAwardUIModel : public CModle {
public:
    static constexpr int kList = 744, kListBack = 745, kClaimBack = 747;

    ~PetFameAwardUIModel() override;
    void inited() override;
    void onFameListCall();
    void onFameListBack(TEvent* event);
    void onFameRewardBack(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<PetFameAwardUIModel> m_list{this, &PetFameAwardUIModel::onFameListBack};
    TEventHandle<PetFameAwardUIModel> m_claimed{this, &PetFameAwardUIModel::onFameRewardBack};
};

}  // namespace fightNS
