#pragma once

#include "comm/TEventHandle.h"
#include "inc/LayoutMediator.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class MenuItem;
class Node;
}  // namespace cocos2d

namespace fightNS {

// The tabs of the entry screen.
enum GangLayerTypeEnum { kGangListTab = 0, kGangCreateTab = 1, kGangSearchTab = 2 };

// Town screen 101, what a player without a guild sees of the guild: three tabs (the guild list,
// creation and the search by id), each a layer made the first time it is shown and kept, hidden
// with its holder, until the screen goes. The close button only hides the screen; it is released
// once a guild is created or joined. From the guild's main screen it opens with `fromMainUI`
// set, so the list lets only a system guild's member apply elsewhere.
class GangEntryMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 101;
    static constexpr int kListTag = 50, kCreateTag = 51, kSearchTag = 52;

    GangEntryMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // The layer's visibility and its touches.
    void setVisible(bool visible);
    void setFromMainUI(bool fromMainUI) { m_fromMainUI = fromMainUI; }
    bool isFromMainUI() const { return m_fromMainUI; }
    // Shows one tab, making its layer when absent, and resets it (the list also asks for a
    // fresh guild list on page 1).
    void switchToLayer(GangLayerTypeEnum tab);

    cocos2d::Node* getCloseButton() const { return m_close; }
    // The tab layer under its holder; null before it was first shown.
    cocos2d::Node* getTabLayer(GangLayerTypeEnum tab) const;

private:
    cocos2d::Node* m_close = nullptr;
    cocos2d::MenuItem* m_tabs[3] = {};
    cocos2d::Node* m_captionsOff[3] = {};  // the "_g" captions
    cocos2d::Node* m_captionsOn[3] = {};   // the "_h" captions
    cocos2d::Node* m_holders[3] = {};
    bool m_fromMainUI = false;
};

// The entry screen's input: the three tab selectors and the close button, which closes only when
// a touch that began on it ends on it.
class GangEntryControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onListClick(TEvent* event);
    void onCreatClick(TEvent* event);
    void onFindClick(TEvent* event);

private:
    GangEntryMediator* screen() const { return static_cast<GangEntryMediator*>(m_mediator); }

    GangCloseArea m_close;
    ViewEvents<GangEntryControllor> m_events;
};

// The entry screen's local messages: 1500 shows the list tab; 1507 (a guild was created)
// releases the screen and asks for the current guild, whose answer opens the guild's main screen.
class GangEntryModel : public CModle {
public:
    GangEntryModel();
    ~GangEntryModel() override;

private:
    void onShowList(TEvent* event);
    void onCreated(TEvent* event);

    TEventHandle<GangEntryModel> m_showList{this, &GangEntryModel::onShowList};
    TEventHandle<GangEntryModel> m_created{this, &GangEntryModel::onCreated};
};

}  // namespace fightNS
