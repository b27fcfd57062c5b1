#pragma once
#include <vector>

#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "engine/TableViewDataSource.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/thousandTowerUI/SHVCloseButton.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepData.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class TableView;
}
}  // namespace cocos2d

namespace fightNS {

// The close of the sweep result: it asks for the tower state again (629) and takes the rapid
// pass beneath with it.
class SHVSweepController : public CControler {
public:
    void inited() override;
    void initModle() override;
    CMediator* getMediator() const { return m_mediator; }
    void close();
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);

private:
    bool m_touchBegan = false;
    SHVCloseButton m_close;
    ViewEvents<SHVSweepController> m_events;
};

// Town screen 184 from "ui/Mercenary/StorvaharnveltTips3.ccbi": the floors a gold pass or a
// dice passed, one row each (72 high with items, 36 without) in a list of 630 x 370, the first
// at the top. Only the rows in sight have a node; the others are made as they scroll in.
class SHVSweepMediator : public LayoutMediator, public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kScreen = 184;
    static constexpr float kListWidth = 630, kListHeight = 370;
    static constexpr float kRowWithItems = 72, kRowWithout = 36;

    SHVSweepMediator();
    ~SHVSweepMediator() override;
    void inited() override;
    void initContorler() override;
    void setData(ThousandTowerRaidSweepAnswer answer);

    cocos2d::extension::TableView* getList() const { return m_list; }
    const std::vector<SHVSweepData>& records() const { return m_records; }
    // The row of record k while it is in sight, else null.
    cocos2d::Node* row(size_t k) const;

    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

private:
    cocos2d::extension::TableView* m_list = nullptr;  // a child of the view
    ThousandTowerRaidSweepAnswer m_answer;
    std::vector<SHVSweepData> m_records;
};

class SHVSweepModel : public CModle {};

}  // namespace fightNS
