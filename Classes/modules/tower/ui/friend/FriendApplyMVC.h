#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/friend/FriendMVC.h"

class GUILayer;
class TEvent;

namespace cocos2d {
namespace ui {
class EditBox;
}
}  // namespace cocos2d

namespace fightNS {

class Slot;
struct FrendData;
struct GuiPareStruct;

// What the friend screens over the list share: ten rows of players (status, name, capacity,
// level, job badge) in a scroll view, the job-badge slots' touches and the close box, and, for
// the two application tabs, the search box. Each screen draws its own list of the store.
class FriendRowsMediator : public LayoutMediator {
public:
    static constexpr int kRows = 10;

    ~FriendRowsMediator() override;

    // The players shown, from the store.
    virtual const std::vector<FrendData>& players() const = 0;
    // The close box's action; releases this screen.
    virtual void closeByBox() = 0;
    void upDateFriendListUI();

    // The friend list under this screen, made when absent (then it has no view and no cap).
    FriendMediator* friendList() const;
    const FriendItemUi& rowAt(int i) const { return m_rows[static_cast<size_t>(i)]; }
    Slot* slotAt(int i) const { return m_slots[static_cast<size_t>(i)]; }

    cocos2d::Vec2 touchBegin;
    bool touchMoved = false;
    // A touch beginning on the rows: the badge slots hear the press. A move past a tap's reach
    // makes the touch a drag.
    void pressRows(TEvent* event);
    void dragRows(TEvent* event);

protected:
    explicit FriendRowsMediator(Leave leave) : LayoutMediator(leave) {}
    // Loads the layout and finds the rows; slot type 0 leaves the badges without a tap action.
    void buildView(const char* layout, const char* owner, int slotType);
    void show(const std::string& name, bool visible) const;
    // Before the view's rows go; the base's destructor comes too late for that.
    void releaseSlots();

    std::array<FriendItemUi, kRows> m_rows{};
    std::array<Slot*, kRows> m_slots{};
};

// The two application tabs' search: the box over "editSp" and the player view of the answer.
class FriendSearchMediator : public FriendRowsMediator, public cocos2d::ui::EditBoxDelegate {
public:
    void initEditBox(cocos2d::Size size, cocos2d::Vec2 position);
    void editBoxReturn(cocos2d::ui::EditBox* box) override;
    cocos2d::ui::EditBox* getEditBox() const { return m_box.get(); }
    // Refused with a notice for one's own name and for an empty one, else sends 295; true then.
    bool search();
    void onAnswerSearch(TEvent* event);

protected:
    explicit FriendSearchMediator(Leave leave) : FriendRowsMediator(leave) {}
    void buildSearch(float narrowBy);

    HeldRef<cocos2d::ui::EditBox> m_box;
};

// Town screen 131, the add-friend tab: the applications other players sent, agreed to or
// refused one by one or all at once, with the tutorial hook of guide kind 96.
class AddFriendMediator : public FriendSearchMediator {
public:
    static constexpr unsigned kTownScreen = 131;

    AddFriendMediator() : FriendSearchMediator(Leave::PurgeEffect) {}
    ~AddFriendMediator() override;
    void inited() override;
    void initContorler() override;
    const std::vector<FrendData>& players() const override;
    void closeByBox() override;

    bool guideNearFriendBtn(GuiPareStruct* pare);
    cocos2d::Rect getNearFriendBtnPosition() const;
};

// Town screen 130, the sent-applications tab: the applications still open, for display; a
// touch on a row's badge opens that player's view.
class ApplyFriendListMediator : public FriendSearchMediator {
public:
    static constexpr unsigned kTownScreen = 130;

    ApplyFriendListMediator() : FriendSearchMediator(Leave::Purge) {}
    ~ApplyFriendListMediator() override;
    void inited() override;
    void initContorler() override;
    const std::vector<FrendData>& players() const override;
    void closeByBox() override;
    void creatGiftTip(int row);
};

// The input both tabs share: the touches, the close box and the search, near and tab buttons.
class FriendTabController : public CControler {
public:
    ~FriendTabController() override;
    void inited() override;

