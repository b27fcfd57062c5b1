/*
 * Shows the daily arena rewards by rank band and closes on a tap of its close button. Every call
 * of setVisible(true) hides the rows, refills them from the reward tables, marks the player's own
 * band and then opens the panel, so table and rank changes appear at the next showing. The
 * controller passes touches to a press tracker and asks the screen to hide when a press and its
 * release both hit the button. Layout nodes are found by names built from a kind and a 1-based row
 * number, so the row numbering and the layout must agree.
 */
#include "modules/tower/ui/arena/ArenaRuleMVC.h"

#include <algorithm>

#include "ServerTextFormat.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

// Bands with an id below kFirstRangedBand are captioned as a single place, the others as a range
// from rankFrom to id.
constexpr int kBandCaption = 273, kFirstRangedBand = 4, kItemsShown = 2, kCloseSound = 7;
constexpr size_t kCaptionCapacity = 255;
constexpr float kShowOffset = -1520;

// Builds layout node names: ("node", 3) gives "node3", and ("dia_num", 3, 1) gives "dia_num3_1".
std::string named(const char* kind, int a) { return kind + std::to_string(a); }
std::string named(const char* kind, int a, int b) { return kind + std::to_string(a) + "_" + std::to_string(b); }

}  // namespace

// ---------------------------------------------------------------- the screen

ArenaRuleMediator::ArenaRuleMediator() : LayoutMediator(Leave::Purge) {}

void ArenaRuleMediator::initContorler() { m_controller = new ArenaRuleController(); }

void ArenaRuleMediator::inited() {
    loadLayout("ui/Arena/ArenaInstruction.ccbi", "ArenaRuleUI");
    // Stays null when the layout has no such node or it is of another type, hence the null checks
    // before each use.
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    // The list lets the view hear its touches too: the panel tests them itself.
    if (m_scroll != nullptr) m_scroll->setSwallowsTouches(false);
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_view->setVisible(false);
    m_view->setTouchEnabled(false);
}

// Touch follows the request at once, so a panel that is still playing its close effect no longer
// takes presses. On showing, resetData must run before initData, because initData only reveals
// rows and never hides one.
void ArenaRuleMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    if (!visible) {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
        return;
    }
    resetData();
    initData();
    // Each showing starts from the same scroll position, set without animation, wherever the list
    // was left.
    if (m_scroll != nullptr) m_scroll->setContentOffset(cocos2d::Vec2(0, kShowOffset), false);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// Hides all thirteen rows. With a table of 10 bands, initData reveals rows 1 to 10 and rows 11 to
// 13 stay hidden.
void ArenaRuleMediator::resetData() {
    for (int r = 1; r <= kRows; ++r) setShown(node(named("node", r)), false);
}

void ArenaRuleMediator::initData() {
    const int place = GameServerData::getInstance()->getPlayerMyself()->getRankNum();
    // A stored place of 0 means unranked. Band 0 makes initPlayerData take its branch for a player
    // without a band.
    if (place == 0) initPlayerData(0);
    const ResMapTempete<tagCompetitiveRewardDaySet>& bands = GameConfigData::getInstance()->m_CompetitiveRewardDaySet;
    // Table entries beyond the layout's thirteen rows are not shown.
    const int rows = std::min(bands.getCount(), kRows);
    for (int i = 0; i < rows; ++i) {
        const tagCompetitiveRewardDaySet& band = bands.getData()[i];
        const int r = i + 1;
        // Rows of bands below 4 keep the caption the layout gives them; only ranged bands get
        // their two bounds filled in.
        if (band.id >= kFirstRangedBand)
            setLabelText(dynamic_cast<cocos2d::Label*>(node(named("rank", r))),
                         fillPattern(tableText(kBandCaption), {std::to_string(band.rankFrom), std::to_string(band.id)}, kCaptionCapacity));
        setLabelText(dynamic_cast<cocos2d::Label*>(node(named("dia_num", r, 1))), std::to_string(band.diamonds));
        setLabelText(dynamic_cast<cocos2d::Label*>(node(named("comp_num", r, 1))), std::to_string(band.points));
        setLabelText(dynamic_cast<cocos2d::Label*>(node(named("coin_num", r, 1))), std::to_string(band.coins));
        // The id of a band is also its last place. A band with rankFrom 4 and id 10 holds places 4
        // to 10 inclusive, so place 10 matches it and place 11 does not.
        if (band.rankFrom <= place && place <= band.id) initPlayerData(band.id);
        if (band.rewardId > 0) showItems(r, band.rewardId);
        setShown(node(named("node", r)), true);
    }
}

