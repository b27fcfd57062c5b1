/*
 * Shows the guild's stored items page by page and lets members ask for them or the president give
 * them out. The items are not kept in the model: screen, controller and model read the shared list
 * in GangDataManage through storage(). The model sends requests, and a good answer to a demand or
 * a sharing request makes it ask for the list again; the list answer then corrects the page and
 * redraws the rows. A row button carries its row in its tag, and page and row together give the
 * item's index. For the president a row opens the distribute screen.
 */
#include "modules/tower/ui/gangUI/GangStorageUIMVC.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GuildStoreDemandRequest.pb.h"
#include "GuildRules.h"
#include "GuildStoreListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/GangDataManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangStorageDistributeUIMediator.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

// Each answer number is its request plus one; the model listens for the three answers.
constexpr int kRequestList = 792, kAnswerList = 793, kRequestDemand = 794, kAnswerDemand = 795, kRequestShare = 800,
              kAnswerShare = 801;
constexpr int kFormulaChances = 68;
constexpr int kTextDemands = 722, kTextNoChance = 723, kTextTimeLeft = 724, kTextShared = 729;
// The server's form of the check in requestNeedItem; both show the same text.
constexpr int kResultNoChance = 69;
constexpr int kSoundButton = 22;
// Has to equal GangStorageDistributeUIMediator::kScreen, since onDistribute casts what it opens to
// that class.
constexpr unsigned kDistributeScreen = 212;
constexpr const char* kTag = "GangStorage";

GangDataManage* storage() { return GameServerData::getInstance()->getGangDataManage(); }

template <class M>
const M* answerOf(TEvent* event) {
    return event != nullptr ? static_cast<const M*>(event->data) : nullptr;
}

// The row a row button's tag names, or -1.
int rowOf(TEvent* event) {
    // Tags count from 0, while the numbers in the layout's node names count from 1. A missing
    // sender or a tag outside the rows gives -1, and the callers then do nothing.
    cocos2d::Node* button = menuSenderOf(event);
    const int tag = button != nullptr ? button->getTag() : -1;
    return tag >= 0 && tag < GangStorageUIMediator::kRows ? tag : -1;
}

}  // namespace

// ---------------------------------------------------------------- the screen

GangStorageUIMediator::GangStorageUIMediator() : LayoutMediator(Leave::Purge) {}

// The slots were created with new in inited, so each is emptied and then released here; rows whose
// layout had no slot sprite are skipped.
GangStorageUIMediator::~GangStorageUIMediator() {
    for (uiItem& r : m_rows) {
        if (r.slot == nullptr) continue;
        r.slot->m_mediator->ClearItemIconIgnoreIndex();
        r.slot->release();
        r.slot = nullptr;
    }
}

void GangStorageUIMediator::initContorler() { m_controller = new GangStorageUIController(); }

// Collects the nodes of each row once, so that redrawing only fills and hides them. The layout has
// to be loaded before the first lookup.
void GangStorageUIMediator::inited() {
    loadLayout("ui/Guild/GuildFenpei.ccbi", "gangStore");
    // Puts the row number into a node name: "slot%d" with 3 gives "slot3". The pattern is used as
    // a format, so it needs exactly one %d, and the finished name has to fit in 31 characters.
    auto numbered = [&](const char* pattern, int n) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, n);
        return node(name);
    };
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scrollView"));
    if (m_scroll == nullptr) GameDebugger::sendLog(kTag, 0, "GuildFenpei: no scroll view \"scrollView\"");
    // n is the number in the layout's names and runs from 1, so row "slot1" is stored in
    // m_rows[0].
    for (int n = 1; n <= kRows; ++n) {
        uiItem& r = m_rows[static_cast<size_t>(n - 1)];
        r.node = numbered("xignqing%d", n);
        if (auto* base = dynamic_cast<cocos2d::Sprite*>(numbered("slot%d", n))) r.slot = new Slot(base);
        r.name = dynamic_cast<cocos2d::Label*>(numbered("name%d", n));
        r.demands = dynamic_cast<cocos2d::Label*>(numbered("Label%d", n));
        r.time = dynamic_cast<cocos2d::Label*>(numbered("percent%d", n));
        r.light = numbered("iconLight%d", n);
        r.demand = numbered("xuqiu%d", n);
        r.distribute = numbered("fenpei%d", n);
        r.demanded = numbered("yixuqiu%d", n);
        r.bar = numbered("iconLoading%d", n);
        r.backing = numbered("fp%d", n);
    }
    m_close = node("close");
    m_page = 0;
    if (const GangInfo* gang = GangManager::getInstance()->getCurrentGang()) m_presidentName = gang->PresidentName;
    m_pageLabel = labelNamed(m_view, "curPageNum");
    m_chances = labelNamed(m_view, "needTimes2");
    m_presidentButtons = node("btnNode");
    // The role is decided once, by comparing names when the screen opens, and the name has to be
    // read from the guild first. upDataUI and onDistribute both rely on this flag, so buttons and
    // clicks agree.
    m_president = GameServerData::getInstance()->getPlayerMyself()->getName() == m_presidentName;
    if (!m_president) setShown(m_presidentButtons, false);
    m_tipParent.hold(cocos2d::Node::create());
    m_view->addChild(m_tipParent.get(), 20);
}