    virtual void onCloseClick(TEvent*) = 0;
    virtual void onNearClick(TEvent*) = 0;
    virtual void onApplyClick(TEvent*) = 0;
    virtual void onSearchClick(TEvent*);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);

    FriendSearchMediator* tab() const { return static_cast<FriendSearchMediator*>(m_mediator); }

private:
    void onClose(TEvent* e) { onCloseClick(e); }
    void onNear(TEvent* e) { onNearClick(e); }
    void onApply(TEvent* e) { onApplyClick(e); }
    void onSearch(TEvent* e) { onSearchClick(e); }

    TEventHandle<FriendTabController> m_close{this, &FriendTabController::onClose};
    TEventHandle<FriendTabController> m_near{this, &FriendTabController::onNear};
    TEventHandle<FriendTabController> m_apply{this, &FriendTabController::onApply};
    TEventHandle<FriendTabController> m_search{this, &FriendTabController::onSearch};
    FriendTouches<FriendTabController> m_touches{this};
};

class AddFriendController : public FriendTabController {
public:
    void initModle() override;
    void inited() override;

    void onCloseClick(TEvent*) override;
    void onNearClick(TEvent*) override;
    void onApplyClick(TEvent*) override;
    void onSearchClick(TEvent*) override;
    void onAgreeClick(TEvent* event);
    void onRerfuseClick(TEvent* event);
    void onAllAgreeClick(TEvent*);
    void onAllRerFuerClick(TEvent*);

private:
    TEventHandle<AddFriendController> m_agree{this, &AddFriendController::onAgreeClick};
    TEventHandle<AddFriendController> m_refuse{this, &AddFriendController::onRerfuseClick};
    TEventHandle<AddFriendController> m_agreeAll{this, &AddFriendController::onAllAgreeClick};
    TEventHandle<AddFriendController> m_refuseAll{this, &AddFriendController::onAllRerFuerClick};
};

class ApplyFriendListController : public FriendTabController {
public:
    void initModle() override;

    void onCloseClick(TEvent*) override;
    void onNearClick(TEvent*) override;
    void onApplyClick(TEvent*) override;
};

// The add-friend tab's requests and answers.
class AddFriendModel : public CModle {
public:
    ~AddFriendModel() override;
    void inited() override;

    void requestAddFriendList();
    void onAnswerSearch(TEvent* event);
    void onAnswerAddFriendList(TEvent* event);
    void onAgreeCallBack(TEvent* event);
    void onRefusedCallBacck(TEvent* event);
    void onDelFriendCallBack(TEvent* event);

private:
    AddFriendMediator* tab() const { return static_cast<AddFriendMediator*>(m_mediator); }

    bool m_listening = false;
    TEventHandle<AddFriendModel> m_search{this, &AddFriendModel::onAnswerSearch};
    TEventHandle<AddFriendModel> m_list{this, &AddFriendModel::onAnswerAddFriendList};
    TEventHandle<AddFriendModel> m_agreed{this, &AddFriendModel::onAgreeCallBack};
    TEventHandle<AddFriendModel> m_refused{this, &AddFriendModel::onRefusedCallBacck};
    TEventHandle<AddFriendModel> m_deleted{this, &AddFriendModel::onDelFriendCallBack};
};

// The sent-applications tab's requests and answers.
class ApplyFriendListModel : public CModle {
public:
    ~ApplyFriendListModel() override;
    void inited() override;

    void requestHaveApplyFriendList();
    void onAnswerList(TEvent* event);
    void onAnswerSearch(TEvent* event);

private:
    ApplyFriendListMediator* tab() const { return static_cast<ApplyFriendListMediator*>(m_mediator); }

    bool m_listening = false;
    TEventHandle<ApplyFriendListModel> m_list{this, &ApplyFriendListModel::onAnswerList};
    TEventHandle<ApplyFriendListModel> m_search{this, &ApplyFriendListModel::onAnswerSearch};
};

}  // namespace fightNS
