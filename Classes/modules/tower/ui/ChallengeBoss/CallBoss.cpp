/*
 * Runs the summoned boss screen, which pages through the bosses, shows one at a time and lets the
 * player summon it or enter its fight. inited(parent) loads the layout, registers the listeners
 * and asks for the boss list; onInfoAnswer() fills m_bosses and has updateCallBossInfo() draw the
 * page that m_cur_page selects. The frame tick keeps the clocks running and redraws once an entry
 * delay ends. A summon passes through the confirmation screen and comes back by summon(), while
 * entering goes through enter() and sendCreate(). Each of these two requests has its own lock,
 * held until its answer.
 */
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossRaidRules.h"
#include "BossSummonRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TownAccess.h"
#include "modules/common/WaitUtil.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/ChallengeBoss/BossTips1.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"

namespace fightNS {

// This is shared by all instances and not reset on opening, so a reopened screen starts at the
// page last viewed. It may lie beyond the current list, which is why readers check it against
// m_bosses.
int m_cur_page = 0;

namespace {

constexpr const char* kTag = "CallBoss";
constexpr const char* kLayout = "ui/ChallengeBoss/CallBoss.ccbi";
constexpr int kFrameTick = 904;
// kNotSummoned is compared with the state of a boss; any other state counts as summoned on this
// screen.
constexpr int kSummonedKind = 2, kNotSummoned = 3;
constexpr int kLevelText = 541, kUnavailableText = 78, kEnterText = 668, kLimitText = 738;
constexpr int kHelpTopic = 15;
const cocos2d::Color4B kRed(255, 0, 0, 255);

GameConfigData* config() { return GameConfigData::getInstance(); }

// The figure resource of a summoned boss: its boss map's boss monster's; -1, -10, -20 for the
// missing summoned boss, map and monster rows.
int getAvataIdByBossId(int bossId) {
    const tagSummonBossSet* row = config()->m_SummonBossSet.getDataById(bossId);
    return row == nullptr ? -1 : bossFigureOfScene(row->bossSceneId);
}

// Writes what is left before the limit, so ratio(3, 5) gives "3/5". Nothing is clamped here.
std::string ratio(int64_t left, int64_t limit) { return std::to_string(left) + "/" + std::to_string(limit); }

std::string rowName(const tagSummonBossSet& row) { return fieldText(row.name); }

}  // namespace

// The time passed in must already carry the timezone shift, unlike the plain server time onFrame()
// uses. A boss without a time row is never in its window.
bool inSummonWindow(const tagSummonBossTimeSet* times, int64_t nowTz) {
    return times != nullptr && summonWindowOpenAt(*times, displaySecondsOfDay(static_cast<time_t>(nowTz)));
}

CallBossUIMediator::CallBossUIMediator() : LayoutMediator(Leave::Purge) {}

CallBossUIMediator::~CallBossUIMediator() {
    listen(false);
    m_figure.free();
}

void CallBossUIMediator::listen(bool on) {
    // Makes repeated calls harmless: the destructor can switch off listening that was never
    // switched on, and no handler is registered twice.
    if (on == m_listening) return;
    m_listening = on;
    listenBossScreen(on, m_info, m_create, m_purse);
    if (on) {
        ServerTool::getInstance()->listenMsg(kSummonAnswer, m_summon);
        TMessage::getInstance()->listenMsg(kFrameTick, m_frame);
    } else {
        ServerTool::getInstance()->removeMsg(kSummonAnswer, m_summon);
        TMessage::getInstance()->removeMsg(kFrameTick, m_frame);
    }
}

void CallBossUIMediator::inited() {
    // Without an argument the screen loads only when a target is already set and no view exists
    // yet.
    if (getTarget() != nullptr && !m_view) inited(getTarget());
}

void CallBossUIMediator::inited(void* parent) {
    if (m_view) return;
    cocos2d::Label *gold = nullptr, *diamonds = nullptr;
    const bool purse = loadBossLayout(m_view, m_parent, parent, kLayout, kTag, gold, diamonds);
    if (cocos2d::Label* call = labelNamed(m_view, "call_label")) call->enableOutline(cocos2d::Color4B::BLACK, 1);
    // When this is false the layout has no working buttons, listeners or list request, as
    // everything below is skipped.
    if (!purse) return;
    setPurseLabels(gold, diamonds);
    m_events.bindModal(m_view, this, &CallBossUIMediator::onTouchBegan, &CallBossUIMediator::onTouchEnded,
                       {{"onLookClick", &CallBossUIMediator::onLookClick},
                        {"onEnterClick", &CallBossUIMediator::onEnterClick},
                        {"onCallClick", &CallBossUIMediator::onCallClick},
                        {"onWingClick", &CallBossUIMediator::onWingClick},
                        {"onWingEvolution", &CallBossUIMediator::onWingEvolution},
                        {"onLeftClick", &CallBossUIMediator::onLeftClick},
                        {"onRightClick", &CallBossUIMediator::onRightClick},
                        {"onQuesClick", &CallBossUIMediator::onQuesClick},
                        {"onPlus01Click", &CallBossUIMediator::onPlus01Click},
                        {"onPlus02Click", &CallBossUIMediator::onPlus02Click}});
    // Listening starts before the request goes out, so the answer has a handler to reach.
    listen(true);
    BossRaidInfoRequest request;
    request.set_type(kSummonedKind);
    // A refused request gets no answer to end the wait.
    if (ServerTool::getInstance()->send(kInfoRequest, request) <= 0 && WaitUtil::waitingFor() == kInfoRequest)
        WaitUtil::stopWaiting();
}

void CallBossUIMediator::onCloseHandler() { town()->releaseMediator(kScreen); }

// The pointer leads into m_bosses and is valid only until the next list answer replaces that
// vector, so callers fetch it anew and don't keep it. It is null while the list is empty or the
// page lies outside it.
const boss_info* CallBossUIMediator::current() const {
    if (m_cur_page < 0 || static_cast<size_t>(m_cur_page) >= m_bosses.size()) return nullptr;
    return &m_bosses[static_cast<size_t>(m_cur_page)];
}

void CallBossUIMediator::updateCallBossInfo() {
    if (m_bosses.empty() || !m_view) return;
    // A page beyond the list falls back to the first boss, not the last: page 5 with three bosses
    // becomes 0.
    if (m_cur_page < 0 || static_cast<size_t>(m_cur_page) >= m_bosses.size()) m_cur_page = 0;
    const boss_info& b = m_bosses[static_cast<size_t>(m_cur_page)];
    const tagSummonBossSet* row = config()->m_SummonBossSet.getDataById(b.id);
    if (row == nullptr) return;
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    const bool inWindow = inSummonWindow(config()->m_SummonBossTimeSet.getDataById(b.id), now);

    setLabelText(labelNamed(m_view, "lv"), formatTableText(tableText(kLevelText).c_str(), std::to_string(row->level)));
    if (cocos2d::Label* name = labelNamed(m_view, "name")) {
        name->setString(rowName(*row));
        // The name turns red when the player's level is below the boss's: at boss level 50, a
        // level 49 player sees red and a level 50 player white. The colour does not affect the
        // buttons.
        name->setTextColor(me()->getLevel() < static_cast<uint32_t>(row->level) ? kRed : cocos2d::Color4B::WHITE);
    }
    // The table holds the limit and the server the number used, so a limit of 5 with 2 summons
    // made shows "3/5".
    setLabelText(labelNamed(m_view, "award1"), ratio(row->allCallLimit - b.bosscallallnum, row->allCallLimit));
    setLabelText(labelNamed(m_view, "label5_2"),
                 ratio(summonCountLeft(row->playerCallLimit, b.playercallnum), row->playerCallLimit));
    // label5 takes the place of both label5_1 and label5_2 when the window is closed or the
    // overall summon limit is reached.
    const bool serverExhausted = !inWindow || b.bosscallallnum == row->allCallLimit;
    setShown(node("label5"), serverExhausted);
    setShown(node("label5_1"), !serverExhausted);
    setShown(node("label5_2"), !serverExhausted);

    const bool summoned = b.state != kNotSummoned;
    // Exactly one of the three call pictures applies. A summoned boss shows have_call. One not
    // summoned shows white_call when the window is closed or the player's limit is used up, for
    // example 3 of 3, and otherwise call_str, the only case where the button works.
    const bool cannotCall = !summoned && (!inWindow || b.playercallnum == row->playerCallLimit);
    setShown(node("call_str"), !summoned && !cannotCall);
    setShown(node("white_call"), cannotCall);
    setShown(node("have_call"), summoned);
    if (auto* call = dynamic_cast<cocos2d::extension::ControlButton*>(node("call_btn")))
        call->setEnabled(!summoned && !cannotCall);

    setLabelText(labelNamed(m_view, "label11"), ratio(summonCountLeft(row->joinLimit, b.playerjoinnum), row->joinLimit));
    // Entering is switched on with each redraw, whatever the entry delay; onFrame() switches it
    // off again at its next tick while the delay runs.
    if (auto* enter = dynamic_cast<cocos2d::extension::ControlButton*>(node("enter_btn"))) enter->setEnabled(true);
    setShown(node("enter"), true);
    setShown(node("label2"), !summoned);
    setShown(node("call_label"), summoned);

    const tagCommonRewardSet* reward = config()->m_CommonRewardSet.getDataById(row->rewardId);
    // The first item comes from the boss's reward row, or is 0 without one; the other two come
    // from the boss row. They are kept in m_items because itemTips() looks them up when an icon is
    // touched.
    m_items[0] = reward != nullptr ? reward->entries[0].itemId : 0;
    m_items[1] = row->iconItem2;
    m_items[2] = row->iconItem3;
    IconManager* icons = IconManager::getInstance();
    for (int k = 0; k < 3; ++k) {
        char icon[48], frame[48];
        std::snprintf(icon, sizeof(icon), "icon%d", k + 1);
        std::snprintf(frame, sizeof(frame), "frame%d", k + 1);
        auto* iconSprite = dynamic_cast<cocos2d::Sprite*>(node(icon));
        auto* frameSprite = dynamic_cast<cocos2d::Sprite*>(node(frame));
        if (iconSprite == nullptr || frameSprite == nullptr) {
            GameDebugger::sendLog(kTag, 0, "%s lacks %s or %s", kLayout, icon, frame);
            continue;
        }
        // An item without a picture keeps the sprite's earlier one, while its frame is still
        // updated.
        if (cocos2d::SpriteFrame* picture = icons->getSpriteFrameById(static_cast<uint64_t>(m_items[k])))
            iconSprite->setSpriteFrame(picture);
        icons->setItemFrame(static_cast<unsigned>(m_items[k]), frameSprite, iconSprite, -1);
    }
    const char* const nameLabels[3] = {"label3", "icon_name1", "icon_name2"};
    for (int k = 0; k < 3; ++k) {
        cocos2d::Label* label = labelNamed(m_view, nameLabels[k]);
        if (label == nullptr) continue;
        const char* itemName = icons->getItemNameById(static_cast<uint64_t>(m_items[k]));
        label->setString(itemName != nullptr ? itemName : "");
        label->setTextColor(cocos2d::Color4B(icons->getItemColorById(static_cast<uint64_t>(m_items[k])), 255));
    }
    cocos2d::Node* figureNode = node("figure_node1");
    if (figureNode == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s has no figure node", kLayout);
        return;
    }
    // Each redraw, paging included, comes through here, so the previous figure is freed before the
    // new one is shown.
    m_figure.free();
    m_figure.show(figureNode, getAvataIdByBossId(b.id), 0);
}

void CallBossUIMediator::onInfoAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const BossRaidInfoAnswer*>(event->data) : nullptr;
    // An answer for another boss type leaves this screen's list and wait untouched.
    if (answer == nullptr || answer->type() != kSummonedKind) return;
    m_bosses = bossInfosOf(*answer);
    const ResMapTempete<tagSummonBossSet>& rows = config()->m_SummonBossSet;
    for (int i = 0; i < rows.getCount(); ++i) {
        const int id = rows.getData()[i].id;
        bool listed = false;
        // Table rows the server did not list are appended as not summoned, so every boss in the
        // table gets a page. With rows 1, 2 and 3 and an answer naming only 2, the pages run 2, 1,
        // 3.
        for (const boss_info& b : m_bosses) listed = listed || b.id == id;
        if (listed) continue;
        boss_info missing;
        missing.id = id;
        missing.state = kNotSummoned;
        m_bosses.push_back(missing);
    }
    // The page index is kept across a refresh, so the order of the list decides which boss the
    // player sees afterwards.
    updateCallBossInfo();
    WaitUtil::stopWaiting();
}