bool GangStorageUIMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangStorageUIMediator::setVisible(bool visible) { setScreenShown(m_view, visible); }

// A close node that is missing or has no parent is never hit.
bool GangStorageUIMediator::isInTheBtn(cocos2d::Vec2 point) const {
    return m_close != nullptr && m_close->getParent() != nullptr && worldBox(m_close).containsPoint(point);
}

// Pages count from 0, so an empty storage gives page 0. The page label in upDataUI uses the same
// division plus one; change the two together.
int GangStorageUIMediator::lastPage() const { return static_cast<int>(storage()->getStorage().size()) / kRows; }

// Row r of page p is item p * kRows + r, worked out in long long so that a large page cannot
// overflow. Null means no item at that place. The pointer leads into the storage vector and is
// good only until that list changes.
const GangStoreItem* GangStorageUIMediator::itemAt(int row) const {
    const std::vector<GangStoreItem>& items = storage()->getStorage();
    const long long at = static_cast<long long>(m_page) * kRows + row;
    return row >= 0 && row < kRows && at >= 0 && at < static_cast<long long>(items.size()) ? &items[static_cast<size_t>(at)]
                                                                                          : nullptr;
}

// Redraws the current page from the shared storage without asking the server. Rows are hidden
// first, so the ones past the end of a short last page stay hidden.
void GangStorageUIMediator::upDataUI() {
    if (m_view == nullptr) return;
    const std::vector<GangStoreItem>& items = storage()->getStorage();
    const int count = static_cast<int>(items.size());
    for (uiItem& r : m_rows) setShown(r.node, false);
    // The page is kept from 0 and shown from 1: page 0 of an empty storage reads "1/1".
    setLabelText(m_pageLabel, concatChar("%d/%d", m_page + 1, count / kRows + 1));
    setLabelText(m_chances, concatChar("%d/%d", storage()->getDemandChance(), formulaWhole(kFormulaChances)));
    // With kRows + 2 items, page 0 is cut down to kRows and page 1 shows 2. A page past the end
    // would give a negative number, which becomes 0, so the loop never reads outside the list.
    const int shown = std::clamp(count - m_page * kRows, 0, kRows);
    IconManager* icons = IconManager::getInstance();
    for (int i = 0; i < shown; ++i) {
        const GangStoreItem& item = items[static_cast<size_t>(m_page * kRows + i)];
        uiItem& r = m_rows[static_cast<size_t>(i)];
        setShown(r.node, true);
        // Expiry comes before start here, while storeBarWidth takes the start first; both are
        // plain numbers, so the compiler would not notice a swap.
        upDataTheTimeUi(i, item.expireTime, item.startTime);
        if (r.slot != nullptr) {
            // The slots are reused from page to page, so the previous item's icon is removed
            // first.
            r.slot->m_mediator->ClearItemIconIgnoreIndex();
            r.slot->m_mediator->addIconOutLineOrInLine(static_cast<int>(item.itemId));
            r.slot->m_mediator->addCurItemNum(static_cast<int>(item.count), true);
        }
        if (r.name != nullptr) {
            const char* name = icons->getItemNameById(item.itemId);
            r.name->setString(name != nullptr ? name : "");
            r.name->setColor(icons->getItemColorById(item.itemId));
        }
        setLabelText(r.demands, formatTableText(tableText(kTextDemands).c_str(), std::to_string(item.demandCount)));
        // Shown again on each redraw because the last case below hides it, and the next item in
        // this row may need it.
        setShown(r.backing, true);
        // The president gets the distribute button, a member who has not asked yet gets the demand
        // button, and one who has asked sees the "demanded" mark without the backing.
        if (m_president) {
            setShown(r.distribute, true);
            setShown(r.demand, false);
        } else if (item.demanded == 0) {
            setShown(r.distribute, false);
            setShown(r.demand, true);
            setShown(r.demanded, false);
        } else {
            setShown(r.distribute, false);
            setShown(r.demand, false);
            setShown(r.demanded, true);
            setShown(r.backing, false);
        }
    }
    layoutPagedRows(m_scroll, node("name"), shown, kRowHeight);
}

