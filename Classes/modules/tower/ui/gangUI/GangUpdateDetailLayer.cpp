/*
 * Shows what the next level of one building costs and sends the upgrade request. On entry the
 * layer looks up the building's level row, fills the view from it and stores the cost and required
 * guild level; a click checks those stored values against the current guild before sending. The
 * layer does not raise the level itself: it waits for the success message of its own building,
 * then closes and shows a tip. The guild hall and the boxing hall differ in table, picture and
 * request, all chosen by the kind given to init.
 */
#include "modules/tower/ui/gangUI/GangUpdateDetailLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/RichTextNode.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "comm/GameDebugger.h"

namespace fightNS {
namespace {

constexpr int kMsgGuildUpgraded = 1516, kMsgHallUpgraded = 1552;
constexpr int kTextFunds = 246, kTextSucceeded = 674, kTextGuildLevel = 675;

// What one building's detail reads of its level table: rising to level L + 1 is priced,
// gated and described by that level's row; at the highest level the current row stands.
struct LevelRow {
    // False when the table has neither the next nor the current level; the other fields then keep
    // their defaults.
    bool found = false;
    bool hasNext = false;
    int32_t cost = 0;
    int32_t requiredLevel = 0;
    std::string desc;
};

// With rows 1 to 10, level 3 reads row 4 and hasNext is true. Level 10 finds no row 11, so it
// reads row 10 and hasNext is false.
template <class Table>
LevelRow levelRow(const Table& table, int level) {
    LevelRow out;
    const auto* next = table.getDataById(level + 1);
    const auto* row = next != nullptr ? next : table.getDataById(level);
    if (row == nullptr) return out;
    out.found = true;
    out.hasNext = next != nullptr;
    out.cost = row->upgradeNeed;
    out.desc = fieldText(row->desc);
    return out;
}

// The guild hall's row comes from gangLevelUpgradeRow and its requiredLevel stays 0, because no
// guild level gates it. Any other kind is read from the boxing hall's table.
LevelRow rowOf(GangConstructionEnum kind, int level) {
    GameConfigData& tables = *GameConfigData::getInstance();
    if (kind == CONS_GANG) {
        LevelRow r;
        if (const tagGangLevelSet* row = gangLevelUpgradeRow(tables.m_GangLevelSet, level)) {
            r.found = true;
            r.hasNext = tables.m_GangLevelSet.getDataById(level + 1) != nullptr;
            r.cost = row->upgradeNeed;
            r.desc = fieldText(row->desc);
        }
        return r;
    }
    LevelRow r = levelRow(tables.m_GangSchoolLevelSet, level);
    if (r.found) {
        // Fetches the row levelRow has just chosen, since that template does not copy
        // guildLevelNeed. It cannot be null here because r.found is set.
        const tagGangSchoolLevelSet* row = tables.m_GangSchoolLevelSet.getDataById(r.hasNext ? level + 1 : level);
        r.requiredLevel = row->guildLevelNeed;
    }
    return r;
}

uint32_t buildingLevel(GangConstructionEnum kind, const GangInfo& gang) {
    return kind == CONS_SCHOOL ? gang.SchoolLevel : gang.GangLevel;
}

// The names are put into the config by GangUpdateLayer's init. Using find keeps a lookup from
// adding an empty entry, which would stop that layer from filling the map.
std::string buildingName(GangConstructionEnum kind) {
    const auto& names = GangManager::getInstance()->getConfig()->constructionNameMap;
    auto it = names.find(kind);
    return it != names.end() ? it->second : std::string();
}

}  // namespace

// Both messages are removed although init listens to just one, so the destructor does not depend
// on the kind.
GangUpdateDetailLayer::~GangUpdateDetailLayer() {
    TMessage::getInstance()->removeMsg(kMsgGuildUpgraded, m_success);
    TMessage::getInstance()->removeMsg(kMsgHallUpgraded, m_success);
}

bool GangUpdateDetailLayer::init(GangConstructionEnum kind) {
    if (!cocos2d::Node::init()) return false;
    loadView("ui/Guild/GuildShengji2.ccbi", "ChatMVC");
    m_events.bindModal(m_view, this, &GangUpdateDetailLayer::onTouchBegin, &GangUpdateDetailLayer::onTouchEnd,
                       {{"onShengjiClick", &GangUpdateDetailLayer::onUpdateClicked},
                        {"onReturnClick", &GangUpdateDetailLayer::onCloseClicked}});
    // Must be set before successMessage is called below, as that method picks the message from it.
    m_kind = kind;
    // Each building's detail closes on its own success only.
    TMessage::getInstance()->listenMsg(successMessage(), m_success);
    setContributionLabels(label("goldNum"), label("diamondNum"));
    return true;
}

int GangUpdateDetailLayer::successMessage() const { return m_kind == CONS_SCHOOL ? kMsgHallUpgraded : kMsgGuildUpgraded; }

void GangUpdateDetailLayer::onEnter() {
    GangPopupLayer::onEnter();
    showConfig(m_kind);
}

void GangUpdateDetailLayer::showConfig(GangConstructionEnum kind) {
    // Other kinds leave the view and the stored cost untouched.
    if (kind != CONS_GANG && kind != CONS_SCHOOL) return;
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    if (gang == nullptr) return;
    const auto& names = GangManager::getInstance()->getConfig()->constructionNameMap;
    if (names.count(kind) != 0) {
        setText("name", names.at(kind));
        setText("title", names.at(kind));
    }
    auto* picture = dynamic_cast<cocos2d::extension::ControlButton*>(named("conicon"));
    const char* frameName = kind == CONS_SCHOOL ? "Jianzhu3.png" : "Jianzhu1.png";
    // A missing picture is only logged; the name, cost and button are still filled in.
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(frameName)) {
        if (picture != nullptr) picture->setBackgroundSpriteFrameForState(frame, cocos2d::extension::Control::State::DISABLED);
    } else {
        GameDebugger::sendLog("GangUpdateDetail", 0xff0000, "no sprite frame %s", frameName);
    }
    if (picture != nullptr && kind == CONS_SCHOOL) picture->setPreferredSize(cocos2d::Size(215, 207));