void CallBossUIMediator::onFrame(TEvent*) {
    auto* hour = labelNamed(m_view, "time1");
    if (hour == nullptr) return;
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // Counts down to the next full hour and ranges from 3600 to 1: on the hour itself the label
    // reads "60:00", one second before it "00:01".
    const unsigned left = 3600u - static_cast<unsigned>(now % 3600u);
    char text[16];
    std::snprintf(text, sizeof(text), "%02u:%02u", left / 60, left % 60);
    hour->setString(text);
    // A page beyond the list reads the first boss here without changing m_cur_page.
    const boss_info* b = m_bosses.empty() ? nullptr : &m_bosses[static_cast<size_t>(m_cur_page) < m_bosses.size() ? m_cur_page : 0];
    if (b == nullptr) return;
    cocos2d::Node* wait = node("label_time");
    const std::string waitText = bossEntryDelayText(static_cast<uint32_t>(b->timestamp), now);
    // A text means the entry delay still runs: the wait label replaces the enter picture and the
    // button is held off at every tick, which also overrides a redraw made in between.
    if (!waitText.empty()) {
        setLabelText(dynamic_cast<cocos2d::Label*>(wait), waitText);
        setShown(wait, true);
        setShown(node("enter"), false);
        setShown(node("label_notopen"), false);
        if (auto* enter = dynamic_cast<cocos2d::extension::ControlButton*>(node("enter_btn"))) enter->setEnabled(false);
        return;
    }
    // The visible wait label doubles as the mark that a delay was running, so the full redraw
    // happens once when it ends and not at every frame.
    if (wait == nullptr || !wait->isVisible()) return;
    wait->setVisible(false);
    updateCallBossInfo();
}

