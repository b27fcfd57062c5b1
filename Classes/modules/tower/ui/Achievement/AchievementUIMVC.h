#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/TableView.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

class Slot;
struct GuiPareStruct;

// One listed achievement; the list is ordered by the sort key.
struct AchieveData {
    int id = 0;
    int progress = 0;
    int sortKey = 0;
    bool collectable = false;
    bool operator<(const AchieveData& o) const { return sortKey < o.sortKey; }
};

// "x%d" up to 100000; above it the ten-thousands with "w" ("x15w").
std::string g_getMoneyChar(unsigned amount);

// The achievements (town screen 55): every AchievementSet row whose prerequisite the player has
// collected, the finished ones first (in table order, each with a badge), then the others by
// their sort key; collected ones are left out. Each cell shows up to three rewards and, for the
// kinds that count, the progress. A finished one's tap collects it (218); the answer (219)
// rebuilds the list and shows the reward popup. The list comes from the achievement cache,
// asked again (216) each time the screen is shown. Closing only hides it. Main thread only.
class AchievementUIMediator : public LayoutMediator,
                              public cocos2d::extension::TableViewDelegate,
                              public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kScreen = 55;

    ~AchievementUIMediator() override;
    void inited() override;
    void initContorler() override;

    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellHighlight(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellUnhighlight(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellWillRecycle(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void scrollViewDidScroll(cocos2d::extension::ScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::ScrollView*) override {}
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    // Showing asks for the list (216); hiding runs the close effect and the deferred level-up
    // checks of the tutorial.
    void setvisible(bool show);
    void getTheIdList();
    void addToIdList(int id, int sortKey);
    void sortlist();
    void requestGetAchievenMent(unsigned long long id);
    void setAnim(int id);
    bool check_show_ref(unsigned id);
    static float getXbyPos(int slot);
    // The tutorial's hook for guide target 75: false until the first cell is laid out.
    bool guideClickFirstAchieve(GuiPareStruct* guide);
    cocos2d::Rect getFirstAchieveCellWorldPos();
    void clearGuideLayerrAndSendMsg();

    void onAnswerAchievenList(TEvent* event);
    void onAnswerAchievenList2(TEvent* event);
    void onStopGuide(TEvent* event);

    cocos2d::extension::TableView* getTable() const { return m_table; }
    const std::vector<AchieveData>& shownList() const { return m_list; }
    Slot* popupSlot(int k) const { return m_slots[k]; }
    cocos2d::Label* popupCount(int k) const { return m_counts[k]; }
    const GuideOverlays& guides() const { return m_guides; }

private:
    cocos2d::Node* m_popup = nullptr;  // "AnimNode2", the view's
    cocos2d::Label* m_popupTitle = nullptr;
    cocos2d::Label* m_popupText = nullptr;
    cocos2d::extension::TableView* m_table = nullptr;  // the view's
    cocos2d::Node* m_close = nullptr;
    Slot* m_slots[3] = {};  // retained
    cocos2d::Label* m_counts[3] = {};
    std::vector<AchieveData> m_list;
    std::vector<AchieveData> m_collectable;
    GuideOverlays m_guides;
    bool m_listening = false;
    TEventHandle<AchievementUIMediator> m_listBack{this, &AchievementUIMediator::onAnswerAchievenList};
    TEventHandle<AchievementUIMediator> m_collectBack{this, &AchievementUIMediator::onAnswerAchievenList2};
    RequestLock m_collect;  // one claim out until its answer or its report after a drop
    TEventHandle<AchievementUIMediator> m_stopGuide{this, &AchievementUIMediator::onStopGuide};
};

// Closes the screen on a tap (no drag of more than 10 points) that ends on its close area.
class AchievementUIController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);

private:
    float m_startX = 0, m_startY = 0;
    bool m_moved = false;
    ViewEvents<AchievementUIController> m_events;
};

class AchievementUIModle : public CModle {};

}  // namespace fightNS
