/*
 * Runs the leaderboard: the mediator builds the tabs and lists, the controller handles choice and
 * touch, and the model talks to the server. Picking a tab sends a request, either through the
 * model or, for the guild ranking, through the guild hub. Both kinds of answer are turned into the
 * same row data, and initData then draws the rows, the own rank and the first player's figure.
 * Input is held back from the request until initData or a refusal gives it back. Row nodes are
 * made once and reused, so resetAllData has to run before each new fill.
 */
#include "modules/tower/ui/rankUI/RankMVC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "RankData.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListRequest.pb.h"
#include "RankMachaiListAnswer.pb.h"
#include "RankRules.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameMusicTool.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/rankUI/RankNodes.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {
namespace {

constexpr int kMsgShow = 330, kMsgGuildList = 1503, kMsgShowPlayer = 355;
constexpr int kRequestRank = 137, kAnswerRank = 138, kAnswerHenchmen = 416;
constexpr int kGuildRanking = 5, kLevelRanking = 6;
constexpr uint32_t kRequestFlag = 3;
constexpr float kTabPitch = 62.0f, kTabX = 65.0f, kTabHalf = 31.0f, kRowPitch = 52.0f, kCancelDrag = 60.0f;
constexpr unsigned kPlayerTown = 97, kPlayerBattle = 35;
constexpr int kPlayerZ = 25;
constexpr int kSoundReturn = 7;
const cocos2d::Color3B kOwn(0, 233, 0), kOther(255, 192, 0);

// Null for a type that is not in the table; callers check for it.
const tagRankSet* rankRow(int type) { return GameConfigData::getInstance()->m_RankSet.getDataById(type); }

uint64_t ownId() { return GameServerData::getInstance()->getPlayerMyself()->getId(); }

// A scroll view's box in world space: its position by its parent, its view size.
bool insideView(const cocos2d::extension::ScrollView* view, const cocos2d::Vec2& at) {
    if (view == nullptr || view->getParent() == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(view);
    return cocos2d::Rect(origin.x, origin.y, view->getViewSize().width, view->getViewSize().height).containsPoint(at);
}

// Shown with every ancestor.
bool shownUp(const cocos2d::Node* node) {
    // A node can be visible itself and still not be seen because a parent is hidden, so the walk
    // goes up to the root.
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Scrolls to the top over content `height` (at least the view's).
float layOut(cocos2d::extension::ScrollView* view, float width, float height) {
    if (view == nullptr) return height;
    const float h = std::max(height, view->getViewSize().height);
    view->setContentSize(cocos2d::Size(width, h));
    // The offset that shows the top is the view height minus the content height: a view of 300
    // over content of 520 gives -220. Content shorter than the view was raised to its height, so
    // the offset is then 0.
    view->setContentOffset(cocos2d::Vec2(0, view->getViewSize().height - h), false);
    return h;
}

}  // namespace

// ---------------------------------------------------------------- the screen

RankMediator::RankMediator() : LayoutMediator(Leave::PurgeEffect) {}

RankMediator::~RankMediator() {
    if (m_view != nullptr) {
        if (m_scroll != nullptr) m_scroll->removeFromParent();
        // The name is unregistered along with the removed node, so a later lookup by name can't
        // return it.
        m_view->removeNameNode("scroll");
    }
}

void RankMediator::initContorler() { m_controller = new RankController(); }

void RankMediator::inited() {
    loadLayout("ui/RankingList/RankingList.ccbi", "RankingList");
    m_menuScroll = dynamic_cast<cocos2d::extension::ScrollView*>(named("menuScroll"));
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(named("scroll"));
    // Both lists scroll and let the view hear the touch too: rows and tabs are tapped through them.
    for (cocos2d::extension::ScrollView* list : {m_menuScroll, m_scroll})
        if (list != nullptr) list->setSwallowsTouches(false);
    if (cocos2d::Node* mine = named("myRank")) mine->setColor(kOwn);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    // Tabs that are never made stay null, and the loops over the array skip them.
    m_tabs.fill(nullptr);
    initMenu();
}

void RankMediator::initMenu() {
    if (m_menuScroll == nullptr) return;
    const auto& table = GameConfigData::getInstance()->m_RankSet;
    // Tabs are placed down from the top of the content, so its height, and with it the number of
    // tabs, must be known before the first is placed.
    int shown = 0;
    for (int i = 0; i < table.getCount(); ++i)
        if (table.getData()[i].inMenu != 0) ++shown;
    const float h = layOut(m_menuScroll, 130.0f, kTabPitch * static_cast<float>(shown));
    int c = 0;
    // Bounding i by kTabs also bounds c, which never runs ahead of it, so the write to m_tabs
    // stays in range.
    for (int i = 0; i < table.getCount() && i < kTabs; ++i) {
        const tagRankSet& row = table.getData()[i];
        if (row.inMenu == 0) continue;
        RankMenuNode* tab = RankMenuNode::create();
        if (tab == nullptr) continue;
        // A tab is placed by its middle: with h at 186, three tabs get y 155, 93 and 31. Since c
        // counts only the tabs really made, a row left out of the menu leaves no gap.
        tab->setPosition(kTabX, h - kTabHalf - kTabPitch * static_cast<float>(c));
        tab->bindData(row.id);
        m_menuScroll->addChild(tab);
        m_tabs[static_cast<size_t>(c)] = tab;
        ++c;
    }
}

// The view's ancestors count too, so a hidden parent makes the screen report itself as not
// visible.
bool RankMediator::isVisiable() { return m_view != nullptr && shownUp(m_view); }

void RankMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

// ---------------------------------------------------------------- the controller

RankController::~RankController() {
    TMessage::getInstance()->removeMsg(kMsgShow, m_show);
    TMessage::getInstance()->removeMsg(kMsgGuildList, m_club);
    // The figure is released here as well as in resetAllData, since the controller may go while a
    // first player is on show.
    m_figure.free();
}

void RankController::initModle() { m_modle = new RankModel(); }

void RankController::inited() {
    GUILayer* view = screen()->getView();
    m_events.bindTouches(view, this, &RankController::onTouchDown, &RankController::onTouchUp,
                         {{"onReturnClick", &RankController::onReturnClick}});
    m_events.on(view, kGUITouchMoved, this, &RankController::onTouchMove);
    TMessage::getInstance()->listenMsg(kMsgShow, m_show);
    TMessage::getInstance()->listenMsg(kMsgGuildList, m_club);
}

void RankController::onShow(TEvent* event) {
    // The event's data points to the ranking type. Without it the screen is only shown, and the
    // ranking it had stays.
    const int* type = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    screen()->setVisible(true);
    if (type != nullptr) getRankType(*type);
}

void RankController::onReturnClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundReturn);
    releaseSceneMediator(RankMediator::kTownScreen, RankMediator::kBattleScreen);
}

// Switches the screen to a ranking rather than returning one. An unknown type changes nothing, and
// m_type is set before the request because the answer handlers read it to interpret the data.
void RankController::getRankType(int type) {
    const tagRankSet* row = rankRow(type);
    if (row == nullptr) return;
    m_type = type;
    setText(screen()->named("playerName"), row->column1);
    setText(screen()->named("fc"), row->column2);
    // The badge belongs to the previous ranking; initFirstPlayer shows it again with the new one's
    // icon.
    setShown(screen()->named("title1"), false);
    for (RankMenuNode* tab : screen()->tabs()) {
        if (tab == nullptr) continue;
        if (tab->getRankType() == type)
            tab->selected();
        else
            tab->unselected();
    }
    // The hub answers with message 1503, which leads to initClubData; the model's request leads to
    // fillFromAnswer. Both end in initData.
    if (type == kGuildRanking)
        GangManager::getInstance()->sendGetGangListRequest();
    else if (auto* model = static_cast<RankModel*>(m_modle))
        model->onRankListCall(type);
    // Keeps a second tab from being chosen while the answer is on its way. initData lifts this, as
    // do the refusal branches of the model.
    disableAllMenu(true);
}

// `answerId` decides how the untyped `answer` is cast, so the two must match. The fields are
// copied out, and the pointer is not kept after the call.
void RankController::fillFromAnswer(int answerId, uint32_t ownRank, int count, const void* answer) {
    m_ownRank = static_cast<int>(ownRank);
    resetAllData();
    // Set after resetAllData, which zeroes the count. A longer answer is cut to kRows, the size of
    // both the data and the node arrays.
    m_count = std::min(count, kRows);
    for (int k = 0; k < m_count; ++k) {
        const RankData& d = answerId == kAnswerRank ? static_cast<const RankListAnswer*>(answer)->data(k)
                                                    : static_cast<const RankMachaiListAnswer*>(answer)->data(k);
        RankInfoData& e = m_data[static_cast<size_t>(k)];
        e.playerId = d.playerid();
        e.name = d.name();
        e.rank = static_cast<int>(d.num());
        e.job = static_cast<int>(d.job());
        e.guildName = d.guildname();
        e.avatarId = static_cast<int>(d.avatarid());
        // What the number means depends on both the answer and the current ranking, so
        // leaderboardValue picks it.
        e.value = static_cast<int>(leaderboardValue(answerId, static_cast<uint32_t>(m_type), d));
        // The henchman answer always leaves the wing at 0, so no wing is drawn on its first
        // player.
        e.wingId = answerId == kAnswerRank ? static_cast<int>(d.wingid()) : 0;
    }
    initData();
}

void RankController::initClubData(TEvent*) {
    // The hub's list also answers other screens: only the guild ranking on show takes it.
    if (m_type != kGuildRanking) return;
    resetAllData();
    GangManager* hub = GangManager::getInstance();
    // Pointers are sorted instead of the guilds themselves, so the hub's own list keeps its order.
    std::vector<const GangInfo*> guilds;
    for (const auto& g : hub->getGangList())
        if (g != nullptr) guilds.push_back(g.get());
    // Strongest first. The sort is not stable, so guilds of equal FightCapacity may come in either
    // order.
    std::sort(guilds.begin(), guilds.end(), [](const GangInfo* a, const GangInfo* b) { return a->FightCapacity > b->FightCapacity; });
    int c = 0;
    m_ownRank = 0;
    for (const GangInfo* g : guilds) {
        if (c >= kRows) break;
        // System guilds are skipped without using up a rank: if the second strongest is one, the
        // third strongest is shown as rank 2.
        if (g->IsSystemGang) continue;
        RankInfoData& e = m_data[static_cast<size_t>(c)];
        e.playerId = g->PresidentPlayerId;
        e.value = static_cast<int>(g->FightCapacity);
        e.job = static_cast<int>(g->PresidentJob);
        e.avatarId = static_cast<int>(g->PresidentAvatarId);
        e.wingId = static_cast<int>(g->PresidentWing);
        e.name = g->PresidentName;
        e.guildName = g->GangName;
        e.rank = c + 1;
        // An id of 0 means no guild and must not match. The own rank is found only among the rows
        // filled here; a guild beyond kRows leaves it at 0.
        if (g->GangId == hub->getCurrentGangID() && hub->getCurrentGangID() != 0) m_ownRank = c + 1;
        ++c;
    }
    m_count = c;
    initData();
}

void RankController::initData() {
    RankMediator* s = screen();
    // When the place is not a shown one, "myRank" is left blank, as resetAllData made it, and
    // "noRank" appears instead.
    if (isShownPlace(static_cast<uint32_t>(m_ownRank))) {
        setText(s->named("myRank"), std::to_string(m_ownRank));
        setShown(s->named("noRank"), false);
    } else {
        setShown(s->named("noRank"), true);
    }
    cocos2d::extension::ScrollView* scroll = s->getScroll();
    if (scroll != nullptr) {
        // Ten rows make a content height of 520, unless the view itself is taller.
        const float h = layOut(scroll, scroll->getViewSize().width, kRowPitch * static_cast<float>(m_count));
        const GangInfo* own = GangManager::getInstance()->getCurrentGang();
        for (int c = 0; c < m_count; ++c) {
            // A reference into the pool, so a node made here is kept for later rankings; rows
            // beyond m_count stay hidden from the reset.
            RankNode*& slot = m_rows[static_cast<size_t>(c)];
            if (slot == nullptr) {
                slot = RankNode::create();
                if (slot == nullptr) continue;
                scroll->addChild(slot);
            }
            // A row is placed by its lower edge, one pitch below the top for the first: with h at
            // 520, row 0 is at 468 and row 9 at 0.
            slot->setPosition(0, h - kRowPitch * static_cast<float>(c) - kRowPitch);
            slot->bindData(m_data[static_cast<size_t>(c)]);
            slot->setVisible(true);
            // The row data carries no guild id, so the player's own guild is recognised by its
            // name.
            if (m_type == kGuildRanking && own != nullptr && m_data[static_cast<size_t>(c)].guildName == own->GangName) slot->setMyselfColor();
        }
    }
    // An empty ranking shows no figure and no name; resetAllData has already taken off the
    // previous ones.
    if (m_count > 0) {
        const RankInfoData& first = m_data[0];
        initFirstPlayer(first.avatarId, first.job, first.wingId, first.name);
        if (cocos2d::Node* name = s->named("name1")) name->setColor(first.playerId == ownId() ? kOwn : kOther);
    }
    disableAllMenu(false);
}

void RankController::initFirstPlayer(int avatarId, int job, int wingId, const std::string& name) {
    RankMediator* s = screen();
    const tagRankSet* row = rankRow(m_type);
    if (auto* title = dynamic_cast<cocos2d::Sprite*>(s->named("title1"))) {
        if (row != nullptr)
            if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(row->badgeIcon))
                title->setSpriteFrame(frame);
        title->setVisible(true);
    }
    cocos2d::Node* parent = s->named("figureNode1");
    // An avatar id of 0 means none was chosen, and the job then serves as the key into the same
    // table.
    const int avatar = avatarId != 0 ? avatarId : job;
    if (parent == nullptr || GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatar) == nullptr) return;
    // The wing needs both an id of at least 1 and a ranking whose row has showWing at 1; otherwise
    // 0 is passed.
    const int wing = wingId >= 1 && row != nullptr && row->showWing == 1 ? wingId : 0;
    InterfaceFigure::Look look;
    look.faceRight = false;
    // The name is written only once a figure stands, so a failed figure leaves the label blank.
    if (m_figure.show(parent, avatar, wing, look) == nullptr) return;
    setText(s->named("name1"), name);
}