void CallBossUIMediator::onCallClick(TEvent*) {
    const boss_info* b = current();
    if (b == nullptr) return;
    const tagSummonBossTimeSet* times = config()->m_SummonBossTimeSet.getDataById(b->id);
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    // The window is checked again at the click, because the button was set at the last redraw and
    // onFrame() does not redraw when the window closes.
    if (times == nullptr || !inSummonWindow(times, now)) return;
    auto* summon = dynamic_cast<BossTips1Mediator*>(town()->getMediator(kSummonScreen, true));
    if (summon == nullptr) {
        GameDebugger::sendLog(kTag, 0, "no town screen %u", kSummonScreen);
        return;
    }
    summon->inited(m_parent, b->id);
}

void CallBossUIMediator::onEnterClick(TEvent*) { enter(); }

void CallBossUIMediator::enter() {
    if (m_createOut.locked()) return;
    const boss_info* b = current();
    if (b == nullptr) return;
    const tagSummonBossSet* row = config()->m_SummonBossSet.getDataById(b->id);
    if (row == nullptr) return;
    // A player whose joins are used up is asked first, unless the boss is their own summon. With a
    // limit of 3 and 3 joins made, another player's boss opens the dialog and one's own goes
    // straight to the request.
    if (b->playerjoinnum == row->joinLimit && b->summonplayerid != me()->getId()) {
        showWarningDialog(kLimitText);
        return;
    }
    // The wait begins before the send, so that sendCreate() can find it and end it if the request
    // is refused.
    WaitUtil::startWaiting(true, nullptr, kCreateRequest);
    sendCreate();
}

