/*
 * Shows page by page who in the guild has attacked the boss, with the attacks left to the guild
 * and the gain at its next level. The model asks for the list of the current place; each good
 * answer replaces its list, hands the screen the used attacks and a valid page, and has everything
 * redrawn. The page buttons only change the page and redraw from that list. Drawing and the chat
 * button share one rule: a person's index is the page, counted from 0, times kRows, plus the row.
 */
#include "modules/tower/ui/gangUI/GangBossPersonListUIMVC.h"

#include <algorithm>
#include <cstdio>

#include "GuildBossAttackListAnswer.pb.h"
#include "GuildBossCommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/GangDataManage.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr int kRequestList = 802, kAnswerList = 803;
constexpr int kFormulaMemberAttacks = 65;
constexpr int kTextNextLevel = 727;
constexpr unsigned kChatScreen = 1;
constexpr int kChatZ = 25;
constexpr const char* kTag = "GangBossPersonList";

// The guild's boss attack limit at a level, or -1 without its row.
int attackLimit(uint32_t level) {
    const tagGangLevelSet* row = GameConfigData::getInstance()->m_GangLevelSet.getDataById(static_cast<int>(level));
    // -1 keeps a missing level apart from a limit of 0; upDataUI() uses the difference to tell
    // that there is no next level.
    return row != nullptr ? row->bossTimes : -1;
}

}  // namespace

// ---------------------------------------------------------------- the screen

GangBossPersonListUIMediator::GangBossPersonListUIMediator() : LayoutMediator(Leave::Purge) {}

void GangBossPersonListUIMediator::initContorler() { m_controller = new GangBossPersonListUIController(); }

// Null as long as there is no controller, so callers must test it. The cast holds because the
// controller's initModle() creates this very type.
GangBossPersonListUIModel* GangBossPersonListUIMediator::modle() const {
    return m_controller != nullptr ? static_cast<GangBossPersonListUIModel*>(m_controller->getModle()) : nullptr;
}

void GangBossPersonListUIMediator::inited() {
    loadLayout("ui/Guild/Tiaozhanmingdan.ccbi", "ChatMVC");
    m_quota = labelNamed(m_view, "minge");
    m_nextLevel = labelNamed(m_view, "label");
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
    // A missing scroll view is only logged; the rest of the screen is still set up.
    if (m_scroll == nullptr) GameDebugger::sendLog(kTag, 0, "Tiaozhanmingdan: no scroll view \"scrollView\"");
    // Builds a node name from a pattern, so "node%d" with 3 finds "node3". The longest pattern
    // used below fits the 32 characters with room to spare.
    auto numbered = [&](const char* pattern, int n) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, n);
        return node(name);
    };
    auto label = [&](const char* pattern, int n) { return dynamic_cast<cocos2d::Label*>(numbered(pattern, n)); };
    // Node names count from 1 and m_rows from 0, so "node1" belongs to m_rows[0]. A label or
    // sprite that is missing or of another type becomes null.
    for (int n = 1; n <= kRows; ++n) {
        uiItem& r = m_rows[static_cast<size_t>(n - 1)];
        r.node = numbered("node%d", n);
        r.head = dynamic_cast<cocos2d::Sprite*>(numbered("head%d", n));
        r.name = label("Name%d", n);
        r.vip = label("mazai_vip_num%d", n);
        r.level = label("lv%d", n);
        r.encouragements = label("guwu%d", n);
        r.attacks = label("canyu%d", n);
        r.office = label("zhiwei%d", n);
    }
    m_close = node("close");
    m_pageLabel = labelNamed(m_view, "curpage");
    m_page = 0;
    // The level is read here and not at each redraw. Without a guild it keeps its initial value.
    if (const GangInfo* gang = GangManager::getInstance()->getCurrentGang()) m_guildLevel = gang->GangLevel;
}

bool GangBossPersonListUIMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangBossPersonListUIMediator::setVisible(bool visible) { setScreenShown(m_view, visible); }

bool GangBossPersonListUIMediator::isInTheBtn(cocos2d::Vec2 point) const {
    // A button without a parent is not in the scene, so no point can hit it.
    return m_close != nullptr && m_close->getParent() != nullptr && worldBox(m_close).containsPoint(point);
}

int GangBossPersonListUIMediator::lastPage() const {
    const GangBossPersonListUIModel* model = modle();
    return model != nullptr ? static_cast<int>(model->list().size()) / kRows : 0;
}

