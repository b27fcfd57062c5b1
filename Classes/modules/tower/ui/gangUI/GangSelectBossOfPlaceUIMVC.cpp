/*
 * Lists the guild boss places, each with its texts, an enter button and an effect, and leads from
 * the chosen place to its chapters. The mediator takes the controls from the layout once, then
 * fills them from the GangBossPlaceSet rows and shows which places are open. The controller binds
 * clicks and touches to its handlers. Choosing a place goes through enter(), which passes this
 * screen's target and the place id to screen 209 and then releases this screen.
 */
#include "modules/tower/ui/gangUI/GangSelectBossOfPlaceUIMVC.h"

#include <cstdio>
#include <cstring>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/tables/GuildDebtRecords.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangSelectBossChapteMainUIMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr unsigned kChapterScreen = 209;
constexpr int kSoundButton = 22;
constexpr const char* kTag = "GangSelectBossOfPlace";

}  // namespace

GangSelectBossOfPlaceUIMediator::GangSelectBossOfPlaceUIMediator()
    : LayoutMediator(kTag, "~GangSelectBossOfPlaceUIMediator", Leave::Purge) {}

void GangSelectBossOfPlaceUIMediator::initContorler() { m_controller = new GangSelectBossOfPlaceUIController(); }

void GangSelectBossOfPlaceUIMediator::inited() {
    loadLayout("ui/Guild/GuildBoss.ccbi", "ChatMVC");
    // Layout names and table ids count from 1, the array from 0: n = 2 finds "t2" and "btn2" and
    // fills m_places[1].
    for (int n = 1; n <= kPlaces; ++n) {
        auto numbered = [&](const char* pattern) {
            char name[16];
            std::snprintf(name, sizeof name, pattern, n);
            return node(name);
        };
        BossItenUI& p = m_places[static_cast<size_t>(n - 1)];
        // The casts leave null where the layout's node has another type, so updataUi() checks the
        // button before using it.
        p.name = dynamic_cast<cocos2d::Label*>(numbered("t%d"));
        p.text1 = dynamic_cast<cocos2d::Label*>(numbered("gd%d"));
        p.text2 = dynamic_cast<cocos2d::Label*>(numbered("cost%d"));
        p.button = dynamic_cast<cocos2d::extension::ControlButton*>(numbered("btn%d"));
        p.effect = numbered("effect%d");
    }
    m_close = node("close");
    // Must follow the loop, since it writes through the pointers stored there.
    updataUi();
}

bool GangSelectBossOfPlaceUIMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangSelectBossOfPlaceUIMediator::setVisible(bool visible) { setScreenShown(m_view, visible); }

bool GangSelectBossOfPlaceUIMediator::isInTheBtn(cocos2d::Vec2 point) const {
    return m_close != nullptr && m_close->getParent() != nullptr && worldBox(m_close).containsPoint(point);
}

void GangSelectBossOfPlaceUIMediator::updataUi() {
    for (int n = 1; n <= kPlaces; ++n) {
        BossItenUI& p = m_places[static_cast<size_t>(n - 1)];
        const tagGangBossPlaceSet* row = GameConfigData::getInstance()->m_GangBossPlaceSet.getDataById(n);
        // A place without a row is logged, keeps the texts it had and counts as closed below.
        if (row == nullptr) GameDebugger::sendLog(kTag, 0, "GangBossPlaceSet: no row %d", n);
        if (row != nullptr) {
            setLabelText(p.name, fieldText(row->name));
            setLabelText(p.text1, fieldText(row->text2));
            setLabelText(p.text2, fieldText(row->text3));
        }
        const bool open = row != nullptr && gangBossPlaceOpen(*row);
        if (p.button != nullptr) p.button->setEnabled(open);
        if (p.effect != nullptr) {
            // A closed place's effect is hidden by a scale of zero; an open one is stretched to
            // 1.03 wide and 0.55 high.
            p.effect->setScaleX(open ? 1.03f : 0.0f);
            p.effect->setScaleY(open ? 0.55f : 0.0f);
        }
    }
}

void GangSelectBossOfPlaceUIController::initModle() { m_modle = new GangSelectBossOfPlaceUIModel(); }

void GangSelectBossOfPlaceUIController::inited() {
    using C = GangSelectBossOfPlaceUIController;
    m_events.bindModal(screen()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                       {{"onCloseClick", &C::onCloseClick}, {"onCanyu1Click", &C::onCanyu1Click},
                        {"onCanyu2Click", &C::onCanyu2Click}, {"onCanyu3Click", &C::onCanyu3Click}});
}

void GangSelectBossOfPlaceUIController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Only the point where the touch ends is tested here; a null touch is ignored.
    if (touch != nullptr && screen()->isInTheBtn(touch->getLocation())) onCloseClick();
}

void GangSelectBossOfPlaceUIController::onCloseClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(GangSelectBossOfPlaceUIMediator::kScreen);
}

void GangSelectBossOfPlaceUIController::enter(int place) {
    GameMusicTool::playEventByEnum(kSoundButton);
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // When the cast gives null nothing is handed over, yet this screen is still released.
    if (auto* chapters = dynamic_cast<GangSelectBossChapteMainUIMediator*>(town->getMediator(kChapterScreen, true))) {
        chapters->registerTarget(screen()->getTarget());
        chapters->setPlaceId(place);
    }
    // Comes last because the target is read from this screen above.
    town->releaseMediator(GangSelectBossOfPlaceUIMediator::kScreen);
}

}  // namespace fightNS
