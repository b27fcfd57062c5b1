#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class Slot;
struct GangStoreItem;
class GangStorageUIModel;

// Town screen 211, the guild storage: the stored items ten a page with their demands and time
// left; a member asks for an item, the president hands it out (212) or lets the server share
// everything once. The list itself is the data hub's; the screen only draws it.
class GangStorageUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 211;
    static constexpr int kRows = 10;
    static constexpr float kRowHeight = 115.0f;
    static constexpr float kBarWidth = 245.0f;

    struct uiItem {
        Slot* slot = nullptr;  // held by the screen
        cocos2d::Node* node = nullptr;
        cocos2d::Label* name = nullptr;
        cocos2d::Label* demands = nullptr;
        cocos2d::Label* time = nullptr;
        cocos2d::Node* light = nullptr;
        cocos2d::Node* demand = nullptr;
        cocos2d::Node* distribute = nullptr;
        cocos2d::Node* demanded = nullptr;
        cocos2d::Node* bar = nullptr;
        cocos2d::Node* backing = nullptr;
    };

    GangStorageUIMediator();
    ~GangStorageUIMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    void upDataUI();
    void upDataTheTimeUi(int row, unsigned expireTime, unsigned startTime);
    void creatTip(int row, cocos2d::Vec2 point);
    bool isInTheBtn(cocos2d::Vec2 point) const;
    void setVisible(bool visible);

    // The stored item of row `row` of the current page, or null.
    const GangStoreItem* itemAt(int row) const;
    int page() const { return m_page; }
    void setPage(int page) { m_page = page; }
    // Pages past the last: count / 10 (ten items make a second, empty page).
    int lastPage() const;
    bool isPresident() const { return m_president; }

    const uiItem& row(int i) const { return m_rows[static_cast<size_t>(i)]; }
    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::extension::ScrollView* getScrollView() const { return m_scroll; }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_pageLabel = nullptr;
    std::array<uiItem, kRows> m_rows{};
    int m_page = 0;
    std::string m_presidentName;  // of the guild when the view was built
    HeldRef<cocos2d::Node> m_tipParent;
    cocos2d::Label* m_chances = nullptr;
    cocos2d::Node* m_presidentButtons = nullptr;
    bool m_president = false;
};

class GangStorageUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onTipInfoClick(TEvent* event);
    void onDistribute(TEvent* event);
    void onCloseClick(TEvent* = nullptr);
    void onLeftClick(TEvent* = nullptr);
    void onRightClick(TEvent* = nullptr);
    void onFenpeiclick(TEvent* = nullptr);

private:
    GangStorageUIMediator* screen() const { return static_cast<GangStorageUIMediator*>(m_mediator); }
    GangStorageUIModel* model() const;
    bool m_closePressed = false;
    ViewEvents<GangStorageUIController> m_events;
};

class GangStorageUIModel : public CModle {
public:
    GangStorageUIModel();
    ~GangStorageUIModel() override;
    void inited() override;

    void requestStorageList();
    void requestNeedItem(int pos);
    void requestOneTimeAllocation();
    void onAnswerStorageList(TEvent* event);
    void onAnswerNeedItem(TEvent* event);
    void onAnswerOneTimeAllocation(TEvent* event);

private:
    GangStorageUIMediator* screen() const { return static_cast<GangStorageUIMediator*>(m_mediator); }
    RequestLock m_demandOut, m_shareOut;  // a demand or the allocation goes once until its answer
    std::vector<std::pair<int, std::unique_ptr<TEventHandle<GangStorageUIModel>>>> m_answers;
};

}  // namespace fightNS
