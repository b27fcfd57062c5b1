/*
 * Builds a prompt from a layout file, fills it from the interface and quest tables, and closes it
 * through the town's screen manager. The mediator's inited must run before setUiFunction, because
 * it finds the labels and the icon that setUiFunction writes to. The controller listens on the
 * same view's dispatcher, so the view must exist by the time its own inited runs. The confirm
 * button and a touch outside the box both end in closePrompt.
 */
#include "modules/common/UnlockFunctionTipsMediator.h"

#include <cmath>
#include <cstring>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kLevelText = 497;
constexpr int kQuestText = 496;
constexpr float kHalfWidth = 290;
constexpr float kHalfHeight = 140;
constexpr float kAboveCentre = 30;

// Null when the row is absent; callers then leave the label's text as it was.
const char* textRow(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row ? row->text : nullptr;
}

// Table texts end at their zero or at the field's width.

void closePrompt() { TowerMediatorManager::getInstance()->releaseMediator(UnlockFunctionTipsMediator::kScreen); }

}  // namespace

UnlockFunctionTipsMediator::UnlockFunctionTipsMediator() : LayoutMediator(Leave::Purge) {}

void UnlockFunctionTipsMediator::initContorler() { m_controller = new UnlockFunctionTipsController(); }

void UnlockFunctionTipsMediator::inited() {
    // Drops the view of an earlier call before loadLayout brings in the next one.
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer32.ccbi", "GUILayer", parent);
    // Any of these three may be missing from the layout, so setUiFunction tests each before use.
    m_quest = node<cocos2d::Label>("label2");
    m_level = node<cocos2d::Label>("label1");
    m_icon = node<cocos2d::Sprite>("Icon");
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
}

void UnlockFunctionTipsMediator::setUiFunction(int functionId, std::string iconFrame) {
    GameConfigData& tables = *GameConfigData::getInstance();
    const tagUISet* row = tables.m_UISet.getDataById(functionId);
    if (!row) return;
    if (m_icon) {
        // A frame name the cache does not know keeps the icon that is already there.
        if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(iconFrame))
            m_icon->setSpriteFrame(frame);
    }
    if (row->openLevel != 0) {
        if (m_level) {
            m_level->setVisible(true);
            if (const char* text = textRow(kLevelText))
                m_level->setString(formatTableText(text, std::to_string(row->openLevel)));
        }
    } else if (m_level) {
        m_level->setVisible(false);
        // The quest line takes the height of the hidden level line, so no gap stays above it.
        if (m_quest) m_quest->setPositionY(m_level->getPositionY());
    }
    if (!m_quest) return;
    if (row->openQuest == 0) {
        // Clears the text, which would otherwise still show the layout's own or that of an earlier
        // function.
        m_quest->setString("");
        return;
    }
    const tagQuestSet* quest = tables.m_QuestSet.getDataById(row->openQuest);
    const char* text = textRow(kQuestText);
    if (quest && text) m_quest->setString(formatTableText(text, fieldText(quest->name)));
}

void UnlockFunctionTipsController::initModle() { m_modle = new UnlockFunctionTipsModel(); }

void UnlockFunctionTipsController::inited() {
    GUILayer* view = static_cast<UnlockFunctionTipsMediator*>(m_mediator)->getView();
    if (!view) return;
    view->getDispatcher()->addEventListener("onCertainClick", m_certain);
    view->getDispatcher()->addEventListener(kGUITouchBegan, m_down);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_end);
}

void UnlockFunctionTipsController::onCertainClick(TEvent*) { closePrompt(); }

// A press decides nothing; closing waits for the release.
void UnlockFunctionTipsController::onTouchDown(TEvent*) {}

void UnlockFunctionTipsController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!touch) return;
    const cocos2d::Vec2 at = touch->getLocation();
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    // With a visible size of 960 x 640 the box spans x 190 to 770 and y 210 to 490. A release at
    // (480, 200) gives |200 - 30 - 320| = 150, more than 140, and closes; one exactly on the edge
    // does not.
    if (std::fabs(at.x - visible.width / 2) > kHalfWidth ||
        std::fabs(at.y - kAboveCentre - visible.height / 2) > kHalfHeight)
        closePrompt();
}

}  // namespace fightNS