void CallBossUIMediator::sendCreate() {
    const boss_info* b = current();
    // Both checks are repeated here because onDialogAsk() arrives without passing through enter().
    if (b == nullptr || m_createOut.locked()) return;
    BossRaidCreateRequest request;
    request.set_type(kSummonedKind);
    request.set_id(static_cast<uint32_t>(b->id));
    // A request the endpoint refused, or superseded at once, gets no answer to end the wait.
    if (!m_createOut.send(kCreateRequest, request) && WaitUtil::waitingFor() == kCreateRequest) WaitUtil::stopWaiting();
}

void CallBossUIMediator::showWarningDialog(int textId) {
    if (textId != kEnterText && textId != kLimitText) return;
    const boss_info* b = current();
    const tagSummonBossSet* row = b != nullptr ? config()->m_SummonBossSet.getDataById(b->id) : nullptr;
    const std::string text = tableText(textId);
    if (row == nullptr || text.empty()) return;
    const std::string desc = textId == kEnterText ? formatTableText(text.c_str(), rowName(*row)) : text;
    // The text decides what confirming does. After a summon it leads to enter(), which still
    // checks the join limit; from the limit question it goes directly to sendCreate(), since
    // enter() would only ask the same question again.
    m_dialog.open(desc, m_parent, textId == kEnterText ? &m_dialogEnter : &m_dialogAsk, &m_dialogCancel);
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(42, false)))
        dialog->changeBtnLabel("node", "sure");
}