void GangBossPersonListUIMediator::upDataUI() {
    const GangBossPersonListUIModel* model = modle();
    if (m_view == nullptr || model == nullptr) return;
    const std::vector<GangBossPersonListUIModel::personDaraItem>& list = model->list();
    const int count = static_cast<int>(list.size());
    // All rows are hidden first and only the filled ones shown again, so a short page leaves
    // nothing of the page before.
    for (uiItem& r : m_rows) setShown(r.node, false);
    // A level without a row counts as limit 0 here, so the -1 never reaches the labels.
    const int limit = std::max(0, attackLimit(m_guildLevel));
    // Shows what is left, not what was used: a limit of 10 with 3 used reads "7/10".
    setLabelText(m_quota, concatChar("%d/%d", limit - m_used, limit));
    // With a limit of 10 at level 4 and 12 at level 5, the text is given 5 and 2, the next level
    // and the attacks it adds. At the top level there is no next row and the label is cleared.
    const int next = attackLimit(m_guildLevel + 1);
    setLabelText(m_nextLevel, next >= 0 ? formatTableText(tableText(kTextNextLevel).c_str(),
                                                          {std::to_string(m_guildLevel + 1), std::to_string(next - limit)})
                                        : std::string());
    setLabelText(m_pageLabel, concatChar("%d/%d", m_page + 1, count / kRows + 1));
    // The limit is the same for every member, so it is worked out once before the loop.
    const int memberLimit = formulaWhole(kFormulaMemberAttacks);
    // People left for this page, held between 0 and a full page. With 5 rows to a page, 12 people
    // on page 2 leave 2 rows; a page past the end gives 0 and the loop does not run.
    const int shown = std::clamp(count - m_page * kRows, 0, kRows);
    for (int i = 0; i < shown; ++i) {
        const GangBossPersonListUIModel::personDaraItem& who = list[static_cast<size_t>(m_page * kRows + i)];
        uiItem& r = m_rows[static_cast<size_t>(i)];
        setShown(r.node, true);
        if (r.head != nullptr) {
            // If there is no picture for the job, the sprite keeps the one it had.
            if (cocos2d::SpriteFrame* head = IconManager::getInstance()->getHeadIconSpriteFrameByJob(who.job)) r.head->setSpriteFrame(head);
        }
        setLabelText(r.name, who.name);
        setLabelText(r.vip, concatChar("%d", who.vip));
        setLabelText(r.level, concatChar("Lv.%d", who.level));
        setLabelText(r.office, GangManager::getInstance()->getGangPostStringByType(who.office));
        setLabelText(r.attacks, concatChar("%d/%d", who.attackCount, memberLimit));
        setLabelText(r.encouragements, concatChar("%d", who.encourageCount));
    }
    // Takes the rows of this page, not the whole count, since only they lie in the scroll view.
    layoutPagedRows(m_scroll, node("name"), shown, kRowHeight);
}

// ---------------------------------------------------------------- the controller

void GangBossPersonListUIController::initModle() { m_modle = new GangBossPersonListUIModel(); }

void GangBossPersonListUIController::inited() {
    using C = GangBossPersonListUIController;
    m_events.bindModal(screen()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                       {{"onCloseClick", &C::onCloseClick}, {"onLeftClick", &C::onLeftClick},
                        {"onRightClick", &C::onRightClick}, {"onFenpeiclick", &C::onFenpeiclick},
                        {"onLianxi1CLick", &C::onLianxi1CLick}});
}

void GangBossPersonListUIController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Written at every press, so a press elsewhere also clears what an earlier one left.
    m_closePressed = touch != nullptr && screen()->isInTheBtn(touch->getLocation());
}

void GangBossPersonListUIController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Closing needs both press and release on the button. The flag is copied and cleared before
    // the release, as this controller must not be touched after it.
    const bool pressed = m_closePressed;
    m_closePressed = false;
    if (pressed && touch != nullptr && screen()->isInTheBtn(touch->getLocation()))
        TowerMediatorManager::getInstance()->releaseMediator(GangBossPersonListUIMediator::kScreen);
}

// Stops at the first page. No request is sent; the list in the model is drawn again.
void GangBossPersonListUIController::onLeftClick(TEvent*) {
    if (screen()->page() <= 0) return;
    screen()->setPage(screen()->page() - 1);
    screen()->upDataUI();
}

