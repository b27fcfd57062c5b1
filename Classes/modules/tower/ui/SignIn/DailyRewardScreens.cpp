/*
 * Helpers for showing reward views, hit-testing their slots and unpacking daily-reward answers.
 * Answers are handed on as pointers into the event's data, not copies, so callers must use them
 * while that data lives.
 */
#include "modules/tower/ui/SignIn/DailyRewardScreens.h"

#include "GetDailyRewardAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "modules/common/ItemPopupCell.h"

namespace fightNS {

void showDailyView(GUILayer* view, bool shown) {
    if (view == nullptr) return;
    // Touches stop as soon as hiding begins, before the close effect has played out.
    view->setTouchEnabled(shown);
    if (shown) {
        if (!view->getChildren().empty()) view->getChildren().at(0)->setScale(1.0f);
        view->setVisible(true);
    } else {
        view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

GUILayer* slotsInScroll(cocos2d::extension::ScrollView* scroll, const char* layout) {
    if (scroll != nullptr) {
        scroll->setSwallowsTouches(false);
        // Takes the first match in child order; later layers are ignored.
        for (cocos2d::Node* child : scroll->getChildren())
            if (auto* slots = dynamic_cast<GUILayer*>(child)) return slots;
    }
    GameDebugger::sendLog("DailyRewards", 0, "%s: no layer in \"scroll\"", layout);
    return nullptr;
}

bool touchNear(cocos2d::Touch* touch, cocos2d::Node* node, float width, float height) {
    if (touch == nullptr || node == nullptr) return false;
    // Width and height are full extents: a node at x 300 with width 80 reaches from 260 to 340.
    return withinBox(touch->getLocation(), worldPositionOf(node), width / 2, height / 2);
}

const GetDailyRewardAnswer* answerOf(TEvent* event) {
    return event != nullptr ? static_cast<const GetDailyRewardAnswer*>(event->data) : nullptr;
}

const GetDailyRewardAnswer* acceptedAnswer(TEvent* event) {
    const GetDailyRewardAnswer* answer = answerOf(event);
    if (answer == nullptr) return nullptr;
    // Callers get null for a refusal and for an empty event alike; takeClaimAnswer needs the code
    // itself, so it uses answerOf.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return nullptr;
    }
    return answer;
}

void hideRefusalDialog() {
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(42, false)))
        dialog->setVisible(false);
}

}  // namespace fightNS
