/*
 * Builds the attribute page from its layout, hangs it in the character panel and fills it from the
 * player's record. A table pairs label names with functions that make their text, and one loop
 * writes them; the experience bar is worked out separately from the experience table's span for
 * the current level. Drawing happens at set-up, on showing the page and when the controller hears
 * that attributes changed. The page keeps no copy of the figures, so a redraw reads the record
 * afresh.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CombatFormula.h"
#include "comm/GameDebugger.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "inc/GameConfigData.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/tables/RoleSkillRecords.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PanelHost.h"
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIController.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/BackpackInterface/PersonalAttributesUI.ccbi";
constexpr float kBarInset = 23;  // the bar background's frame, left and right together
constexpr float kLightRise = 7;

// The server's figure may be any float: beyond the int range it shows the range's end.
std::string whole(float value) {
    // An int needs at most eleven characters and the terminator, so the text is never cut.
    char text[24];
    std::snprintf(text, sizeof(text), "%d", combatTruncate(value));
    return text;
}

// Ratios are shown as percentages with one decimal.
std::string percent(float value) {
    char text[48];
    std::snprintf(text, sizeof(text), "%0.1f%s", static_cast<double>(value), "%");
    return text;
}

// Joins a label's name in the layout to the function that makes its text. A new attribute needs
// one more row here and a label of that name.
struct AttrRow {
    const char* node;
    std::string (*text)(const PlayerMyself&);
};
// The functions capture nothing, which is what lets them convert to plain pointers. A critical
// bonus of 0.5 gives 0.5 * 100 + 200 and reads 250.0%; the other two ratios are only scaled, so
// 0.125 reads 12.5%.
const AttrRow kAttrRows[] = {
    {"SM", [](const PlayerMyself& p) { return whole(p.getMaxHp()); }},
    {"GJ", [](const PlayerMyself& p) { return whole(p.getAttack()); }},
    {"FY", [](const PlayerMyself& p) { return whole(p.getDefence()); }},
    {"MZ", [](const PlayerMyself& p) { return whole(p.getHit()); }},
    {"SB", [](const PlayerMyself& p) { return whole(p.getDodge()); }},
    {"BJ", [](const PlayerMyself& p) { return whole(p.getCrit()); }},
    {"RX", [](const PlayerMyself& p) { return whole(p.getTough()); }},
    // The bonus is added to the base multiplier of two.
    {"BJBL", [](const PlayerMyself& p) { return percent(p.getCritAttack() * 100.0f + 200.0f); }},
    {"ZSBFB", [](const PlayerMyself& p) { return percent(p.getDamagReducePercent() * 100.0f); }},
    {"JS", [](const PlayerMyself& p) { return percent(p.getDamageAddPecent() * 100.0f); }},
};

}  // namespace

PersonalInfoUIMediator::~PersonalInfoUIMediator() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d", "~PersonalInfoUIMediator", 52);
    if (m_page) m_page->purge();
}

void PersonalInfoUIMediator::initContorler() { m_controller = new PersonalInfoUIController(); }

void PersonalInfoUIMediator::inited() {
    m_page.adopt(new GUINode());
    m_page->loadCCBI(kLayout, "GUINode");
    cocos2d::Node* parent = panelNode("m_RightNode");
    if (parent == nullptr) parent = static_cast<cocos2d::Node*>(getTarget());
    // With neither node to hang on, the page stays loaded but unattached, and isVisiable then
    // reports false.
    if (parent != nullptr) parent->addChild(m_page.get());
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"))) scroll->setBounceable(true);
    updatePlayerAttr();
}

bool PersonalInfoUIMediator::isVisiable() {
    return m_page && m_page->getParent() != nullptr && m_page->isVisible();
}

cocos2d::Node* PersonalInfoUIMediator::node(const std::string& name) const {
    return m_page ? m_page->getRegisterNodeByName(name) : nullptr;
}

// Hiding stops after the panel. On showing, the bag is detached without cleanup, so its running
// actions and scheduled callbacks are kept for when it is hung again.
void PersonalInfoUIMediator::setVisible(bool visible) {
    if (GUILayer* panel = panelView()) panel->setVisible(visible);
    if (!visible) return;
    me()->sendPersonalInfoAttrRequest();
    // The page takes the bag's place: a bag node left hanging would still report itself shown.
    if (auto* bag = dynamic_cast<PersonalBagUIMediator*>(TowerMediatorManager::getInstance()->getMediator(
            PersonalBagUIMediator::kScreen, false));
        bag != nullptr && bag->getTarget() != nullptr && bag->getView() != nullptr && bag->getView()->getParent() != nullptr)
        bag->getView()->removeFromParentAndCleanup(false);
    updatePlayerAttr();
}

void PersonalInfoUIMediator::updatePlayerAttr() {
    const PlayerMyself& player = *me();
    for (const AttrRow& row : kAttrRows)
        if (auto* label = dynamic_cast<cocos2d::Label*>(node(row.node))) label->setString(row.text(player));
    updateExpBar();
}

// A missing experience row or a need of 0 cannot give a ratio: the bar is then shown full.
void PersonalInfoUIMediator::updateExpBar() {
    const PlayerMyself& player = *me();
    const int level = static_cast<int>(player.getLevel());
    const int exp = static_cast<int>(player.getExp());
    ExpBarSpan span;
    // These starting values serve a row marked full: the text reads 1/1 and the bar is filled.
    int current = 1, needed = 1;
    bool full = true;
    if (expBarSpan(GameConfigData::getInstance()->m_ExpSet, level, span)) {
        if (!span.full) {
            // Experience is counted from the start of the level: with a span of 100 to 300 and 150
            // earned, the text reads 50/200 and the ratio is 0.25.
            current = exp - span.begin;
            needed = span.end - span.begin;
            full = needed == 0;
        }
    } else {
        current = needed = exp;
        GameDebugger::sendLog("cocos2d-x debug info", 0, "experience rows missing for level %d", level);
    }
    if (auto* text = dynamic_cast<cocos2d::Label*>(node("expNum"))) {
        char line[48];
        std::snprintf(line, sizeof(line), "%d/%d", current, needed);
        text->setString(line);
    }
    cocos2d::Node* bar = node("expimg");
    cocos2d::Node* bg = node("expimgbg");
    if (bar == nullptr || bg == nullptr) return;
    // Widths are cut to whole points: a background 223.6 wide leaves 223 - 23 = 200, and a ratio
    // of 0.25 makes the bar 50 wide.
    const float span_ = std::trunc(bg->getContentSize().width) - kBarInset;
    // Experience beyond the span's end is capped at a ratio of 1, so the bar cannot outgrow its
    // background; the text still shows the larger number.
    const float ratio = full ? 1.0f : static_cast<float>(std::min(current, needed)) / static_cast<float>(needed);
    const float width = std::trunc(ratio * span_);
    bar->setContentSize(cocos2d::Size(width, bar->getContentSize().height));
    if (cocos2d::Node* light = node("light"))
        light->setPosition(cocos2d::Vec2(width + bar->getPositionX(), bar->getPositionY() + kLightRise));
}

}  // namespace fightNS
