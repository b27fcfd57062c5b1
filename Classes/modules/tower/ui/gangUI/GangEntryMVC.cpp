/*
 * Puts up a guild entry screen with three tabs and keeps one tab showing at a time. The mediator
 * finds the layout's nodes and does the switching, the controller turns clicks and the close touch
 * into calls on it, and the model does the same for two local messages. Whichever side asks, a tab
 * change runs through switchToLayer, which builds a tab's layer on first use and refreshes it on
 * later ones. The from-main-UI flag is cleared while the screen loads, so it has to be set after
 * inited and before the list tab is shown.
 */
#include "modules/tower/ui/gangUI/GangEntryMVC.h"

#include <string>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/MenuItem.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/GangCreateLayer.h"
#include "modules/tower/ui/gangUI/GangListLayer.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangSearchLayer.h"

namespace fightNS {
namespace {

constexpr int kMsgShowList = 1500, kMsgCreated = 1507;
constexpr int kSoundButton = 22;

struct TabNames {
    const char* tab;
    const char* off;
    const char* on;
    const char* holder;
};
// Rows follow the values of GangLayerTypeEnum, as kTabTags does, so one index picks the tab
// button, its captions, its holder and its layer's tag. Reordering one array without the other
// would attach a layer under the wrong tag.
constexpr TabNames kTabNames[3] = {{"listTab", "list_g", "list_h", "list_node"},
                                   {"createTab", "creat_g", "creat_h", "creat_node"},
                                   {"searchTab", "find_g", "find_h", "find_node"}};
constexpr int kTabTags[3] = {GangEntryMediator::kListTag, GangEntryMediator::kCreateTag, GangEntryMediator::kSearchTag};

}  // namespace

// ---------------------------------------------------------------- mediator

GangEntryMediator::GangEntryMediator() : LayoutMediator(Leave::Purge) {}

void GangEntryMediator::initContorler() { m_controller = new GangEntryControllor(); }

void GangEntryMediator::inited() {
    loadLayout("ui/Guild/GuildInterface.ccbi", "ChatMVC");
    m_close = node("close");
    for (int i = 0; i < 3; ++i) {
        // A node that is absent or is not a MenuItem leaves null here, and switchToLayer skips the
        // button of such a tab.
        m_tabs[i] = dynamic_cast<cocos2d::MenuItem*>(node(kTabNames[i].tab));
        m_captionsOff[i] = node(kTabNames[i].off);
        m_captionsOn[i] = node(kTabNames[i].on);
        m_holders[i] = node(kTabNames[i].holder);
    }
    m_fromMainUI = false;
}

bool GangEntryMediator::isVisiable() {
    if (m_view == nullptr) return false;
    // A view can be visible itself while a hidden ancestor keeps it off the screen, so the whole
    // parent chain has to be visible.
    for (cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void GangEntryMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

// Gives null for an enum value out of range, for a layout without the holder and for a tab whose
// layer was not made yet, so callers must test the result.
cocos2d::Node* GangEntryMediator::getTabLayer(GangLayerTypeEnum tab) const {
    const int i = static_cast<int>(tab);
    if (i < 0 || i > 2 || m_holders[i] == nullptr) return nullptr;
    return m_holders[i]->getChildByTag(kTabTags[i]);
}

void GangEntryMediator::switchToLayer(GangLayerTypeEnum tab) {
    const int chosen = static_cast<int>(tab);
    if (chosen < 0 || chosen > 2) return;
    // All three tabs are set on each call, so the previous tab need not be remembered and choosing
    // the current one again is harmless. For kGangCreateTab (1), entry 1 gets its button selected
    // and its holder shown, while entries 0 and 2 are unselected and hidden.
    for (int i = 0; i < 3; ++i) {
        const bool on = i == chosen;
        if (m_tabs[i] != nullptr) {
            if (on)
                m_tabs[i]->selected();
            else
                m_tabs[i]->unselected();
        }
        setShown(m_captionsOn[i], on);
        setShown(m_captionsOff[i], !on);
        setShown(m_holders[i], on);
    }
    cocos2d::Node* holder = m_holders[chosen];
    if (holder == nullptr) return;  // a layout without the holder shows no tab
    // The tag under the holder is the only record of a layer already made; no member points to it,
    // so nothing is left dangling when the holder goes.
    cocos2d::Node* layer = holder->getChildByTag(kTabTags[chosen]);
    if (layer == nullptr) {
        switch (tab) {
            case kGangListTab: layer = GangListLayer::create(); break;
            case kGangCreateTab: layer = GangCreateLayer::create(); break;
            case kGangSearchTab: layer = GangSearchLayer::create(); break;
        }
        if (layer == nullptr) return;
        // The holder keeps the layer alive from here on. The tag also fixes the layer's type,
        // which the static casts below rely on.
        holder->addChild(layer, 0, kTabTags[chosen]);
    }
    switch (tab) {
        case kGangListTab: {
            auto* list = static_cast<GangListLayer*>(layer);
            // Passed on at each switch and not just at creation, because the layer is kept and the
            // flag may have changed since it was made.
            list->setFromMainUI(m_fromMainUI);
            list->reset();
            list->sendGetGangList();
            break;
        }
        case kGangCreateTab: static_cast<GangCreateLayer*>(layer)->reset(); break;
        case kGangSearchTab: static_cast<GangSearchLayer*>(layer)->reset(); break;
    }
}

// ---------------------------------------------------------------- controller

void GangEntryControllor::initModle() { m_modle = new GangEntryModel(); }

void GangEntryControllor::inited() {
    m_events.bindModal(screen()->getView(), this, &GangEntryControllor::onTouchBegan,
                       &GangEntryControllor::onTouchEnded,
                       {{"onListClick", &GangEntryControllor::onListClick},
                        {"onCreatClick", &GangEntryControllor::onCreatClick},
                        {"onFindClick", &GangEntryControllor::onFindClick}});
}

void GangEntryControllor::onTouchBegan(TEvent* event) { m_close.began(screen()->getCloseButton(), event); }

void GangEntryControllor::onTouchEnded(TEvent* event) {
    if (!m_close.ended(screen()->getCloseButton(), event)) return;
    // Hiding leaves the tab layers in place, so a later switchToLayer finds them by tag and resets
    // them instead of building new ones.
    screen()->setVisible(false);
    GangManager::getInstance()->setLayerParent(nullptr);
}

void GangEntryControllor::onListClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    screen()->switchToLayer(kGangListTab);
}

void GangEntryControllor::onCreatClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    screen()->switchToLayer(kGangCreateTab);
}

void GangEntryControllor::onFindClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    screen()->switchToLayer(kGangSearchTab);
}

