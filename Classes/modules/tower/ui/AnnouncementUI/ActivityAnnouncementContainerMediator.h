#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "inc/LayoutMediator.h"
#include "inc/HeldRef.h"
#include "modules/active/ActivityConfig.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

class ActiveNotifyTabNode;

// Town screen 100, the activity window: a list of tabs, one per current activity whose tab
// picture (and, for a text page, its page) is on the device, and the chosen activity's tab
// layer beside it; a header with gold, diamonds, stamina and today's date. The listed entries
// are copies of the activity service's, taken at each rebuild, so a new download never leaves
// the rows pointing at freed records.
// While the activity resources are still coming, the list waits (the waiting indicator) for
// local message 17. Main thread only.
class ActivityAnnouncementContainerMediator : public LayoutMediator,
                                              public cocos2d::extension::TableViewDataSource,
                                              public cocos2d::extension::TableViewDelegate {
public:
    static constexpr unsigned kTownScreen = 100;
    static constexpr int kTabTag = 255;

    ActivityAnnouncementContainerMediator();
    ~ActivityAnnouncementContainerMediator() override;
    void inited() override;
    void dispose() override;
    // Shown while the layer shows, on a parent or not.
    bool isVisiable() override;
    void initContorler() override;

    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    void tableCellHighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellUnhighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}

    void initPersonalInfo();
    void setGold(int gold);
    void setDiamond(int diamonds);
    void setStrength(int stamina);
    // Rebuilds the list and shows the first tab, or waits for the resources.
    void reset();
    void jumpToYuekaLayer();
    void setVisible(bool visible);

    void initValidConfig();
    bool checkValidDate(const ActivityConfig* config) const;
    bool checkValidRes(const ActivityConfig* config) const;

    void onRedPointNotify(TEvent* event);
    void onResDownloadedDone(TEvent* event);
    void onMyselfAttr(TEvent* event);

    // Set while the god-of-wealth tab wants the header's diamonds to stay as they are.
    // While held, the header's diamonds stay as they are; released, they show what is held now.
    void setHoldDiamond(bool hold);
    bool isHoldDiamond() const { return m_holdDiamond; }

    cocos2d::extension::TableView* getTable() const { return m_table.get(); }
    cocos2d::Node* getTabArea() const { return node("activites_node"); }
    int getSelectedIndex() const { return m_selected; }
    const std::vector<ActivityConfig*>& getValidConfigs() const { return _validNactiveConfigs; }
    // The tab node of list row `index`, null when its cell is not built.
    ActiveNotifyTabNode* tabAt(ssize_t index) const;
    float rowHeight() const;

private:
    void buildTable();
    void select(ssize_t index);
    void showTabLayer(ssize_t index, int type);

    HeldRef<cocos2d::extension::TableView> m_table;
    HeldRef<ActiveNotifyTabNode> m_templateTab;
    int m_selected = -1;
    std::vector<ActivityConfig> m_listed;
    std::vector<ActivityConfig*> _validNactiveConfigs;  // into m_listed
    bool m_holdDiamond = false;
    bool m_listening = false;
    TEventHandle<ActivityAnnouncementContainerMediator> m_redPointHandle{
        this, &ActivityAnnouncementContainerMediator::onRedPointNotify};
    TEventHandle<ActivityAnnouncementContainerMediator> m_doneHandle{
        this, &ActivityAnnouncementContainerMediator::onResDownloadedDone};
    TEventHandle<ActivityAnnouncementContainerMediator> m_attrHandle{
        this, &ActivityAnnouncementContainerMediator::onMyselfAttr};
};

}  // namespace fightNS
