/*
 * Shows the values before and after a level-up and closes on a click or touch. The mediator reads
 * the numbers from the LevelupAni singleton when it is initialised, and holds two nodes back until
 * the view reports that its animation is complete. The controller finds the view through its
 * mediator, listens for the closing events, then releases the screen and starts the next main-city
 * animation.
 */
#include "modules/tower/ui/LevelupUIMediator.h"

#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/LevelupAni.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

// The level comes from the server: a level the table lacks shows 0 and is logged.
int staminaLimit(int level) {
    const tagExpSet* row = GameConfigData::getInstance()->m_ExpSet.getDataById(level);
    if (row == nullptr) {
        GameDebugger::sendLog("LevelupUI", 0, "roleExp: no experience row for level %d", level);
        return 0;
    }
    return row->maxStamina;
}

// Old, new and the gain, which keeps its plus sign also for a loss ("(+-3)").
void fillRow(GUILayer* view, const std::string& key, int before, int after) {
    // The key plus 1 is the old value, plus 2 the new one and plus 3 the gain: "lv_num" with 10
    // and 12 fills lv_num1 with "10", lv_num2 with "12" and lv_num3 with "(+2)". Labels the layout
    // lacks are skipped.
    const int values[] = {before, after};
    for (int i = 0; i < 2; ++i)
        if (auto* label = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(key + std::to_string(i + 1))))
            label->setString(std::to_string(values[i]));
    if (auto* gain = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(key + "3")))
        gain->setString("(+" + std::to_string(after - before) + ")");
}

void setShown(GUILayer* view, const char* name, bool shown) {
    if (cocos2d::Node* node = view->getRegisterNodeByName(name)) node->setVisible(shown);
}

}  // namespace

LevelupUIController::~LevelupUIController() {
    if (GUILayer* v = view()) {
        // One handle serves both events, so it must be removed from both before it is destroyed
        // with this controller.
        v->getDispatcher()->removeEventListener("onCloseClick", m_closeHandle);
        v->getDispatcher()->removeEventListener(kGUITouchEnded, m_closeHandle);
    }
}

GUILayer* LevelupUIController::view() const {
    // Null when the mediator is of another type or has no view yet; the callers check for it.
    auto* screen = dynamic_cast<LevelupUIMediator*>(m_mediator);
    return screen != nullptr ? screen->getView() : nullptr;
}

void LevelupUIController::inited() {
    if (GUILayer* v = view()) {
        v->getDispatcher()->addEventListener("onCloseClick", m_closeHandle);
        v->getDispatcher()->addEventListener(kGUITouchEnded, m_closeHandle);
    }
}

void LevelupUIController::onCertainBtnClick(TEvent*) {
    // The touch that closes the window is still being delivered by its view: the view lives
    // to the end of the frame. This controller goes with the release.
    if (GUILayer* v = view()) {
        v->retain();
        v->autorelease();
    }
    // The release destroys this controller, so nothing after it may touch a member; the next call
    // goes through a singleton. Releasing first also takes the window away before the next
    // animation starts.
    TowerMediatorManager::getInstance()->releaseMediator(LevelupUIMediator::kScreen);
    MainCityAniManager::getInstance()->runNextMainCityAni();
}

LevelupUIMediator::LevelupUIMediator() : LayoutMediator(Leave::Purge) {}

LevelupUIMediator::~LevelupUIMediator() {
    if (m_view) m_view->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_aniHandle);
}

void LevelupUIMediator::inited() {
    // Initialising again drops the earlier view before loadLayout puts a new one in its place.
    if (m_view) m_view->purge();
    loadLayout("ui/PromptInterface/GUILayer22.ccbi", "LevelupUI");
    m_view->getRegisterNodeByName("title");
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    const LevelupAni& up = *LevelupAni::getInstance();
    fillRow(m_view, "lv_num", up.m_prewLevel, up.m_curLevel);
    fillRow(m_view, "phy_num", up.m_prewPower, up.m_curPower);
    // The stamina limits are not kept with the other values; they are looked up in the experience
    // table for the old and the new level.
    fillRow(m_view, "PhyLimite_num", staminaLimit(up.m_prewLevel), staminaLimit(up.m_curLevel));
    fillRow(m_view, "life_num", up.m_prewHp, up.m_curHp);
    fillRow(m_view, "attack_num", up.m_prewAttack, up.m_curAttack);
    fillRow(m_view, "defense_num", up.m_prewDefence, up.m_curDefence);
    m_view->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_aniHandle);
    // Hidden until onAniFinished, which runs on the completion event bound just above.
    setShown(m_view, "cb", false);
    setShown(m_view, "xingxing", false);
}

void LevelupUIMediator::onAniFinished(TEvent*) {
    setShown(m_view, "cb", true);
    setShown(m_view, "xingxing", true);
}

}  // namespace fightNS
