#pragma once
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ActivityRules.h"
#include "ItemListReaders.h"
#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "engine/TableViewDataSource.h"
#include "game/ServerTool.h"
#include "inc/HeldRef.h"
#include "modules/active/GTableView.h"
#include "modules/active/GTableViewDelegate.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

namespace fightNS {

class ActiveRewardCell;

// The shape every reward-list tab of the activity window shares: the description and dates
// over a list of reward rows whose claim state the server's record decides. A tab asks for the
// record when it is made and again when its refresh message comes; a claim keeps the list's
// scroll offset when the new record reloads it. One claim is out at a time, until its answer
// or its report after a drop; a tap meanwhile sends nothing. The plain and the second-family
// variant differ only in their ids and the settings they read. Answers with a non-zero result
// are logged and change nothing. Main thread only.
class ActivityRewardTab : public cocos2d::Node,
                          public cocos2d::extension::TableViewDataSource,
                          public GTableViewDelegate {
public:
    // Message ids of a variant: record ask and answer, claim request and answer.
    struct Ids {
        int recordAsk, recordAnswer, claimRequest, claimAnswer;
    };

    ~ActivityRewardTab() override;

    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    void onCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell,
                       cocos2d::Touch* touch) override;
    void tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void scrollViewDidScroll(cocos2d::extension::ScrollView*) override {}
    using cocos2d::Node::init;
    virtual bool init(bool isDTD);

    void setListeners();
    void releaseListeners();
    void sendGetRewardRecord();
    // The henchman tabs' way to the treasure hunt: once function 19 is open, town 70 on the
    // city's node and 343 to show it; before, the notice of the level and quest that open it.
    static void openTreasureHunt();
    void sendReward(int id);
    void setDesc(const std::string& text);
    void setDate(const std::string& text);
    void cellButtonCallback(ActiveRewardCell* row, int id);

    void onGetRewardRecord(TEvent* event);
    void onRewarded(TEvent* event);
    void onEnterClicked(TEvent* event);
    void onRefresh(TEvent* event);

    bool isDTD() const { return m_isDTD; }
    const Ids& ids() const { return m_ids; }
    const std::vector<int>& getReceivedIds() const { return m_receivedIds; }
    const std::vector<int>& getAvailableIds() const { return m_availableIds; }
    ActiveRewardCell* getPendingRow() const { return m_pendingRow; }
    GTableView* getTable() const { return m_table.get(); }
    GUILayer* getView() const { return m_view.get(); }
    cocos2d::Node* node(const std::string& name) const;
    // The row of the cell showing entry position `index`, or null when it is not on show.
    ActiveRewardCell* shownRow(ssize_t index) const;
    // The recharge view (43 on its view 2), bound to the activity window when it has no target.
    static void openRechargeView();

protected:
    struct Head {
        std::string content;
        uint32_t startYear, startMonth, startDay, endYear, endMonth, endDay;
    };
    struct Row {
        uint32_t id = 0;
        std::string title;
        uint32_t dropid = 0;
        std::vector<ItemCount> extra;
    };
    enum class AfterClaim { AskRecord, TakeAsRecord };

    ActivityRewardTab() = default;
    // An autoreleased tab after init(isDTD); init always succeeds.
    template <class Tab>
    static Tab* make(bool isDTD) {
        auto* tab = new (std::nothrow) Tab();
        if (tab == nullptr) return nullptr;
        tab->init(isDTD);
        tab->autorelease();
        return tab;
    }
    virtual Ids idsFor(bool isDTD) const = 0;
    virtual Head head() const = 0;
    virtual size_t entryCount() const = 0;
    // The row shown at list position `position`.
    virtual Row rowAt(size_t position) const = 0;
    virtual uint32_t resultOf(const google::protobuf::MessageLite& answer) const = 0;
    // Takes the id lists of an answer with result 0.
    virtual void takeLists(const google::protobuf::MessageLite& answer) = 0;
    virtual void sendClaim(int requestId, int id) = 0;
    // Sends a claim through the tab's one lock.
    void sendLocked(int requestId, google::protobuf::MessageLite& claim) { m_claim.send(requestId, claim); }
    virtual AfterClaim afterClaim() const = 0;
    virtual int refreshMessage() const { return 0; }
    virtual void goTo() = 0;
    // After the lists of a record are taken (the bottom lines).
    virtual void afterRecord(const google::protobuf::MessageLite&) {}
    // The offset a claim's reload keeps: the table's own now, unless a tab keeps its own.
    virtual cocos2d::Vec2 keptOffset() const;