    const uint32_t level = buildingLevel(kind, *gang);
    char text[32] = {};
    std::snprintf(text, sizeof text, "Lv.%d", static_cast<int>(level));
    setText("Lv1", text);

    const LevelRow row = rowOf(kind, static_cast<int>(level));
    // A missing row is logged and the defaults carry on: the cost is 0, the button is disabled and
    // "full" is shown.
    if (!row.found) GameDebugger::sendLog("GangUpdateDetail", 0xff0000, "building %d has no row for level %u", static_cast<int>(kind), level);
    // Kept for onUpdateClicked, which tests these values and does not read the tables again.
    m_cost = row.cost;
    m_requiredLevel = row.requiredLevel;
    std::snprintf(text, sizeof text, "%d", m_cost);
    setText("CoinNum1", text);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(gang->TotalContribute));
    setText("CoinNum2", text);

    cocos2d::Node* descRoot = named("descRoot");
    cocos2d::Node* anchor = named("nxt");
    if (descRoot != nullptr && anchor != nullptr && !row.desc.empty()) {
        RichTextNode* desc = RichTextNode::create();
        desc->renderHtml(row.desc.c_str(), static_cast<int>(row.desc.size()));
        // Puts the text to the right of the anchor and lets it grow downward. With the anchor at
        // (100, 200) sized 50 by 30 and a text 80 high, it lands at x 150 and y 200 + 30 - 80 =
        // 150.
        desc->setPosition(anchor->getPositionX() + anchor->getContentSize().width,
                          anchor->getPositionY() + anchor->getContentSize().height - desc->getContentSize().height);
        descRoot->addChild(desc);
    }
    // hasNext drives three nodes together: at the highest level the description is hidden, the
    // button disabled and "full" shown.
    if (descRoot != nullptr) descRoot->setVisible(row.hasNext);
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(named("btn"))) button->setEnabled(row.hasNext);
    if (cocos2d::Node* full = named("full")) full->setVisible(!row.hasNext);
}

void GangUpdateDetailLayer::onUpdateClicked(TEvent*) {
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    if (gang == nullptr) return;
    // Funds equal to the cost are enough: for a cost of 500, 499 shows the tip and 500 goes on.
    // This check comes first, so a guild short of both funds and level hears about the funds.
    if (static_cast<int32_t>(gang->TotalContribute) < m_cost) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextFunds);
        return;
    }
    // The boxing hall also needs the guild's own level: with 5 required, level 4 is refused and
    // the tip names 5.
    if (m_kind != CONS_GANG && gang->GangLevel < static_cast<uint32_t>(m_requiredLevel)) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            formatTableText(tableText(kTextGuildLevel).c_str(), std::to_string(m_requiredLevel)));
        return;
    }
    sendUpdateReq();
}

void GangUpdateDetailLayer::sendUpdateReq() {
    // The kind is matched explicitly, so a kind with no request of its own sends nothing.
    if (m_kind == CONS_SCHOOL) GangManager::getInstance()->sendUpdateSchool();
    else if (m_kind == CONS_GANG) GangManager::getInstance()->sendGangUpdateReq();
}

// The layer may still exist while its close runs, so a success arriving then is ignored and causes
// no second close or tip.
void GangUpdateDetailLayer::onUpdateAns(TEvent*) {
    if (isClosing()) return;
    onCloseClicked();
    CommonTipsManage::getInstance()->playAnimTipsTextByString(
        formatTableText(tableText(kTextSucceeded).c_str(), std::vector<std::string>{buildingName(m_kind), "2"}));
}

// Closes as soon as the touch goes down; onTouchEnd is empty.
void GangUpdateDetailLayer::onTouchBegin(TEvent* event) {
    if (touchInBox(named("close"), touchOfEvent(event))) onCloseClicked();
}

}  // namespace fightNS
