#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"

class GUILayer;
class GetDailyRewardAnswer;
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

}  // namespace fightNS