void RankController::resetAllData() {
    m_figure.free();
    RankMediator* s = screen();
    setText(s->named("name1"), "");
    setText(s->named("myRank"), "");
    setShown(s->named("noRank"), false);
    // Rows are emptied and hidden, not removed. Hiding matters for touch as well, because rowUnder
    // passes over invisible rows.
    for (RankNode* r : m_rows) {
        if (r == nullptr) continue;
        r->clear();
        r->setVisible(false);
    }
    // Default rows have playerId 0, which selectPlayer ignores. m_ownRank is not touched here, so
    // fillFromAnswer may set it before this call.
    m_data.fill(RankInfoData{});
    m_count = 0;
}

int RankController::rowUnder(cocos2d::Touch* touch) const {
    for (int c = 0; c < kRows; ++c) {
        RankNode* r = m_rows[static_cast<size_t>(c)];
        if (r == nullptr || !r->isVisible()) continue;
        // The "light" node's box is the touch area of the row, not the whole row node.
        if (cocos2d::Node* light = r->named("light"))
            if (worldBox(light).containsPoint(touch->getLocation())) return c;
    }
    return -1;
}

int RankController::tabUnder(cocos2d::Touch* touch) const {
    const auto& tabs = screen()->tabs();
    for (int i = 0; i < RankMediator::kTabs; ++i) {
        RankMenuNode* tab = tabs[static_cast<size_t>(i)];
        if (tab == nullptr || !tab->isVisible()) continue;
        cocos2d::Node* item = tab->named("item1");
        if (item == nullptr || item->getParent() == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(item);
        const cocos2d::Size size = item->getContentSize();
        // The item's position is taken as its centre: a 100 by 40 item at (65, 200) is hit from x
        // 15 to 115 and from y 180 to 220.
        if (std::fabs(touch->getLocation().x - at.x) <= size.width / 2 && std::fabs(touch->getLocation().y - at.y) <= size.height / 2) return i;
    }
    return -1;
}

bool RankController::checkTouchDown(cocos2d::Touch* touch) {
    if (touch == nullptr) return false;
    // The list's visible box is tested first, because rows scrolled out of it still have world
    // positions and would otherwise be hit.
    if (insideView(screen()->getScroll(), touch->getLocation())) {
        // Takes the highlight off the earlier choice even when the press then lands between rows.
        for (RankNode* r : m_rows)
            if (r != nullptr && r->isVisible()) r->unselected();
        const int row = rowUnder(touch);
        if (row >= 0) {
            m_rows[static_cast<size_t>(row)]->selected();
            m_pressedRow = row;
            return true;
        }
    } else if (insideView(screen()->getMenuScroll(), touch->getLocation())) {
        const int tab = tabUnder(touch);
        if (tab >= 0) {
            m_pressedTab = tab;
            return true;
        }
    }
    return false;
}

bool RankController::checkTouchUp(cocos2d::Touch* touch) {
    if (touch == nullptr) return false;
    if (insideView(screen()->getScroll(), touch->getLocation())) {
        const int row = rowUnder(touch);
        // The finger must come up on the row index stored by the press; sliding to a neighbouring
        // row opens nothing.
        if (row >= 0 && row == m_pressedRow) {
            selectPlayer(m_rows[static_cast<size_t>(row)]->getPlayer());
            return true;
        }
    } else if (insideView(screen()->getMenuScroll(), touch->getLocation())) {
        const int tab = tabUnder(touch);
        // As with rows, the release has to be on the tab that was pressed before its ranking is
        // requested.
        if (tab >= 0 && tab == m_pressedTab) {
            getRankType(screen()->tabs()[static_cast<size_t>(tab)]->getRankType());
            return true;
        }
    }
    return false;
}

void RankController::onTouchDown(TEvent* event) {
    // Cleared before the checks, so a press that is ignored can't leave an older one waiting for
    // its release.
    m_pending = false;
    if (!m_touchEnabled) return;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_start = touch->getLocation();
    m_pending = checkTouchDown(touch);
}

void RankController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Only vertical travel counts, as the lists scroll that way: a press at y 300 is dropped once
    // the finger reaches 240 or 360. Moving back does not revive it.
    if (touch != nullptr && std::fabs(touch->getLocation().y - m_start.y) >= kCancelDrag) m_pending = false;
}