// Fills the remaining time and the bar of one row, measured against the server's clock rather than
// the device's.
void GangStorageUIMediator::upDataTheTimeUi(int row, unsigned expireTime, unsigned startTime) {
    if (row < 0 || row >= kRows) return;
    uiItem& r = m_rows[static_cast<size_t>(row)];
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // In seconds; hours and minutes are split from it, so 3725 gives 1 hour and 2 minutes.
    const long long left = storeTimeLeft(expireTime, now);
    setLabelText(r.time, formatTableText(tableText(kTextTimeLeft).c_str(),
                                         {std::to_string(left / 3600), std::to_string(left % 3600 / 60), std::to_string(left)}));
    // Cut to a whole number, so a width below 1 becomes 0, and bar and light are then both hidden.
    const int width = static_cast<int>(storeBarWidth(startTime, expireTime, now));
    setBarWidth(r.bar, static_cast<float>(width));
    // Puts the light at the bar's far end: a bar at x 20 with width 57 puts it at 77. This holds
    // while the bar grows to the right from its own position and both share a parent.
    if (r.bar != nullptr && r.light != nullptr) r.light->setPositionX(static_cast<float>(width) + r.bar->getPositionX());
    setShown(r.bar, width > 0);
    setShown(r.light, width > 0);
}

// A row without an item shows no tip.
void GangStorageUIMediator::creatTip(int row, cocos2d::Vec2 point) {
    if (const GangStoreItem* item = itemAt(row))
        showItemTips(static_cast<int>(item->itemId), point, m_tipParent.get(), kTipsFirstFour | kTipsPetItems);
}

// ---------------------------------------------------------------- the controller

void GangStorageUIController::initModle() { m_modle = new GangStorageUIModel(); }

GangStorageUIModel* GangStorageUIController::model() const { return static_cast<GangStorageUIModel*>(m_modle); }

// The quoted names have to match the layout's callbacks. The close button has two ways in: its
// click callback and the touch pair below.
void GangStorageUIController::inited() {
    using C = GangStorageUIController;
    GUILayer* view = screen()->getView();
    m_events.bindModal(view, this, &C::onTouchDown, &C::onTouchEnd,
                       {{"onCloseClick", &C::onCloseClick}, {"onLeftClick", &C::onLeftClick},
                        {"onRightClick", &C::onRightClick}, {"onFenpeiclick", &C::onFenpeiclick},
                        {"onTipInfoClick", &C::onTipInfoClick}, {"onDistribute", &C::onDistribute}});
}

// Remembers whether the press began on the close button; the release decides.
void GangStorageUIController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_closePressed = touch != nullptr && screen()->isInTheBtn(touch->getLocation());
}

// Closes only when press and release are both on the button, so sliding off cancels. The flag is
// copied and reset first because onCloseClick ends this controller, and nothing may use its
// members afterwards.
void GangStorageUIController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    const bool pressed = m_closePressed;
    m_closePressed = false;
    if (pressed && touch != nullptr && screen()->isInTheBtn(touch->getLocation())) onCloseClick();
}

// Places the tip beside the slot of the clicked row; a slot whose base node is missing or detached
// gives none.
void GangStorageUIController::onTipInfoClick(TEvent* event) {
    const int row = rowOf(event);
    if (row < 0) return;
    GameMusicTool::playEventByEnum(kSoundButton);
    Slot* slot = screen()->row(row).slot;
    cocos2d::Node* base = slot != nullptr ? slot->m_mediator->m_baseNode : nullptr;
    if (base == nullptr || base->getParent() == nullptr) return;
    // The content size ignores scaling, so the node's own scale is applied: 80 by 80 at scale 0.5
    // becomes 40 by 40, and the tip point moves 20 right and 20 down.
    const cocos2d::Size size(base->getContentSize().width * base->getScaleX(), base->getContentSize().height * base->getScaleY());
    const cocos2d::Vec2 at = worldPositionOf(base);
    screen()->creatTip(row, at + cocos2d::Vec2(size.width / 2, -size.height / 2));
}

// Serves both roles: a member's click asks for the item, the president's opens the list of those
// who asked.
void GangStorageUIController::onDistribute(TEvent* event) {
    const int row = rowOf(event);
    const GangStoreItem* item = row >= 0 ? screen()->itemAt(row) : nullptr;
    if (item == nullptr) return;
    GameMusicTool::playEventByEnum(kSoundButton);
    if (!screen()->isPresident()) {
        model()->requestNeedItem(static_cast<int>(item->pos));
        return;
    }
    // Copied out before the other screen is made, because item points into the shared storage
    // list.
    const int pos = static_cast<int>(item->pos), itemId = static_cast<int>(item->itemId);
    auto* list = dynamic_cast<GangStorageDistributeUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kDistributeScreen, true));
    if (list == nullptr) return;
    list->registerTarget(screen()->getTarget());
    // Comes last because it sends the demand request and writes to the label and slot that the
    // list screen's inited has looked up.
    list->setServerPos(pos, itemId);
}

