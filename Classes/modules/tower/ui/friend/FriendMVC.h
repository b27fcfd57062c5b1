#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "comm/TEventDispathcher.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Label;
}  // namespace cocos2d

namespace fightNS {

class FriendController;
class FriendModel;
class Slot;
struct FrendData;
struct GuiPareStruct;

// The nodes of one row of the friend screens; the suggestion and application rows leave the VIP
// pair null.
struct FriendItemUi {
    cocos2d::Node* root = nullptr;
    cocos2d::Label* status = nullptr;
    cocos2d::Label* name = nullptr;
    cocos2d::Label* fightingCapacity = nullptr;
    cocos2d::Label* level = nullptr;
    cocos2d::Label* vipNumber = nullptr;
    cocos2d::Node* vipSign = nullptr;
};

// The status text and colour of a friend last online at `state` (0: online) when the server
// clock reads `now`. A last-online time in the future or less than a minute ago reads "0
// minutes".
struct FriendStatus {
    int textId;
    int value;  // -1: the text is shown as it is
    bool online;
};
FriendStatus friendStatusOf(uint32_t state, uint64_t now);
// The row's status label: the text (a table text, formatted with `value` unless -1) and the
// online green or the offline grey.
void drawFriendStatus(cocos2d::Label* label, const FriendStatus& status);

// A button's box in world space: its content size centred on its world position; empty for a
// missing button or one without a parent.
cocos2d::Rect friendButtonRect(const cocos2d::Node* button);

// The touch listeners of a friend screen's controller (its onTouchDown, onTouchMove and
// onTouchEnd): on with touches enabled when the controller is set up, off with touches disabled
// when it goes.
template <class T>
class FriendTouches {
public:
    explicit FriendTouches(T* owner) : m_down(owner, &T::onTouchDown), m_move(owner, &T::onTouchMove), m_up(owner, &T::onTouchEnd) {}
    void listen(GUILayer* view) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        view->getDispatcher()->addEventListener(kGUITouchBegan, m_down);
        view->getDispatcher()->addEventListener(kGUITouchMoved, m_move);
        view->getDispatcher()->addEventListener(kGUITouchEnded, m_up);
    }
    // Nothing without a view.
    void stop(GUILayer* view) {
        if (view == nullptr) return;
        view->setTouchEnabled(false);
        view->getDispatcher()->removeEventListener(kGUITouchBegan, m_down);
        view->getDispatcher()->removeEventListener(kGUITouchMoved, m_move);
        view->getDispatcher()->removeEventListener(kGUITouchEnded, m_up);
    }

private:
    TEventHandle<T> m_down, m_move, m_up;
};

// Whether a touch that began at `from` has moved too far to be a tap (over 10 points in x or y).
bool beyondTap(cocos2d::Vec2 from, cocos2d::Vec2 to);
// The row index a row button carries as its tag; -1 without a sender.
int friendButtonTag(TEvent* event);
// Notices of the friend screens and the "%s %d: return %d" line of a refused answer.
void friendNotice(int textId);
void logFriendResult(const char* handler, int line, uint32_t result);
// One friend-operator request carrying `ids`, or a request without fields.
void sendFriendIds(int id, const std::vector<uint64_t>& ids);
void sendFriendCommon(int id);

// The friend cap of the own VIP level: the open friend list's, else the VIP row's (0 without it).
int currentFriendCap();
int vipFriendCap();

// The player view opened from a friend screen on `id`: bound to `target` when unbound, z 25,
// the add button when `showAdd`, else the delete button, then 355.
void openPlayerViewFrom(void* target, uint64_t id, bool showAdd);

// Formula row 15: stamina per gift, the daily give and receive limits, the two card multipliers.
struct FriendGiftRules {
    float perGift = 0;
    int giveLimit = 0;
    int receiveLimit = 0;
    float monthMultiplier = 1;
    float lifetimeMultiplier = 1;
};
FriendGiftRules friendGiftRules();