    // After the layout's nodes are looked up and the bottom lines hidden.
    virtual void arrangeNodes() {}
    // The text of "bottomTip", shown in place of "today".
    void setAmount(const std::string& text);
    // Whether function `uiId` is open; when it is not, the notice names the level and quest.
    static bool functionOpen(int uiId);

    std::vector<int> m_receivedIds, m_availableIds;
    cocos2d::Vec2 m_savedOffset;

private:
    std::vector<ItemCount> bundleItems(uint32_t dropid) const;

    bool m_isDTD = false;
    Ids m_ids{};
    cocos2d::Size m_rowSize;
    HeldRef<GUILayer> m_view;
    HeldRef<GTableView> m_table;
    ActiveRewardCell* m_pendingRow = nullptr;  // a row of the table's own cells
    RequestLock m_claim;
    bool m_listening = false;
    int m_refreshListened = 0;  // the destructor cannot ask the derived tab's refreshMessage()
    TEventHandle<ActivityRewardTab> m_recordHandle{this, &ActivityRewardTab::onGetRewardRecord};
    TEventHandle<ActivityRewardTab> m_rewardHandle{this, &ActivityRewardTab::onRewarded};
    TEventHandle<ActivityRewardTab> m_enterHandle{this, &ActivityRewardTab::onEnterClicked};
    TEventHandle<ActivityRewardTab> m_refreshHandle{this, &ActivityRewardTab::onRefresh};
};

// A vertical list filled from the top over the place and size of `place`, added to its parent;
// null with a log line naming `layout` when the place is missing.
GTableView* placeRewardTable(cocos2d::extension::TableViewDataSource* source, GTableViewDelegate* delegate,
                             cocos2d::Node* place, const char* layout);

// Whether a record answer lists its claimable ids itself (the progress records do not).
template <class R, class = void>
constexpr bool kListsClaimable = false;
template <class R>
constexpr bool kListsClaimable<R, std::void_t<decltype(std::declval<const R&>().avaliableid())>> = true;

// The reading side of a tab over its settings (`Config`), its record answers (`Record`) and its
// claim request (`Claim`, one field `id`).
template <class Config, class Record, class Claim>
class RewardTabOver : public ActivityRewardTab {
protected:
    // The stored settings of the variant, read anew at every use.
    virtual const Config& config() const = 0;
    Head head() const override {
        const Config& c = config();
        return {c.content(), c.startyear(), c.startmonth(), c.startday(), c.endyear(), c.endmonth(), c.endday()};
    }
    size_t entryCount() const override { return static_cast<size_t>(config().data_size()); }
    uint32_t resultOf(const google::protobuf::MessageLite& answer) const override {
        return static_cast<const Record&>(answer).result();
    }
    // A progress record names no claimable ids: an entry is claimable by its progress.
    void takeLists(const google::protobuf::MessageLite& answer) override {
        const Record& r = static_cast<const Record&>(answer);
        m_receivedIds.assign(r.receivedid().begin(), r.receivedid().end());
        if constexpr (kListsClaimable<Record>) {
            m_availableIds.assign(r.avaliableid().begin(), r.avaliableid().end());
        } else {
            m_availableIds.clear();
            for (const auto& e : config().data())
                if (fragmentRowState(e, r) == RewardRowState::Claimable) m_availableIds.push_back(static_cast<int>(e.id()));
        }
    }
    // A row of entry `e` titled `title`: its claim id, bundle and further items.
    template <class Entry>
    static Row rowOf(const Entry& e, std::string title) {
        return {e.id(), std::move(title), e.dropid(), rowExtraItems(e)};
    }
    void sendClaim(int requestId, int id) override {
        Claim claim;
        claim.set_id(static_cast<uint32_t>(id));
        sendLocked(requestId, claim);
    }
};

}  // namespace fightNS