void GangStorageUIController::onCloseClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(GangStorageUIMediator::kScreen);
}

// Paging only redraws from the stored list; on page 0 the click makes its sound and nothing else.
void GangStorageUIController::onLeftClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    if (screen()->page() <= 0) return;
    screen()->setPage(screen()->page() - 1);
    screen()->upDataUI();
}

void GangStorageUIController::onRightClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    // The end is worked out anew on each click, so it follows a storage that has grown or shrunk.
    if (screen()->page() >= screen()->lastPage()) return;
    screen()->setPage(screen()->page() + 1);
    screen()->upDataUI();
}

void GangStorageUIController::onFenpeiclick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    model()->requestOneTimeAllocation();
}

// ---------------------------------------------------------------- the model

GangStorageUIModel::GangStorageUIModel() = default;

// The handles are destroyed with m_answers after this body, so ServerTool has to drop them here.
GangStorageUIModel::~GangStorageUIModel() {
    for (auto& [id, handle] : m_answers) ServerTool::getInstance()->removeMsg(id, *handle);
}

// Registers the three answers once, then asks for the list on each call. Listening has to be in
// place before the request goes out, so that its answer finds a handler.
void GangStorageUIModel::inited() {
    using M = GangStorageUIModel;
    if (m_answers.empty()) {
        const std::pair<int, void (M::*)(TEvent*)> answers[] = {
            {kAnswerDemand, &M::onAnswerNeedItem}, {kAnswerList, &M::onAnswerStorageList}, {kAnswerShare, &M::onAnswerOneTimeAllocation}};
        for (const auto& [id, handler] : answers) {
            // Each handle is allocated on its own because ServerTool is given a reference to it;
            // stored directly in the vector, handles would move when it grows.
            m_answers.emplace_back(id, std::make_unique<TEventHandle<M>>(this, handler));
            ServerTool::getInstance()->listenMsg(id, *m_answers.back().second);
        }
    }
    requestStorageList();
}

void GangStorageUIModel::requestStorageList() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequestList, request);
}

// With no chances left the player is told at once and nothing is sent. Otherwise the lock lets one
// demand out at a time, until its answer comes.
void GangStorageUIModel::requestNeedItem(int pos) {
    if (storage()->getDemandChance() <= 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoChance);
        return;
    }
    GuildStoreDemandRequest request;
    request.set_pos(static_cast<uint32_t>(pos));
    m_demandOut.send(kRequestDemand, request);
}

void GangStorageUIModel::requestOneTimeAllocation() {
    CommonRequest request;
    m_shareOut.send(kRequestShare, request);
}

// Takes only the result from the answer; the rows come from storage(), which therefore has to hold
// the new list before this handler runs. On an error the old page stays on the screen.
void GangStorageUIModel::onAnswerStorageList(TEvent* event) {
    const auto* answer = answerOf<GuildStoreListAnswer>(event);
    GangStorageUIMediator* s = screen();
    if (answer == nullptr || s == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "onAnswerStorageList: result %u", answer->result());
        return;
    }
    // A shorter list than the page needs shows the last page that still has rows.
    const int count = static_cast<int>(storage()->getStorage().size());
    s->setPage(pageForList(s->page(), count, GangStorageUIMediator::kRows));
    s->upDataUI();
}

void GangStorageUIModel::onAnswerNeedItem(TEvent* event) {
    const auto* answer = answerOf<CommonAnswer>(event);
    if (answer == nullptr) return;
    // Released for any result, so a refused demand does not block the next one.
    m_demandOut.release();
    // The list is asked for again instead of changing the row here, so demand count, mark and
    // chances are all redrawn from the stored data.
    if (answer->result() == 0) requestStorageList();
    else if (answer->result() == kResultNoChance) CommonTipsManage::getInstance()->playAnimTipsText(kTextNoChance);
    else GameDebugger::sendLog(kTag, 0, "onAnswerNeedItem: result %u", answer->result());
}

// Works like the demand answer: the lock is freed first, an error is only logged, and success
// shows a text and fetches the list, since sharing can change many rows at once.
void GangStorageUIModel::onAnswerOneTimeAllocation(TEvent* event) {
    const auto* answer = answerOf<CommonAnswer>(event);
    if (answer == nullptr) return;
    m_shareOut.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "onAnswerOneTimeAllocation: result %u", answer->result());
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kTextShared);
    requestStorageList();
}

}  // namespace fightNS
