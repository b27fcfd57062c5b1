#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/HeldRef.h"
#include "modules/common/ViewEvents.h"

class CMediator;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// The label the layout names so, or null.
cocos2d::Label* labelNamed(GUILayer* view, const char* name);
// A full screen: visibility and touches together, no effect.
void setScreenShown(GUILayer* view, bool shown);
// A popup: touches, and the open or the close effect.
void setPopupShown(GUILayer* view, bool shown);
// A popup its hiding releases: touches on and the open effect, or touches off and town screen
// `screen` released (its destructor runs the purge effect). Nothing without a view.
void showOrReleasePopup(GUILayer* view, bool shown, unsigned screen);
// True when the node and every ancestor are visible.
bool shownWithAncestors(const cocos2d::Node* node);
void setLabelText(cocos2d::Label* label, const std::string& text);
// The purse as "1,234,567".
void setCommaLabel(cocos2d::Label* label, int value);
// The node of main-city screen 0, the usual parent of the guild's full screens; null without it.
cocos2d::Node* cityTarget();
// Gives `screen` the target when it has none.
void targetIfNone(CMediator* screen, cocos2d::Node* target);
// The guild screens' recharge: the town's VIP screen (43) on its recharge view. Diamonds to
// gold is openGoldExchange (modules/common/GoldRechargeMediator.h).
void openRecharge(cocos2d::Node* target);
// The player view (97) above everything (z 25), loading player `id` (355).
void openPlayerView(uint64_t id);
// A sprite frame by name, when the cache has one.
void setFrameIfAny(cocos2d::Node* sprite, const std::string& frameName);
// The dialog (42) with the two-button layout and `text` in "desc", on the running scene when it
// has no target; its two selectors go to the given handles.
template <class T>
void openGangConfirm(int text, TEventHandle<T>* certain, TEventHandle<T>* cancel);
// The same with a text of the caller's, on `target` when the dialog has none (the running
// scene when that is null too).
template <class T>
void openGangConfirmText(const std::string& desc, cocos2d::Node* target, TEventHandle<T>* certain, TEventHandle<T>* cancel);

}  // namespace fightNS

#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "engine/Director.h"

namespace fightNS {

template <class T>
void openGangConfirmText(const std::string& desc, cocos2d::Node* target, TEventHandle<T>* certain, TEventHandle<T>* cancel) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(42, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) {
        if (target != nullptr) dialog->registerTarget(target);
        else dialog->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    }
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", desc.c_str(), nullptr, nullptr, "onCertainClick", certain,
                     "onCancelClick", cancel);
}

template <class T>
void openGangConfirm(int text, TEventHandle<T>* certain, TEventHandle<T>* cancel) {
    openGangConfirmText(tableText(text), nullptr, certain, cancel);
}

}  // namespace fightNS

namespace cocos2d {
namespace extension {
class ScrollView;
class ControlButton;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace extension
}  // namespace cocos2d

namespace fightNS {

// A grey copy of the button's background as its disabled background.
void makeButtonGray(cocos2d::extension::ControlButton* button);

// A close area: pressed by a touch that begins on it (scaled 1.1), it closes when that touch
// ends on it too (scaled back either way; the close sound plays).
class GangCloseArea {
public:
    // True when the touch pressed it.
    bool began(cocos2d::Node* close, TEvent* event);
    // True when the screen is to close.
    bool ended(cocos2d::Node* close, TEvent* event);

private:
    bool m_pressed = false;
};

// A popup's panel: a touch that begins and ends outside it closes the popup.
class GangOutsideTap {
public:
    void began(cocos2d::Node* panel, TEvent* event);
    // True when the touch began and ended outside.
    bool ended(cocos2d::Node* panel, TEvent* event);

private:
    bool m_beganOutside = false;
};

// The confirmation (dialog 42) a controller opened: still open when the controller goes, it is
// released, so it never calls a freed controller.
class GangConfirm {
public:
    ~GangConfirm();
    template <class T>
    void open(int text, TEventHandle<T>* certain, TEventHandle<T>* cancel) {
        m_open = true;
        openGangConfirm(text, certain, cancel);
    }
    template <class T>
    void open(const std::string& desc, cocos2d::Node* target, TEventHandle<T>* certain, TEventHandle<T>* cancel) {
        m_open = true;
        openGangConfirmText(desc, target, certain, cancel);
    }
    // Releases the dialog.
    void close();

private:
    bool m_open = false;
};

// A table over the layout's placeholder scroll view "sv" (its size and place; "sv" goes):
// vertical, filled from the top. Null without "sv".
cocos2d::extension::TableView* gangTableOver(GUILayer* view, cocos2d::extension::TableViewDataSource* source,
                                             cocos2d::extension::TableViewDelegate* delegate);
// Reloads the table and shows its first rows.
void gangReloadFromTop(cocos2d::extension::TableView* table);
// A paged list's container over the scroll view: `rows` rows of `rowHeight` under the node
// `title` (the rows hang from it), the container no smaller than the view, its top in view.
void layoutPagedRows(cocos2d::extension::ScrollView* view, cocos2d::Node* title, int rows, float rowHeight);
// The page to show once a list of `count` entries came: the same, or the last page with rows
// when the new list is too short for it.
int pageForList(int page, int count, int perPage);
// A bar drawn `width` points long from its anchor, its height kept (scaled from its layout width).
void setBarWidth(cocos2d::Node* bar, float width);
// The player's gold and diamonds into the two labels.
void setPurseLabels(cocos2d::Label* gold, cocos2d::Label* diamonds);

// The controller of a popup over the main screen's "middle" that asks for a confirmation: its
// screen, the tap outside the popup, the confirmation (its cancel only closes it) and the
// listeners on its view. `Derived` is the controller, `Screen` its mediator.
template <class Derived, class Screen>
class GangPopupControllor : public CControler {
protected:
    Screen* screen() const { return static_cast<Screen*>(m_mediator); }
    void onDialogCancel(TEvent*) { m_confirm.close(); }
    // The confirmation's cancel. Bound to the controller here, once it is whole: while this
    // base is built, the object is not yet a `Derived`.
    TEventHandle<Derived>* dialogCancel() {
        m_dialogCancel.target = static_cast<Derived*>(this);
        return &m_dialogCancel;
    }

    GangOutsideTap m_outside;
    GangConfirm m_confirm;
    ViewEvents<Derived> m_events;

private:
    TEventHandle<Derived> m_dialogCancel{nullptr, &GangPopupControllor::onDialogCancel};
};

}  // namespace fightNS