void GangBossPersonListUIController::onRightClick(TEvent*) {
    if (screen()->page() >= screen()->lastPage()) return;
    screen()->setPage(screen()->page() + 1);
    screen()->upDataUI();
}

// Asks the server again. The page is kept for now and adjusted when the answer comes.
void GangBossPersonListUIController::onFenpeiclick(TEvent*) {
    if (GangBossPersonListUIModel* model = screen()->modle()) model->requestPersonList();
}

void GangBossPersonListUIController::onLianxi1CLick(TEvent* event) {
    cocos2d::Node* button = menuSenderOf(event);
    const GangBossPersonListUIModel* model = screen()->modle();
    if (button == nullptr || model == nullptr) return;
    // The tag is the row on the page: with 5 rows to a page, tag 1 on page 2 is index 11. Widening
    // before the multiplication keeps it from overflowing.
    const long long at = static_cast<long long>(screen()->page()) * GangBossPersonListUIMediator::kRows + button->getTag();
    // The tag needs its own test, because -1 on page 1 would give index 4, a valid person from the
    // page before.
    if (button->getTag() < 0 || at >= static_cast<long long>(model->list().size())) return;
    // A copy, so the chat calls below don't depend on the model's list staying as it is.
    const GangBossPersonListUIModel::personDaraItem who = model->list()[static_cast<size_t>(at)];
    CommonMediatorManager* common = CommonMediatorManager::getInstance();
    // A chat that is already open is released first, so the private talk starts in a newly made
    // screen.
    if (common->getMediator(kChatScreen, false) != nullptr) common->releaseMediator(kChatScreen);
    auto* chat = dynamic_cast<CharUIMediator*>(common->getMediator(kChatScreen, true));
    if (chat == nullptr) return;
    chat->registerTarget(screen()->getTarget());
    if (chat->getView() != nullptr) chat->getView()->setLocalZOrder(kChatZ);
    chat->setvisible(true);
    chat->setPrivateChar(who.playerId, who.name);
}

// ---------------------------------------------------------------- the model

GangBossPersonListUIModel::~GangBossPersonListUIModel() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kAnswerList, m_answer);
}

void GangBossPersonListUIModel::inited() {
    // The flag keeps a second call from registering the handler twice. Listening comes before the
    // request, so the answer cannot be missed; the request itself goes out on every call.
    if (!m_listening) {
        m_listening = true;
        ServerTool::getInstance()->listenMsg(kAnswerList, m_answer);
    }
    requestPersonList();
}

void GangBossPersonListUIModel::requestPersonList() {
    GuildBossCommonRequest request;
    // The place is read when the request is sent, so a refresh asks about the one current at that
    // moment.
    request.set_domainid(static_cast<uint32_t>(GameServerData::getInstance()->getGangDataManage()->m_curPlace));
    ServerTool::getInstance()->send(kRequestList, request);
}

void GangBossPersonListUIModel::onAnswerList(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const GuildBossAttackListAnswer*>(event->data) : nullptr;
    GangBossPersonListUIMediator* s = screen();
    if (answer == nullptr || s == nullptr) return;
    // A refused request leaves the old list, page and labels as they were.
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "onAnswerList: result %u", answer->result());
        return;
    }
    // Cleared only after the checks, as the answer holds the complete list and replaces the old
    // one. The values below are matched by position, so their order must follow the fields of
    // personDaraItem; most are plain integers, and a swap would compile unnoticed.
    m_list.clear();
    for (const GuildBossAttackPlayerData& p : answer->list())
        m_list.push_back({p.playerid(), p.name(), static_cast<int32_t>(p.level()), static_cast<int32_t>(p.job()),
                          static_cast<int32_t>(p.office()), static_cast<int32_t>(p.vip()),
                          static_cast<int32_t>(p.attackcount()), static_cast<int32_t>(p.encouragecount())});
    // The used attacks and the page must both be set before upDataUI(), which draws from them.
    s->setAttacksUsed(static_cast<int>(answer->guildattackedcount()));
    // A shorter list than the page needs shows the last page that still has rows.
    const int count = static_cast<int>(m_list.size());
    s->setPage(pageForList(s->page(), count, GangBossPersonListUIMediator::kRows));
    s->upDataUI();
}

}  // namespace fightNS
