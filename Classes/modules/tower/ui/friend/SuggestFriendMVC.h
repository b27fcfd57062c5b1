#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/tower/ui/friend/FriendApplyMVC.h"

namespace cocos2d {
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// Town screen 132, the suggested friends: up to ten players the server proposes, applied to
// one by one or all at once; a row applied to is marked at once and stays marked for this
// opening. The tab under it stays open.
class SuggestFriendMediator : public FriendRowsMediator {
public:
    static constexpr unsigned kTownScreen = 132;

    SuggestFriendMediator() : FriendRowsMediator(Leave::Purge) {}
    ~SuggestFriendMediator() override;
    void inited() override;
    void initContorler() override;
    const std::vector<FrendData>& players() const override;
    void closeByBox() override;

    // The rows, the empty note and the apply-all button.
    void upDateSuggestions();
    void makeButtonGray(cocos2d::extension::ControlButton* button);
    bool isApplied(int row) const;
    void markApplied(int row);
};

class SuggestFriendController : public CControler {
public:
    ~SuggestFriendController() override;
    void initModle() override;
    void inited() override;

    void onApplyOne(TEvent* event);
    void onAddClick(TEvent*);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick();

    SuggestFriendMediator* getMediator() const { return static_cast<SuggestFriendMediator*>(m_mediator); }

private:
    TEventHandle<SuggestFriendController> m_one{this, &SuggestFriendController::onApplyOne};
    TEventHandle<SuggestFriendController> m_all{this, &SuggestFriendController::onAddClick};
    FriendTouches<SuggestFriendController> m_touches{this};
};

class SuggestFriendModel : public CModle {
public:
    ~SuggestFriendModel() override;
    void inited() override;

    void requestSuggestFriend();
    void answerSuggestFriend(TEvent* event);
    void onAddFriendCallBack(TEvent* event);

private:
    SuggestFriendMediator* screen() const { return static_cast<SuggestFriendMediator*>(m_mediator); }

    bool m_listening = false;
    TEventHandle<SuggestFriendModel> m_list{this, &SuggestFriendModel::answerSuggestFriend};
    TEventHandle<SuggestFriendModel> m_added{this, &SuggestFriendModel::onAddFriendCallBack};
};

}  // namespace fightNS