// Confirming leaves the dialog up: it goes with the city when the fight starts.
void CallBossUIMediator::onDialogEnter(TEvent*) { enter(); }
void CallBossUIMediator::onDialogAsk(TEvent*) { sendCreate(); }
void CallBossUIMediator::onDialogCancel(TEvent*) { m_dialog.close(); }

void CallBossUIMediator::onLookClick(TEvent*) {
    const boss_info* b = current();
    if (b == nullptr) return;
    auto* rank = dynamic_cast<WorldBossRankListMediator*>(town()->getMediator(kRankScreen, true));
    if (rank == nullptr) return;
    GameServerData* hub = GameServerData::getInstance();
    hub->bossKind = kSummonedKind;
    hub->bossId = b->id;
    CMediator* city = town()->getMediator(0, false);
    // The ranking is attached to the city's target when there is a city mediator, and otherwise to
    // this screen's own parent.
    rank->inited(city != nullptr ? city->getTarget() : static_cast<void*>(m_parent.get()), b->id, kSummonedKind);
}

void CallBossUIMediator::onWingClick(TEvent*) {
    cocos2d::Node* parent = m_parent;
    // Releasing this screen may drop the last hold on the parent, so an extra reference keeps it
    // alive until the world boss screen has taken it over. The local copy is used because members
    // may be gone by then.
    if (parent != nullptr) parent->retain();
    town()->releaseMediator(kScreen);
    if (auto* world = dynamic_cast<WorldBossUIMediator*>(town()->getMediator(kWorldBossScreen, true))) world->inited(parent);
    if (parent != nullptr) parent->release();
}

void CallBossUIMediator::onWingEvolution(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kUnavailableText); }

void CallBossUIMediator::onLeftClick(TEvent*) {
    // Paging does not wrap: on the first page the click changes nothing and draws nothing.
    if (m_cur_page > 0) {
        --m_cur_page;
        updateCallBossInfo();
    } else {
        m_cur_page = 0;
    }
}

void CallBossUIMediator::onRightClick(TEvent*) {
    // Unsigned, as the list's size: with no list yet the page still moves on by one.
    if (static_cast<size_t>(m_cur_page) < m_bosses.size() - 1) {
        ++m_cur_page;
        updateCallBossInfo();
    } else {
        // At the end of the list the page stays on the last boss, which is 2 for three bosses,
        // with no redraw.
        m_cur_page = static_cast<int>(m_bosses.size()) - 1;
    }
}

void CallBossUIMediator::onQuesClick(TEvent*) { CommonHelpMediator::openHelp(kHelpTopic, m_parent); }
void CallBossUIMediator::onPlus01Click(TEvent*) { openRecharge(m_parent); }
void CallBossUIMediator::onPlus02Click(TEvent*) { openGoldExchange(m_parent); }

bool CallBossUIMediator::itemTips(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return false;
    for (int k = 0; k < 3; ++k) {
        char name[48];
        std::snprintf(name, sizeof(name), "frame%d", k + 1);
        cocos2d::Node* frame = node(name);
        if (frame == nullptr || frame->getParent() == nullptr) continue;
        // The bounding box is expressed in the parent's coordinates, so the touch is converted to
        // that space and not to the frame's own.
        const cocos2d::Vec2 inParent = frame->getParent()->convertToNodeSpace(touch->getLocation());
        if (!frame->getBoundingBox().containsPoint(inParent)) continue;
        const cocos2d::Size size = frame->getContentSize();
        cocos2d::Vec2 at = worldPositionOf(frame);
        // Each slot has its own offset for the tip. For an 80 by 80 frame at (100, 200) the first
        // gives (140, 200), the second (140, 160) and the third (220, 160).
        if (k == 0) at.x += size.width / 2;
        else if (k == 1) at += cocos2d::Vec2(size.width / 2, -size.height / 2);
        else at += cocos2d::Vec2(size.width * 1.5f, -size.height / 2);
        // The third slot's tip hangs on the current scene, the other two on the frame's parent.
        cocos2d::Node* holder = k < 2 ? frame->getParent() : currentSceneNode();
        showItemCommentTips(m_items[k], at, holder);
        return true;
    }
    return false;
}