void RankController::onTouchUp(TEvent* event) {
    // Input may have been disabled between press and release, so it is checked again here.
    if (!m_pending || !m_touchEnabled) return;
    // Reset before acting, so one press leads to at most one action.
    m_pending = false;
    checkTouchUp(touchOfEvent(event));
}

void RankController::selectPlayer(uint64_t id) {
    // Id 0 marks a row with no player behind it.
    if (id == 0) return;
    auto* view = dynamic_cast<ViewPlayerMediator*>(getSceneMediator(kPlayerTown, kPlayerBattle, true));
    if (view == nullptr) return;
    // A viewer that has no target yet is attached to this screen's own target; one that has is
    // left where it is.
    if (view->getTarget() == nullptr) view->registerTarget(screen()->getTarget());
    if (view->getView() != nullptr) view->getView()->setLocalZOrder(kPlayerZ);
    view->setShowBtn(false);
    // Sent last, when the viewer exists and is set up to hear it. The data points to this method's
    // parameter, so the id must be copied by whoever keeps it.
    TMessage::getInstance()->sendMsg(kMsgShowPlayer, &id);
}

// ---------------------------------------------------------------- the model

RankModel::RankModel() {
    // Listening spans the model's whole life, from constructor to destructor, so both handlers
    // must cope with an answer that finds no controller.
    ServerTool::getInstance()->listenMsg(kAnswerRank, m_list);
    ServerTool::getInstance()->listenMsg(kAnswerHenchmen, m_henchmen);
}

