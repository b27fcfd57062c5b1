#pragma once
#include "GetDailyRewardAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "game/UtilTool.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

// What the sign-in calendar and the login-day rewards share: pop-up views over a scroll view of
// slots, the refusal dialog and the daily-reward answers (211 and the claims' own). Main thread.
namespace fightNS {

// Touches follow the visibility; showing resets the view's first child to scale 1, hiding runs
// the windows' close effect. Nothing for a null view.
void showDailyView(GUILayer* view, bool shown);
// The first GUILayer child of the layout's scroll view, which then stops swallowing touches (the
// slots' touches belong to the whole view); null, with a log line naming `layout`, when none.
GUILayer* slotsInScroll(cocos2d::extension::ScrollView* scroll, const char* layout);
// Whether the touch lies within half of width and height of the node's world position.
bool touchNear(cocos2d::Touch* touch, cocos2d::Node* node, float width, float height);
// The answer an event carries when its result is 0; a non-zero result goes to logOutError and
// gives null, as does an event without an answer.
const GetDailyRewardAnswer* acceptedAnswer(TEvent* event);
// The answer an event carries, or null.
const GetDailyRewardAnswer* answerOf(TEvent* event);

// Dialog 42 with text 81, on `target` when it has none; its button runs `onClose`.
template <class T>
void showRefusalDialog(void* target, TEventHandle<T>* onClose) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(42, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(target);
    dialog->bindData2(tableText(81).c_str(), onClose);
}
// Hides dialog 42 when it is there.
void hideRefusalDialog();

// The models' handling of the answers, for a controller `Screen` with initData, showReward and
// showWarningDialog. Nothing happens without an answer or a controller.
// The state answer (211): result 0 refills the screen, which then shows a reward it waits for.
template <class Screen>
void takeStateAnswer(TEvent* event, Screen* screen, bool (Screen::*waiting)() const) {
    const GetDailyRewardAnswer* answer = acceptedAnswer(event);
    if (answer == nullptr || screen == nullptr) return;
    screen->initData(const_cast<GetDailyRewardAnswer*>(answer));
    if ((screen->*waiting)()) screen->showReward();
}
// A claim's answer: result 0 refills the screen and shows the reward; a refusal (9) ends the wait
// and opens the refusal dialog; any other result ends the wait and is logged.
template <class Screen>
void takeClaimAnswer(TEvent* event, Screen* screen, void (Screen::*endWait)()) {
    constexpr unsigned kRefused = 9;
    constexpr int kRefusedText = 81;
    const GetDailyRewardAnswer* answer = answerOf(event);
    if (answer == nullptr || screen == nullptr) return;
    if (answer->result() != 0) {
        (screen->*endWait)();
        if (answer->result() == kRefused) screen->showWarningDialog(kRefusedText);
        else UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    screen->initData(const_cast<GetDailyRewardAnswer*>(answer));
    screen->showReward();
}

}  // namespace fightNS