// Town screen 129, the friend list: ten friends a page with their status, level, capacity, job
// badge and VIP level, the stamina gifts given and taken one by one or all at once, the private
// chat, the player view of a tapped row, the red points of the feature and the add-friend
// button. The friends live in the data hub's store, which hears the answers first.
class FriendMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 129;
    static constexpr int kRows = 10;

    FriendMediator();
    ~FriendMediator() override;
    void inited() override;
    void initContorler() override;
    // The main city calls it after opening; the view shows itself.
    void setVisible(bool) {}

    void upDateFriendListUI();
    void updateThePhyLabel();
    void checkIsShowRed();
    // Opens the player view on the friend of that row of the page; the point is not used.
    void creatGiftTip(int row, cocos2d::Vec2 point);
    bool isInTheScrollRect(cocos2d::Vec2 point) const;

    // Tutorial hooks: kind 95 frames the add-friend button; the add-friend screen puts its own
    // overlay up through openShielDingLaryer.
    bool guideAddFriendBtn(GuiPareStruct* pare);
    cocos2d::Rect getAddFriendBtnPosition() const;
    void openShielDingLaryer(GuiPareStruct* pare, cocos2d::Rect rect);
    void clearGuideLayerrAndSendMsg();
    void onStopCurNewbie(TEvent*);

    int getFriendCap() const { return m_friendCap; }
    // The store's entry of that row of the page, or null.
    const FrendData* friendAt(int row) const;
    FriendModel* model() const;
    const FriendItemUi& rowAt(int i) const { return m_rows[static_cast<size_t>(i)]; }
    Slot* slotAt(int i) const { return m_slots[static_cast<size_t>(i)]; }
    const GuideOverlays& overlays() const { return m_guide; }

    cocos2d::Vec2 touchBegin;
    bool touchMoved = false;

private:
    void show(const std::string& name, bool visible) const;
    void drawRow(int i, const FrendData& f, int receiveLimit);
    void sizeContent(int rows);

    std::array<FriendItemUi, kRows> m_rows{};
    std::array<Slot*, kRows> m_slots{};
    int m_friendCap = 0;
    bool m_listening = false;
    GuideOverlays m_guide;
    TEventHandle<FriendMediator> m_stopNewbie{this, &FriendMediator::onStopCurNewbie};
};

// The friend list's input: paging, the gifts, the chat and add buttons, and the taps.
class FriendController : public CControler {
public:
    ~FriendController() override;
    void initModle() override;
    void inited() override;

    void onAddFriend(TEvent*);
    void onLeftClick(TEvent*);
    void onRightClick(TEvent*);
    void onOneTimeGetPhy(TEvent*);
    void onOnewTimeGivePhy(TEvent*);
    void onChatClick(TEvent* event);
    void onReciveClick(TEvent* event);
    void onGivePhy(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick();

    FriendMediator* getMediator() const { return static_cast<FriendMediator*>(m_mediator); }
    FriendModel* getModel() const;

private:
    TEventHandle<FriendController> m_add{this, &FriendController::onAddFriend};
    TEventHandle<FriendController> m_left{this, &FriendController::onLeftClick};
    TEventHandle<FriendController> m_right{this, &FriendController::onRightClick};
    TEventHandle<FriendController> m_takeAll{this, &FriendController::onOneTimeGetPhy};
    TEventHandle<FriendController> m_giveAll{this, &FriendController::onOnewTimeGivePhy};
    TEventHandle<FriendController> m_chat{this, &FriendController::onChatClick};
    TEventHandle<FriendController> m_take{this, &FriendController::onReciveClick};
    TEventHandle<FriendController> m_give{this, &FriendController::onGivePhy};
    FriendTouches<FriendController> m_touches{this};
};

// The friend list's requests and answers and the page shown.
class FriendModel : public CModle {
public:
    ~FriendModel() override;
    void inited() override;

    void requestFriendList();
    void requestCurrentVIP();

    void onFriendListBack(TEvent* event);
    void onDelFriend(TEvent* event);
    void onRecivePhyBack(TEvent* event);
    void onGivePhyBack(TEvent* event);
    void onApplyFriendBack(TEvent* event);
    void onCurrentVIPBack(TEvent* event);

    int getCurPage() const { return m_curPage; }
    void setCurPage(int page) { m_curPage = page; }
    bool hasYueka() const { return m_monthCard; }
    bool hasZhongshengka() const { return m_lifetimeCard; }

private:
    FriendMediator* screen() const { return static_cast<FriendMediator*>(m_mediator); }

    int m_curPage = 0;
    bool m_monthCard = false;
    bool m_lifetimeCard = false;
    bool m_listening = false;
    TEventHandle<FriendModel> m_list{this, &FriendModel::onFriendListBack};
    TEventHandle<FriendModel> m_deleted{this, &FriendModel::onDelFriend};
    TEventHandle<FriendModel> m_taken{this, &FriendModel::onRecivePhyBack};
    TEventHandle<FriendModel> m_given{this, &FriendModel::onGivePhyBack};
    TEventHandle<FriendModel> m_applications{this, &FriendModel::onApplyFriendBack};
    TEventHandle<FriendModel> m_cards{this, &FriendModel::onCurrentVIPBack};
};

}  // namespace fightNS