// ---------------------------------------------------------------- model

GangEntryModel::GangEntryModel() {
    TMessage::getInstance()->listenMsg(kMsgShowList, m_showList);
    TMessage::getInstance()->listenMsg(kMsgCreated, m_created);
}

// The handles are members of this model, so both must leave the message centre before they are
// destroyed; each removal mirrors a registration in the constructor.
GangEntryModel::~GangEntryModel() {
    TMessage::getInstance()->removeMsg(kMsgShowList, m_showList);
    TMessage::getInstance()->removeMsg(kMsgCreated, m_created);
}

void GangEntryModel::onShowList(TEvent*) {
    if (auto* screen = static_cast<GangEntryMediator*>(m_mediator)) screen->switchToLayer(kGangListTab);
}

void GangEntryModel::onCreated(TEvent*) {
    // The creation tab says so first: releasing the screen takes the tab with it.
    if (auto* screen = static_cast<GangEntryMediator*>(m_mediator))
        if (auto* create = static_cast<GangCreateLayer*>(screen->getTabLayer(kGangCreateTab))) create->onCreated();
    // Releasing the screen deletes this model: nothing of it is touched afterwards.
    TowerMediatorManager::getInstance()->releaseMediator(GangEntryMediator::kScreen);
    GangManager::getInstance()->sendGetCurrentGangInfo();
}

}  // namespace fightNS
