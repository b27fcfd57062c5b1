/*
 * Declares a node that feeds its own table: the table asks it for sizes, counts and cells, all
 * answered from the one settings message kept here.
 */
#pragma once
#include <string>

#include "RankSetAnswer.pb.h"
#include "engine/Node.h"
#include "engine/TableViewDataSource.h"
#include "inc/HeldRef.h"
#include "modules/active/GTableView.h"
#include "modules/active/GTableViewDelegate.h"

class GUILayer;

namespace fightNS {

// A ranking contest's rewards by rank range, for reading only: the rows carry no claim button.
// It sends and hears nothing; setActivityType fills it from the stored settings of that kind.
// Main thread only.
class RankActivityLayer : public cocos2d::Node,
                          public cocos2d::extension::TableViewDataSource,
                          public GTableViewDelegate {
public:
    static RankActivityLayer* create(bool isDTD);
    ~RankActivityLayer() override;
    using cocos2d::Node::init;
    // An overload, not an override, of the node's init; the using line above keeps the version
    // without arguments from being hidden by it.
    virtual bool init(bool isDTD);

    void setActivityType(int type);
    int getActivityType() const { return m_activityType; }
    bool isDTD() const { return m_isDTD; }
    void setDesc(const std::string& text);
    void setDate(const std::string& text);
    void cellButtonCallback(class ActiveRewardCell*, int) {}

    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    void onCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell,
                       cocos2d::Touch* touch) override;
    // Empty because touches are handled in onCellTouched, which also receives the touch itself and
    // can pass it on to the row.
    void tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}

    GTableView* getTable() const { return m_table.get(); }
    cocos2d::Node* node(const std::string& name) const;
    ActiveRewardCell* shownRow(ssize_t index) const;

private:
    RankActivityLayer() = default;

    bool m_isDTD = false;
    int m_activityType = 0;
    // Empty until setActivityType runs, which gives a table of zero rows. Its entries and the
    // table's rows share the same index.
    RankSetAnswer m_data;
    cocos2d::Size m_rowSize;
    HeldRef<GUILayer> m_view;
    // Declared after the view, so this reference is let go before the view's.
    HeldRef<GTableView> m_table;
};

}  // namespace fightNS
