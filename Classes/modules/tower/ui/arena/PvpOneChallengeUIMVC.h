#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Scale9Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The people of the chosen tab: friends from the friend store, in its order; the nearby and
// guild tabs have no source and stay empty.
class PvpOneChallengeUIModel : public CModle {
public:
    struct PvpPersonInfo {
        int job = 0;
        uint64_t playerId = 0;
        int fightingCapacity = 0;
        int fourth = 0;
        std::string name;
    };
    void updateCurPersonListDate();
    const std::vector<PvpPersonInfo>& people() const { return m_people; }

private:
    std::vector<PvpPersonInfo> m_people;
};

class PvpOneChallengeUIController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onNearPersonalBtn(TEvent* event);
    void onMyFriendBtn(TEvent* event);
    void onUnionPersonBtn(TEvent* event);
    // Inviting is not settled: the button is bound and does nothing.
    void onApplyFight(TEvent*) {}
    void onClose(TEvent* event);

private:
    void choose(int tab);
    ViewEvents<PvpOneChallengeUIController> m_events;
};

// The one-to-one challenge's invitation (town 206): three tabs over a list of people, 600 x 52
// striped rows with the job, name, capacity and a fourth column, and a frame on the row chosen.
class PvpOneChallengeUIMediator : public LayoutMediator,
                                  public cocos2d::extension::TableViewDelegate,
                                  public cocos2d::extension::TableViewDataSource {
public:
    using ChallegeType = int;
    static constexpr unsigned kScreen = 206;
    static constexpr float kRowWidth = 600, kRowHeight = 52;

    PvpOneChallengeUIMediator();
    ~PvpOneChallengeUIMediator() override;
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    void setCurSelectType(ChallegeType type);
    void upDateBtnState();
    ChallegeType getCurSelectType() const { return m_type; }
    int getSelectedIndex() const { return m_selected; }

    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    cocos2d::extension::TableView* getTable() const { return m_table; }
    cocos2d::Node* getFrame() const { return m_frame; }
    PvpOneChallengeUIModel* model() const;

private:
    cocos2d::extension::TableView* m_table = nullptr;  // a child of the view's "node1"
    HeldRef<cocos2d::ui::Scale9Sprite> m_frame;       // kept while rows come and go
    int m_selected = -1;
    ChallegeType m_type = 0;
};

}  // namespace fightNS