void CallBossUIMediator::onTouchBegan(TEvent* event) {
    // A touch that opened an item tip is not handed to m_closing as the start of a closing touch.
    if (itemTips(event)) return;
    m_closing.began(m_view, node("close"), event);
}

void CallBossUIMediator::onTouchEnded(TEvent* event) {
    if (m_closing.ended(m_view, node("close"), event)) onCloseHandler();
}

void CallBossUIMediator::onPurse(TEvent*) { showBossPurse(m_view); }

void CallBossUIMediator::onCreateAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const BossRaidCreateAnswer*>(event->data) : nullptr;
    WaitUtil::stopWaiting();
    if (answer == nullptr) return;
    m_createOut.release();
    switch (answer->result()) {
        case 0: {
            GameServerData* hub = GameServerData::getInstance();
            const tagMapSet* here = config()->m_MapSet.getDataById(static_cast<int>(me()->getSceneId()));
            // The return scene is taken only from a map of type 0 and must be read before the
            // player's scene id is replaced by the boss scene.
            if (here != nullptr && here->type == 0) hub->bossReturnSceneId = static_cast<int32_t>(me()->getSceneId());
            const boss_info* b = current();
            hub->bossKind = kSummonedKind;
            if (b != nullptr) {
                hub->bossId = b->id;
                if (const tagSummonBossSet* row = config()->m_SummonBossSet.getDataById(b->id))
                    me()->setSceneId(static_cast<uint32_t>(row->bossSceneId));
            }
            // By now the boss kind, boss id and scene id are stored, ready for the scene that
            // follows.
            TowerManager::getInstance()->exitTower(static_cast<ScnenNameEnum>(1003), false);
            return;
        }
        case 48: return CommonTipsManage::getInstance()->playAnimTipsText(558);
        case 50: return CommonTipsManage::getInstance()->playAnimTipsText(560);
        case 51: return CommonTipsManage::getInstance()->playAnimTipsText(561);
        default: return;
    }
}

// Returns true only when the request went out; false means an earlier summon is still unanswered
// or this one was refused. Type is passed on unchanged.
bool CallBossUIMediator::summon(int bossId, int type) {
    if (m_summonOut.locked()) return false;
    // The wait carries the request's number, so a refused send ends its own wait and not one begun
    // for something else.
    WaitUtil::startWaiting(true, nullptr, kSummonRequest);
    BossSummonRequest request;
    request.set_id(static_cast<uint32_t>(bossId));
    request.set_type(static_cast<uint32_t>(type));
    if (m_summonOut.send(kSummonRequest, request)) return true;
    // A refused request gets no answer to end the wait.
    if (WaitUtil::waitingFor() == kSummonRequest) WaitUtil::stopWaiting();
    return false;
}

void CallBossUIMediator::onSummonAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // Lock and wait are released before the answer is examined, so even an empty answer leaves the
    // player able to summon again.
    m_summonOut.release();
    WaitUtil::stopWaiting();
    if (answer == nullptr) return;
    switch (answer->result()) {
        case 0: {
            BossRaidInfoRequest request;
            request.set_type(kSummonedKind);
            // The list is asked for again so that state and counts catch up with the summon. The
            // dialog does not wait for it and takes the boss name from the current page.
            ServerTool::getInstance()->send(kInfoRequest, request);
            return showWarningDialog(kEnterText);
        }
        case 45: return CommonTipsManage::getInstance()->playAnimTipsText(555);
        case 46: return CommonTipsManage::getInstance()->playAnimTipsText(556);
        case 47: return CommonTipsManage::getInstance()->playAnimTipsText(557);
        case 49: return CommonTipsManage::getInstance()->playAnimTipsText(559);
        // Other results end the wait without any message.
        default: return;
    }
}

}  // namespace fightNS