void ArenaRuleMediator::showItems(int row, int rewardId) {
    const tagCommonRewardSet* reward = GameConfigData::getInstance()->m_CommonRewardSet.getDataById(rewardId);
    if (reward == nullptr) return;
    // The smallest of three limits wins: a showCount of 5 shows 2 items, a showCount of 1 shows 1,
    // and 0 skips the loop.
    const int shown = std::min({kItemsShown, reward->showCount, 40});
    IconManager* icons = IconManager::getInstance();
    for (int k = 1; k <= shown; ++k) {
        // Node names count from 1 and table entries from 0.
        const tagCommonRewardEntry& e = reward->entries[k - 1];
        setShown(node(named("Diicon_frame", row, k)), true);
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node(named("icon_frame", row, k)));
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(named("icon", row, k)));
        if (icon != nullptr) {
            icon->setLocalZOrder(100);
            icon->setVisible(true);
            icon->setSpriteFrame(icons->getSpriteFrameById(static_cast<uint64_t>(e.itemId)));
        }
        if (frame != nullptr) {
            frame->setVisible(true);
            icons->setItemFrame(static_cast<unsigned int>(e.itemId), frame, icon, 0);
        }
        auto* count = dynamic_cast<cocos2d::Label*>(node(named("eq_num", row, k)));
        setLabelText(count, "x" + std::to_string(e.amount));
        setShown(count, true);
    }
}

// Shows either the player's place with the band's rewards or the "not" node with zero rewards. A
// bandId of 0 and an id without a table row both take the second way. The two looks are exclusive,
// so each branch sets all three nodes and undoes what an earlier showing left.
void ArenaRuleMediator::initPlayerData(int bandId) {
    auto label = [this](const char* name) { return dynamic_cast<cocos2d::Label*>(node(name)); };
    const tagCompetitiveRewardDaySet* band =
        bandId != 0 ? GameConfigData::getInstance()->m_CompetitiveRewardDaySet.getDataById(bandId) : nullptr;
    if (band == nullptr) {
        setShown(node("ranking"), false);
        setShown(node("label3"), false);
        setShown(node("not"), true);
        for (const char* name : {"dia_num1", "comp_num1", "coin_num1"}) setLabelText(label(name), "0");
        return;
    }
    setLabelText(label("ranking"), std::to_string(GameServerData::getInstance()->getPlayerMyself()->getRankNum()));
    setShown(node("ranking"), true);
    // Id 2 gives "(2),"; rankFrom 4 with id 10 gives "(4--10),".
    setLabelText(label("label3"), band->id < kFirstRangedBand
                                      ? "(" + std::to_string(band->id) + "),"
                                      : "(" + std::to_string(band->rankFrom) + "--" + std::to_string(band->id) + "),");
    setShown(node("label3"), true);
    setShown(node("not"), false);
    setLabelText(label("dia_num1"), std::to_string(band->diamonds));
    setLabelText(label("comp_num1"), std::to_string(band->points));
    setLabelText(label("coin_num1"), std::to_string(band->coins));
}

// ---------------------------------------------------------------- the controller

void ArenaRuleController::initModle() { m_modle = new ArenaRuleModel(); }

// The cast is unchecked: this controller is made by ArenaRuleMediator::initContorler and relies on
// that mediator being its owner.
ArenaRuleMediator* ArenaRuleController::screen() const { return static_cast<ArenaRuleMediator*>(m_mediator); }

void ArenaRuleController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, kGUITouchBegan, this, &ArenaRuleController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &ArenaRuleController::onTouchEnd);
}

void ArenaRuleController::onTouchDown(TEvent* event) { m_close.began(screen()->node("close"), touchOfEvent(event)); }

void ArenaRuleController::onTouchEnd(TEvent* event) {
    // The press is asked first, so a release that no press on the button preceded goes no further.
    if (m_close.pressed() && m_close.ended(screen()->node("close"), touchOfEvent(event))) this->close();
}

// Asks the screen to hide and does not release its mediator itself.
void ArenaRuleController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    screen()->setVisible(false);
}

}  // namespace fightNS
