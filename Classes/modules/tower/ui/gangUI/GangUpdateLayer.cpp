/*
 * Lists the four guild buildings with their levels and leads to the upgrade of two of them. Levels
 * are written on entry and again at each refresh message, from the guild the manager holds at that
 * moment. The first init also copies the building names from the layout's labels into the shared
 * config, where the detail layer later reads them.
 */
#include "modules/tower/ui/gangUI/GangUpdateLayer.h"

#include <cstdio>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/GangUpdateDetailLayer.h"

namespace fightNS {
namespace {

constexpr int kMsgRefresh = 1502;
constexpr unsigned kMainScreen = 102;
// Indexed by GangConstructionEnum value, so the order must follow the enum from CONS_GANG to
// CONS_AREA.
constexpr const char* kNameLabels[4] = {"Dengji", "Quanguan", "Store", "lingdi"};

std::string levelText(uint32_t level) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "Lv.%d", static_cast<int>(level));
    return text;
}

}  // namespace

GangUpdateLayer::~GangUpdateLayer() { TMessage::getInstance()->removeMsg(kMsgRefresh, m_refresh); }

bool GangUpdateLayer::init() {
    if (!cocos2d::Node::init()) return false;
    loadView("ui/Guild/GuildShengji1.ccbi", "ChatMVC");
    std::map<int32_t, std::string>& names = GangManager::getInstance()->getConfig()->constructionNameMap;
    // Filled only while empty, so names already there are kept. A label that is not found stores
    // an empty string, which still counts as an entry and prevents another fill.
    if (names.empty())
        for (int kind = CONS_GANG; kind <= CONS_AREA; ++kind) {
            cocos2d::Label* l = label(kNameLabels[kind]);
            names[kind] = l != nullptr ? l->getString() : std::string();
        }
    m_events.bindModal(m_view, this, &GangUpdateLayer::onTouchBegin, &GangUpdateLayer::onTouchEnd,
                       {{"onGang", &GangUpdateLayer::onGangUpdateClicked},
                        {"onSchool", &GangUpdateLayer::onGangSchoolClicked},
                        {"onStore", &GangUpdateLayer::onGangStoreClicked},
                        {"onArea", &GangUpdateLayer::onGangAreaClicked},
                        {"onReturnClick", &GangUpdateLayer::onCloseClicked}});
    // Paired with the removal in the destructor. The view is loaded by now, so a refresh has
    // labels to write to.
    TMessage::getInstance()->listenMsg(kMsgRefresh, m_refresh);
    setContributionLabels(label("goldNum"), label("diamondNum"));
    return true;
}

void GangUpdateLayer::onEnter() {
    GangPopupLayer::onEnter();
    onDataAns();
}

// Called directly on entry and by the refresh message; the event is not used. Without a current
// guild the first three levels keep their earlier text.
void GangUpdateLayer::onDataAns(TEvent*) {
    if (const GangInfo* gang = GangManager::getInstance()->getCurrentGang()) {
        setText("Lv1", levelText(gang->GangLevel));
        // The label numbers are not enum values: "Lv2" is the store and "Lv3" the boxing hall.
        setText("Lv2", levelText(gang->StoreLevel));
        setText("Lv3", levelText(gang->SchoolLevel));
    }
    // The fourth level is a fixed 1 and is not read from the guild.
    setText("Lv4", levelText(1));
    setContributionLabels(label("goldNum"), label("diamondNum"));
}

void GangUpdateLayer::gotoUpdateDetailLayer(GangConstructionEnum kind) {
    // The detail becomes a child of this layer, so it goes when this layer goes. If it cannot be
    // created, nothing opens.
    if (GangUpdateDetailLayer* detail = GangUpdateDetailLayer::create(kind)) addChild(detail);
}

void GangUpdateLayer::onCloseClicked(TEvent*) { closeLayer(); }

void GangUpdateLayer::onTouchBegin(TEvent* event) {
    if (touchInBox(named("close"), touchOfEvent(event))) onCloseClicked();
}

// Also serves the territory button. The dialog belongs to the main screen, so nothing happens when
// that screen is absent or of another type.
void GangUpdateLayer::onGangStoreClicked(TEvent*) {
    if (auto* main = dynamic_cast<GangMainUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kMainScreen, false)))
        main->showNotOpenDialog();
}

}  // namespace fightNS