RankModel::~RankModel() {
    ServerTool::getInstance()->removeMsg(kAnswerRank, m_list);
    ServerTool::getInstance()->removeMsg(kAnswerHenchmen, m_henchmen);
}

void RankModel::onRankListCall(int type) {
    RankListRequest request;
    request.set_type(static_cast<uint32_t>(type));
    request.set_flag(kRequestFlag);
    ServerTool::getInstance()->send(kRequestRank, request);
}

void RankModel::onRankListBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RankListAnswer*>(event->data) : nullptr;
    if (answer == nullptr || getController() == nullptr) return;
    if (answer->result() != 0) {
        // A refusal changes no rows: the error is reported and input is given back, because
        // initData, which normally does that, is not reached.
        UtilTool::logOutError(static_cast<int>(answer->result()));
        getController()->disableAllMenu(false);  // the rows shown before stay usable
        return;
    }
    getController()->fillFromAnswer(kAnswerRank, answer->num(), answer->data_size(), answer);
}

// Works like onRankListBack for the henchman ranking, whose answer is another message type; the id
// passed on tells fillFromAnswer which cast to use.
void RankModel::onMazaiRankListBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RankMachaiListAnswer*>(event->data) : nullptr;
    if (answer == nullptr || getController() == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        getController()->disableAllMenu(false);
        return;
    }
    getController()->fillFromAnswer(kAnswerHenchmen, answer->num(), answer->data_size(), answer);
}

}  // namespace fightNS
