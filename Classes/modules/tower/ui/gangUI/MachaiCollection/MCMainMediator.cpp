/*
 * Runs the debt-collection main screen: a paged guild list, the player's own run with its
 * countdown, and a map on which henchmen walk. The controller turns touches and buttons into model
 * requests or opens other screens, while the mediator keeps the view state. Choosing a guild
 * clears the walkers and asks for that guild's situation. Ids waiting in m_pending are then
 * handled one per frame, and each walker's holder is tagged with its index in the shown ids, which
 * leads a tap back to the player.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BrainGroup.h"
#include "Entity.h"
#include "EntityHeaderNode.h"
#include "EntityMonster.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "RootInner.h"
#include "SyncCreateZhuizhaiMachai.h"
#include "AnimationGroup.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Random.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/EntityMove.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetManager.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCPrepareMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHiajckMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainModel.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCRecordMVC.h"

namespace fightNS {

namespace {

constexpr int kRows = 5;
constexpr int kDebtFormula = 18;
constexpr int kTextNoDiamonds = 19, kTextAttemptsLeft = 42, kTextPrice = 43, kTextBuyTitle = 324,
              kTextSameGuild = 326, kTextNoRuns = 328, kTextAttemptsFull = 331, kTextQuick = 426;
constexpr unsigned kPrepareScreen = 118, kTargetPanel = 122, kRecordScreen = 127, kDialogScreen = 42;
constexpr int kMsgPrepareOpened = 1541;
constexpr int kHelpTopic = 11;
constexpr int kVipTipsBuyAttempts = 16;
constexpr int kFlagTag = 255;
// The widest horizontal movement between press and release that still counts as a tap on a walker.
// Anything farther is just a map drag. Vertical movement is not measured.
constexpr float kTapSlop = 15.0f;
// Added to the top of a plunderable walker's touch box, so that it reaches up to the sign drawn
// over the head.
constexpr float kPlunderableExtraHeight = 150.0f;
const cocos2d::Color4B kOwnGuildColour(0, 233, 0, 255);
const cocos2d::Color3B kGreyCaption(107, 106, 103);

GangManager* hub() { return GangManager::getInstance(); }

const tagFormulaConstantSet* debtConstants() {
    return GameConfigData::getInstance()->m_FormulaConstant.getDataById(kDebtFormula);
}

// Row 18 holds floats; the one at `byte`.
float constantAt(const tagFormulaConstantSet* row, size_t byte) {
    // Copying the bytes reads the float without casting the row to another type. This file uses
    // byte 8 for the most runs, 12 for the most plunder attempts, 32 for the length of a run in
    // seconds and 40 for the percentage per guild level. Nothing here checks the offset or the
    // row, so callers test the row for null first.
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const char*>(row) + byte, sizeof value);
    return value;
}

// The label's colour becomes its text colour and a black outline of 2 is drawn around it.
void setLableOutLine(cocos2d::Label* label) {
    if (label == nullptr) return;
    // The colour must be read before the node colour turns white. The node colour tints everything
    // the label draws, so leaving it would tint the text twice and the outline too. A second call
    // on the same label would read white and lose the text colour.
    const cocos2d::Color3B colour = label->getColor();
    label->setTextColor(cocos2d::Color4B(colour.r, colour.g, colour.b, 255));
    label->setColor(cocos2d::Color3B::WHITE);
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 2);
}

// `after` starts where `before` ends.
void placeRightOf(cocos2d::Node* after, const cocos2d::Node* before) {
    // Adds the whole content width to the x position, which is the right edge of an unscaled node
    // anchored at its left: x 100 and width 40 give 140. The width follows the text, so this has
    // to run again after each text change.
    if (after == nullptr || before == nullptr) return;
    after->setPositionX(before->getPositionX() + before->getContentSize().width);
}

cocos2d::Label* copyCaption(cocos2d::Label* like, const std::string& text) {
    // Takes over font, anchor and position but not the colour, which callers set themselves. The
    // parent owns the copy. The result is null when there is nothing to copy or nowhere to put it,
    // so callers test it.
    if (like == nullptr || like->getParent() == nullptr) return nullptr;
    cocos2d::Label* label = cocos2d::Label::createWithTTF(like->getTTFConfig(), text);
    label->setAnchorPoint(like->getAnchorPoint());
    label->setPosition(like->getPosition());
    like->getParent()->addChild(label);
    return label;
}

std::string format(const char* pattern, int a, int b) {
    // Callers whose pattern has one placeholder pass 0 as the second number, which printf ignores.
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

int ownDiamonds() { return static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getDiamond()); }

}  // namespace

// ---------------------------------------------------------------- a list row

MCListNode::MCListNode(GUILayer* view, int n) {
    // One buffer serves all the lookups, each overwriting the last name. It also hides the field
    // called name, which is why that one is reached through "this".
    char name[24];
    auto find = [&](const char* pattern, int k) -> cocos2d::Node* {
        std::snprintf(name, sizeof name, pattern, k);
        return view != nullptr ? view->getRegisterNodeByName(name) : nullptr;
    };
    node = find("listNode%d", n);
    frame = find("lnFrame%d", n);
    rank = dynamic_cast<cocos2d::Label*>(find("shuzi%d", n));
    this->name = dynamic_cast<cocos2d::Label*>(find("guild_name%d", n));
    // This label counts from 1 while the other nodes of the row count from 0: row 2 has
    // "listNode2" but "label3_1".
    suffix = dynamic_cast<cocos2d::Label*>(find("label%d_1", n + 1));
    level = dynamic_cast<cocos2d::Label*>(find("guild_lv%d", n));
}

// ---------------------------------------------------------------- the screen

MCMainMediator::MCMainMediator() : LayoutMediator(Leave::Purge) {}

MCMainMediator::~MCMainMediator() {
    // The walkers' repeating actions capture this screen, so they are stopped before its members
    // go.
    clearMercenarys();
    // The two frame calls capture the screen as well. Left running, they would call into a
    // destroyed object on the next frame.
    if (m_spawner != nullptr) EnterFrameManager::releaseCall(m_spawner);
    if (m_countdown != nullptr) EnterFrameManager::releaseCall(m_countdown);
    m_spawner = m_countdown = nullptr;
    // A name in m_currentMap means that setCollectionScene has run. Without one there is no map to
    // unload.
    if (!m_currentMap.empty() && IMapInterFace::mapManager != nullptr) {
        std::string city = "city1";
        IMapInterFace::mapManager->unloadZhuizhaiMap(city);
    }
}

void MCMainMediator::initContorler() { m_controller = new MCMainControllor(); }

MCMainModel* MCMainMediator::model() const {
    return m_controller != nullptr ? static_cast<MCMainModel*>(m_controller->getModle()) : nullptr;
}

void MCMainMediator::inited() {
    loadLayout("ui/ZhuiZhai/Interface.ccbi", "MCLayer");
    auto label = [this](const char* name) { return labelNamed(m_view, name); };
    m_name = label("name");
    m_nameSuf = label("nameSuf");
    m_lv = label("lv");
    m_lvPre = label("lvPre");
    m_incSuf = label("incSuf");
    m_inc = label("inc");
    m_hijackTime = label("hijackTime");
    m_hijackPre = label("hijackPre");
    m_cishu = label("cishu");
    m_time = label("time");
    m_num = label("num");
    for (const char* name : {"name", "nameSuf", "lv", "lvPre", "incSuf", "inc", "hijackTime", "hijackPre", "cishu",
                             "mcSuf", "time", "zhuizhaiTip", "endTip", "rewardTip", "num"})
        setLableOutLine(label(name));
    // Read after the outline pass, which has just moved the label's colour into its text colour.
    // showGangInfo gives this colour back to the player's own guild.
    if (m_name != nullptr) m_nameColour = m_name->getTextColor();
    // The copy lies exactly over the guild name. showGangInfo and showQuickInfo show one and hide
    // the other, so the two never need to share a text.
    m_quickCaption = copyCaption(m_name, tableText(kTextQuick));
    if (m_quickCaption != nullptr && m_name != nullptr) {
        m_quickCaption->setTextColor(m_name->getTextColor());
        m_quickCaption->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 2);
        m_quickCaption->setVisible(false);
    }
    placeRightOf(m_lv, m_lvPre);
    placeRightOf(m_hijackTime, m_hijackPre);
    m_node1 = node("node1");
    m_node2 = node("node2");
    m_node3 = node("node3");
    m_light = node("light");
    m_listClosed = node("List");
    m_arrow = node("arrow");
    m_sceneRoot = node("sceneRoot");
    m_diamondNum = label("diamondNum");
    for (int n = 0; n < kRows; ++n) m_rows.emplace_back(m_view, n);
    m_prev = dynamic_cast<cocos2d::extension::ControlButton*>(node("prev"));
    m_next = dynamic_cast<cocos2d::extension::ControlButton*>(node("next"));
    m_prevLb = label("_prevLb");
    m_nextLb = label("_nextLb");
    // Each grey caption lies at the place of its normal one, and updateList shows one of the pair
    // depending on whether the button can be used.
    for (auto [grey, like] : {std::pair<cocos2d::Label**, cocos2d::Label*>{&m_prevGrey, m_prevLb}, {&m_nextGrey, m_nextLb}}) {
        *grey = copyCaption(like, like != nullptr ? like->getString() : std::string());
        if (*grey != nullptr) (*grey)->setColor(kGreyCaption);
    }
    for (cocos2d::extension::ControlButton* b : {m_prev, m_next})
        if (b != nullptr) makeButtonGray(b);
    // showMercenarysEachFrame starts the first call and startCountDown the second. Both pause
    // themselves when their work is done and can be started again.
    m_spawner = EnterFrameManager::createCall();
    m_spawner->callBack = [this](float dt) { RenderAsyncCallback(dt); };
    m_countdown = EnterFrameManager::createCall();
    m_countdown->callBack = [this](float dt) { onCountDown(dt); };
}

bool MCMainMediator::isVisiable() { return shownWithAncestors(m_view); }

void MCMainMediator::setVisible(bool visible) {
    setScreenShown(m_view, visible);
    // Hiding gives the screen up, so a caller must not use the mediator after setVisible(false).
    if (!visible) town()->releaseMediator(kScreen);
}

void MCMainMediator::resetListUI() {
    // Sets the closed position directly instead of playing the timeline, so that it agrees with
    // m_listOpen at once.
    if (cocos2d::Node* list = node("play_node")) list->setPositionX(260);
    m_listOpen = false;
    setShown(m_arrow, false);
    setShown(m_listClosed, true);
}

void MCMainMediator::changeListState() {
    // The timeline is chosen from the state before the flip: a closed list plays "Left Timeline"
    // and is open afterwards.
    if (m_view != nullptr) m_view->playAnimation(m_listOpen ? "Right Timeline" : "Left Timeline");
    m_listOpen = !m_listOpen;
    setShown(m_listClosed, !m_listOpen);
    setShown(m_arrow, m_listOpen);
}

void MCMainMediator::resetList(unsigned guildId) {
    // Keeps guilds with a nonzero ZhuizhaiNum, and in any case the wanted guild and the player's
    // own, so that both can be selected. The entries are plain pointers to objects the hub holds,
    // so this list must be rebuilt whenever the hub replaces its own.
    m_guilds.clear();
    const uint32_t own = hub()->getCurrentGangID();
    for (const auto& g : hub()->getGangList())
        if (g->ZhuizhaiNum != 0 || g->GangId == guildId || g->GangId == own) m_guilds.push_back(g.get());
    const int count = static_cast<int>(m_guilds.size());
    // Rounds up to whole pages and counts them from 0: 10 guilds give 14 / 5 - 1 = 1, and 11 give
    // 15 / 5 - 1 = 2. The 4 is kRows - 1 and has to change with it.
    m_lastPage = (count + 4) / kRows - 1;
    m_page = 0;
    for (int e = 0; e < count; ++e)
        if (m_guilds[static_cast<size_t>(e)]->GangId == guildId) {
            // The selection counts through the whole list, not within a page: e = 7 opens page 1,
            // where the guild stands in row 2.
            m_page = e / kRows;
            m_selected = e;
            break;
        }
    updateList();
}

unsigned MCMainMediator::selectedGuildId() const {
    // m_selected survives a rebuild of the list, so it is checked against the present size. 0
    // stands for no guild.
    if (m_selected < 0 || m_selected >= static_cast<int>(m_guilds.size())) return 0;
    return m_guilds[static_cast<size_t>(m_selected)]->GangId;
}

void MCMainMediator::updateList() {
    const bool last = m_page == m_lastPage, first = m_page == 0;
    if (m_next != nullptr) m_next->setEnabled(!last);
    setShown(m_nextLb, !last);
    setShown(m_nextGrey, last);
    if (m_prev != nullptr) m_prev->setEnabled(!first);
    setShown(m_prevLb, !first);
    setShown(m_prevGrey, first);
    setText(m_num, format("%d/%d", m_page + 1, m_lastPage + 1));
    // The light is hidden first and comes back only if the selected guild is on this page, so
    // turning pages keeps the selection without marking a wrong row.
    setShown(m_light, false);
    const int count = static_cast<int>(m_guilds.size());
    const uint32_t own = hub()->getCurrentGangID();
    for (int r = 0; r < kRows; ++r) {
        MCListNode& row = m_rows[static_cast<size_t>(r)];
        // Page 2 covers entries 10 to 14. With 12 guilds its first two rows are filled and the
        // other three hidden.
        const int e = m_page * kRows + r;
        if (e >= std::min(count, m_page * kRows + kRows)) {
            setShown(row.node, false);
            continue;
        }
        const GangInfo* g = m_guilds[static_cast<size_t>(e)];
        if (row.name != nullptr) row.name->setTextColor(g->GangId == own ? kOwnGuildColour : cocos2d::Color4B::WHITE);
        // Row nodes are reused for every page, so each remembers the guild it shows now.
        // onSwitchNode reads both values when the row is tapped.
        row.guildId = static_cast<int32_t>(g->GangId);
        row.index = e;
        setText(row.rank, format("%d", e + 1, 0));
        char level[16];
        std::snprintf(level, sizeof level, "%u", g->GangLevel);
        setText(row.level, level);
        setText(row.name, "[" + g->GangName + "]");
        // Must follow the name's new text, since the suffix starts where the name ends.
        if (row.suffix != nullptr && row.name != nullptr)
            row.suffix->setPositionX(row.name->getPositionX() + row.name->getContentSize().width);
        setShown(row.node, true);
        if (e == m_selected) setSelected(&row);
    }
}

void MCMainMediator::setSelected(MCListNode* row) {
    if (m_light == nullptr || row == nullptr || row->node == nullptr) return;
    // Copies the row's own position, which lines up as long as light and rows are placed in the
    // same coordinate space.
    m_light->setPosition(row->node->getPosition());
    m_light->setVisible(true);
}

void MCMainMediator::hideNodes() {
    for (MCListNode& row : m_rows) setShown(row.node, false);
}

void MCMainMediator::showGangInfo(unsigned guildId) {
    setShown(m_name, true);
    setShown(m_nameSuf, true);
    setShown(m_quickCaption, false);
    // A guild that is not in the list changes none of the texts; the name labels are still
    // switched back on in place of the quick caption.
    for (const GangInfo* g : m_guilds) {
        if (g->GangId != guildId) continue;
        setText(m_name, "[" + g->GangName + "]");
        placeRightOf(m_nameSuf, m_name);
        char level[16];
        std::snprintf(level, sizeof level, "%u", g->GangLevel);
        // The header is a chain of labels, each placed by the width of the one before it. A text
        // must therefore be set before its right-hand neighbour is moved: level, then suffix, then
        // percentage.
        setText(m_lv, level);
        placeRightOf(m_incSuf, m_lv);
        setIncrement(static_cast<int>(g->GangLevel));
        placeRightOf(m_inc, m_incSuf);
        if (m_name != nullptr)
            m_name->setTextColor(g->GangId == hub()->getCurrentGangID() ? m_nameColour : cocos2d::Color4B::WHITE);
        setShown(node("quickSp"), true);
        setShown(node("quickBtn"), true);
        return;
    }
}

void MCMainMediator::showQuickInfo() {
    setShown(m_name, false);
    setShown(m_nameSuf, false);
    setShown(m_quickCaption, true);
    setText(m_lv, "1");
    placeRightOf(m_incSuf, m_lv);
    // The quick list belongs to no single guild and is shown as level 1, for which the increment
    // is 0 percent.
    setIncrement(1);
    placeRightOf(m_inc, m_incSuf);
    setShown(node("quickSp"), false);
    setShown(node("quickBtn"), false);
}

void MCMainMediator::setIncrement(int level) {
    const tagFormulaConstantSet* c = debtConstants();
    if (c == nullptr) return;
    char text[32];
    // Level 1 is the base without a bonus. With a constant of 5, level 4 gives 5 * 3 and the text
    // "15%)". The cast drops any fraction, and the closing bracket belongs to a pair that is not
    // opened here.
    std::snprintf(text, sizeof text, "%d%%)", static_cast<int>(constantAt(c, 40) * static_cast<float>(level - 1)));
    setText(m_inc, text);
}

void MCMainMediator::showStateInfo(MCInfo* info) {
    const tagFormulaConstantSet* c = debtConstants();
    if (c == nullptr) return;
    // Plunder attempts are shown in every state, while the runs left are written only when no
    // henchman is out.
    setHijackTime(info->avaliablehijackcount, static_cast<int>(constantAt(c, 12)));
    if (!info->collecting) {
        setCollectionState(kIdle);
        setCollectionTime(info->avaliablecount, static_cast<int>(constantAt(c, 8)));
        return;
    }
    uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // Going through the unsigned 32-bit type keeps a large start time from being sign-extended
    // into a huge 64-bit number.
    const uint64_t start = static_cast<uint64_t>(static_cast<uint32_t>(info->starttime));
    // The local idea of server time can lag behind the start. Unsigned subtraction would then wrap
    // to an enormous value and the run would look finished at once. With start 1000 and now 995,
    // now becomes 1000 and the full duration remains.
    now = std::max(now, start);
    const float duration = constantAt(c, 32);
    if (static_cast<float>(now - start) >= duration) {
        setCollectionState(kFinished);
        return;
    }
    setCollectionState(kCollecting);
    // Start 1000, duration 600 and now 1200 leave 400 seconds. The sum uses signed numbers, and
    // the check above guarantees that the run is not yet over.
    m_remaining = static_cast<float>(static_cast<int64_t>(start) + static_cast<int64_t>(duration) -
                                     static_cast<int64_t>(now));
    setTimer(static_cast<int>(m_remaining));
    startCountDown();
}

void MCMainMediator::setCollectionState(int state) {
    // The node of the new state is shown and the other two hidden. Repeating the current state
    // touches nothing.
    if (state == m_state) return;
    m_state = state;
    setShown(m_node1, state == kIdle);
    setShown(m_node2, state == kCollecting);
    setShown(m_node3, state == kFinished);
}

void MCMainMediator::setHijackTime(int left, int max) { setText(m_hijackTime, format("%d/%d", left, max)); }
void MCMainMediator::setCollectionTime(int left, int max) { setText(m_cishu, format("%d/%d", left, max)); }
// Minutes are not folded into hours: 3725 seconds read "62:05".
void MCMainMediator::setTimer(int seconds) { setText(m_time, format("%02d:%02d", seconds / 60, seconds % 60)); }
void MCMainMediator::startCountDown() {
    if (m_countdown != nullptr) m_countdown->start();
}
void MCMainMediator::stopCountDown() {
    if (m_countdown != nullptr) m_countdown->pause();
}

void MCMainMediator::onCountDown(float dt) {
    // Frame times are gathered until a second is full, so the label changes about once a second.
    // The whole gathered time is then taken off, not just 1, so nothing is lost: frames adding up
    // to 1.03 take off 1.03.
    s_totalTime += dt;
    if (s_totalTime < 1.0f) return;
    m_remaining -= s_totalTime;
    s_totalTime = 0;
    // Below one second the timer still reads "00:00"; the run ends once the rest drops under zero.
    // The finished state is set on this side alone, without asking the server.
    if (m_remaining < 0) {
        stopCountDown();
        setCollectionState(kFinished);
        return;
    }
    setTimer(static_cast<int>(m_remaining));
}

void MCMainMediator::setDiamond(int diamonds) { setText(m_diamondNum, format("%d", diamonds, 0)); }

bool MCMainMediator::hasHijackTime() const { return model() != nullptr && model()->state().avaliablehijackcount != 0; }

void MCMainMediator::setNewRecordShown(bool shown) { setShown(node("red1"), shown); }

// ---------------------------------------------------------------- the map and its henchmen

void MCMainMediator::setCollectionScene(const std::string& name) {
    // A repeated name returns before the load, so the map is not loaded twice and the player's
    // scroll position stays. A new map starts unscrolled.
    if (name == m_currentMap) return;
    if (IMapInterFace::mapManager != nullptr) {
        std::string map = name;
        IMapInterFace::mapManager->loadZhuizhaiMap(map, m_sceneRoot, 0, cocos2d::Vec2(0, 0));
    }
    m_previousMap = m_currentMap;
    m_currentMap = name;
    m_mapOffset = 0;
}

void MCMainMediator::showMercenarysEachFrame() {
    if (m_spawner != nullptr) m_spawner->start();
}

void MCMainMediator::RenderAsyncCallback(float) {
    // One id is handled per frame, which spreads the cost of creating entities. An empty queue
    // pauses the call until showMercenarysEachFrame starts it again.
    if (m_pending.empty()) {
        if (m_spawner != nullptr) m_spawner->pause();
        return;
    }
    const uint64_t id = m_pending.front();
    const auto& players = model()->players();
    const auto found = players.find(id);
    if (found != players.end()) {
        const ZhuizhaiPlayer& p = found->second;
        bool flag = p.canbehijack() != 0;
        // In the guild view the player's own guild never gets the plunder sign. In the quick list
        // the player's own flag decides alone.
        if (!isInQuick && m_selected >= 0) flag = flag && selectedGuildId() != hub()->getCurrentGangID();
        // The number of ids already taken is the index of the current one: with 5 shown, 5 pending
        // give 0 and 4 pending give 1. This holds only while both lists were filled with the same
        // ids in the same order.
        const long index = static_cast<long>(m_shown.size() - m_pending.size());
        showMercenarysOneFrame(index, p.machaiid(), p.name().c_str(), static_cast<int>(p.zhuizhailv()), flag);
    }
    // The id is dropped even when its player is unknown or no walker could be made. Otherwise the
    // queue would stick on it and later indexes would no longer match the shown ids.
    m_pending.erase(m_pending.begin());
}

void MCMainMediator::showMercenarysOneFrame(long index, unsigned machaiId, const char* name, int clientLevel,
                                            bool flag) {
    const tagMaChaiSet* row = GameConfigData::getInstance()->m_MaChaiSet.getDataById(static_cast<int>(machaiId));
    if (row == nullptr || IBattleInterface::brainGroup == nullptr || IMapInterFace::mapManager == nullptr) return;
    const int width = IMapInterFace::mapManager->getMapWidth();
    SyncCreateZhuizhaiMachai record;
    record.entityid = 0;
    record.avatarid = row->avatarId;
    record.camptype = 1;
    // Keeps walkers off the map's edges: a width of 1000 gives 80 to 880. The range needs a map at
    // least 200 wide.
    record.posx = cocos2d::random<int>(80, width - 120);
    record.posy = cocos2d::random<int>(50, 200);
    record.name = name != nullptr ? name : "";
    auto* walker = dynamic_cast<EntityMonster*>(IBattleInterface::brainGroup->createZhuizhaiMazai(record));
    if (walker == nullptr || walker->getHolder() == nullptr) return;
    walker->getHolder()->setTag(static_cast<int>(index));
    if (cocos2d::Node* head = walker->getHeadNode()) {
        if (flag) {
            auto* holder = cocos2d::Node::create();
            holder->setTag(kFlagTag);
            holder->setPosition(0, 55);
            // The negative order draws the sign behind the head node's other content.
            holder->setLocalZOrder(-10);
            cocos2d::ui::Scale9Sprite* bg = getFlagBgByMissionLevel(clientLevel);
            if (bg != nullptr) {
                // The background is anchored at its middle, so raising it by half its height, 75 /
                // 2 = 37.5, puts its lower edge on the holder's origin.
                bg->setPosition(0, bg->getPreferredSize().height / 2);
                holder->addChild(bg);
                // The frame is looked up first because a sprite cannot be made from an unknown
                // frame name, and the lines below use the box without a test.
                if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ZhuiZhaiBox.png") != nullptr) {
                    cocos2d::Sprite* box = cocos2d::Sprite::createWithSpriteFrameName("ZhuiZhaiBox.png");
                    box->setTag(static_cast<int>(index));
                    box->setPosition(bg->getPosition() + cocos2d::Vec2(0, 5));
                    box->setLocalZOrder(bg->getLocalZOrder() + 1);
                    box->setScale(0.8f);
                    holder->addChild(box);
                }
            }
            head->addChild(holder);
        } else {
            head->removeChildByTag(kFlagTag);
        }
    }
    // The entity id is stored beside the pointer so that clearMercenarys can ask whether the
    // walker still exists without reading through the pointer.
    m_walkers.push_back({walker, nullptr, walker->getEntityId()});
    const size_t slot = m_walkers.size() - 1;
    // Drawn once per walker: it pauses 10, 11 or 12 seconds before its first walk and keeps that
    // same interval for later ones.
    const float wait = static_cast<float>(10 + cocos2d::random<int>(0, 2));
    auto* walk = cocos2d::CallFunc::create([this, slot, walker] {
        // The list may have been cleared and refilled since this action was made, so slot 0 could
        // hold another walker. Comparing the entity as well keeps an old action from steering the
        // wrong one.
        if (slot < m_walkers.size() && m_walkers[slot].entity == walker) walkOn(slot);
    });
    walker->getHolder()->runAction(
        cocos2d::RepeatForever::create(cocos2d::Sequence::create(cocos2d::DelayTime::create(wait), walk, nullptr)));
}

cocos2d::ui::Scale9Sprite* MCMainMediator::getFlagBgByMissionLevel(int clientLevel) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/zhuizhai.plist");
    // Green also serves every level outside 2 to 5.
    const char* frame = "ZhuiZhaiGreen.png";
    switch (clientLevel) {
        case 2: frame = "ZhuiZhaiBlue.png"; break;
        case 3: frame = "ZhuiZhaiPurple.png"; break;
        case 4: frame = "ZhuiZhaiOrange.png"; break;
        case 5: frame = "ZhuiZhaiRed.png"; break;
        default: break;
    }
    cocos2d::SpriteFrame* sf = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (sf == nullptr) return nullptr;
    // The stretchable centre is what the insets leave: a picture of 100 by 80 gives a width of 100
    // - 63 = 37 and a height of 80 - 37 = 43. Pictures smaller than the insets are held at 0
    // instead of going negative.
    const cocos2d::Size size = sf->getOriginalSize();
    // Insets left 49, top 12, right 14, bottom 25.
    cocos2d::ui::Scale9Sprite* bg = cocos2d::ui::Scale9Sprite::createWithSpriteFrame(
        sf, cocos2d::Rect(49, 12, std::max(0.0f, size.width - 49 - 14), std::max(0.0f, size.height - 12 - 25)));
    if (bg == nullptr) return nullptr;
    bg->setPreferredSize(cocos2d::Size(75, 75));
    bg->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    return bg;
}

void MCMainMediator::walkOn(size_t slot) {
    if (slot >= m_walkers.size() || m_walkers[slot].entity == nullptr || IMapInterFace::mapManager == nullptr) return;
    const int width = IMapInterFace::mapManager->getMapWidth();
    // A walk not yet arrived ends before the next starts; one that arrived went back to its
    // pool and may be another's walk by now.
    stopOwnWalk(m_walkers[slot]);
    m_walkers[slot].move = EntityMove::create(
        m_walkers[slot].entity, cocos2d::Vec2(static_cast<float>(cocos2d::random<int>(50, width - 100)),
                                              static_cast<float>(cocos2d::random<int>(50, 200))));
}

void MCMainMediator::stopOwnWalk(MCEntityAction& w) {
    EntityMove* move = w.move;
    w.move = nullptr;
    // Moves are pooled and reused, so the order of these tests matters. The pool must hold the
    // object before it is read, then it must still belong to this walker, and then it must be
    // under way. Without the second test another walker's walk could be ended. The walker is
    // compared by address and not read.
    if (EntityMove::moveObjPool.holds(move) && move->getWalker() == w.entity && move->isWalking()) move->finishMove();
}

void MCMainMediator::clearMercenarys() {
    for (MCEntityAction& w : m_walkers) {
        // The walk ends before its entity is removed, since the move refers to that entity.
        stopOwnWalk(w);
        if (w.entity == nullptr) continue;
        // Leaving the town frees its entities before its screens go: a walker freed so is gone.
        if (!EntityManager::isListedInBattle(w.entity, w.id)) continue;
        // Ends the repeating action from showMercenarysOneFrame, which captures this screen.
        if (w.entity->getHolder() != nullptr) w.entity->getHolder()->stopAllActions();
        if (cocos2d::Node* head = w.entity->getHeadNode()) head->removeChildByTag(kFlagTag);
        if (IBattleInterface::brainGroup != nullptr) IBattleInterface::brainGroup->removeEntity(w.id);
    }
    m_walkers.clear();
}

void MCMainMediator::reset() {
    clearMercenarys();
    // Ids not yet shown are dropped too, or walkers of the former guild would still appear. The
    // spawner finds the queue empty on its next frame and pauses itself.
    m_pending.clear();
}

void MCMainMediator::dragMap(float dx) {
    if (IMapInterFace::mapManager == nullptr) return;
    // dx is the whole distance since the press, not the step since the last move event, so it is
    // added to the stored offset without changing it. endDrag stores the result.
    const float x = (m_sceneRoot != nullptr ? m_sceneRoot->getPositionX() : 0.0f) + m_mapOffset + dx;
    IMapInterFace::mapManager->zhuizhaiMapViewAtPos(x, 0, 0);
}

void MCMainMediator::endDrag(float dx) {
    const float width = IMapInterFace::mapManager != nullptr ? static_cast<float>(IMapInterFace::mapManager->getMapWidth()) : 0.0f;
    const float visible = cocos2d::Director::getInstance()->getVisibleSize().width;
    // The offset runs from 0 down to the part of the map that does not fit on the screen. With a
    // map of 2000 and 1280 visible the limit is -720, so -600 with a drag of -300 stops there.
    m_mapOffset = std::max(std::min(m_mapOffset + dx, 0.0f), -(width - visible));
    // A map narrower than the screen makes the lower limit positive: 1000 against 1280 gives 280.
    // This brings the offset back to 0.
    m_mapOffset = std::min(m_mapOffset, 0.0f);
}

void MCMainMediator::resetMapView() {
    m_mapOffset = 0;
    dragMap(0);
}

// ---------------------------------------------------------------- touches and buttons

void MCMainControllor::initModle() { m_modle = new MCMainModel(); }

MCMainModel* MCMainControllor::model() const { return static_cast<MCMainModel*>(m_modle); }

void MCMainControllor::inited() {
    using C = MCMainControllor;
    GUILayer* view = screen()->getView();
    m_events.bindModal(view, this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onPlusClick", &C::onAddHijackClicked},
                        {"onZhuizhaiClick", &C::onStartCollectionClicked},
                        {"onHistoryClick", &C::onHistoryClicked},
                        {"onNext", &C::onNextClicked},
                        {"onShangClick", &C::onPrevClicked},
                        {"onDiamonPlus", &C::onDiamonPlus},
                        {"onQuesClick", &C::onHelpClicked},
                        {"onJielueClick", &C::onQuikHijackClicked}});
    // Move events are bound on their own, as bindModal is given just the begin and end handlers.
    m_events.on(view, kGUITouchMoved, this, &C::onTouchMoved);
}

MCListNode* MCMainControllor::rowUnder(cocos2d::Touch* touch) const {
    // Rows past the end of the list are hidden but keep the guild of an earlier page, so
    // visibility has to be tested before the box.
    for (MCListNode& row : screen()->rows())
        if (row.node != nullptr && row.node->isVisible() && touchInBox(row.frame, touch)) return &row;
    return nullptr;
}

void MCMainControllor::onTouchBegan(TEvent* event) {
    // Everything from the previous touch is forgotten first, so a release can act only on what
    // this press hit.
    m_touchedRow = nullptr;
    m_touchedWalker = nullptr;
    m_onClose = m_onSwitch = m_onBox = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_beganX = touch->getLocation().x;
    MCMainMediator* s = screen();
    cocos2d::Node* close = s->node("close");
    cocos2d::Node* box = s->node("box");
    cocos2d::Node* finished = s->node("node3");
    // The order of the tests is the order of priority: close, switch, box, list row, walker. A
    // control lying over the map therefore wins over a henchman behind it. The box counts only
    // while the finished node is visible, and rows only while the list is open.
    if (touchInBox(close, touch)) {
        m_onClose = true;
        close->setScale(1.1f);
    } else if (touchInBox(s->node("switch"), touch)) {
        m_onSwitch = true;
    } else if (finished != nullptr && finished->isVisible() && touchInBox(box, touch)) {
        m_onBox = true;
        box->setScale(1.1f);
    } else if (MCListNode* row = s->isListOpen() ? rowUnder(touch) : nullptr) {
        m_touchedRow = row;
    } else {
        m_touchedWalker = checkTouchEntitys(touch);
    }
}

void MCMainControllor::onTouchMoved(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr) screen()->dragMap(touch->getLocation().x - m_beganX);
}

void MCMainControllor::onTouchEnded(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    MCMainMediator* s = screen();
    const float dx = touch->getLocation().x - m_beganX;
    // The offset is stored before any handler runs, because closing resets the map view or
    // releases the screen.
    s->endDrag(dx);
    cocos2d::Node* close = s->node("close");
    cocos2d::Node* box = s->node("box");
    if (close != nullptr) close->setScale(1.0f);
    if (box != nullptr) box->setScale(1.0f);
    if (m_onClose && touchInBox(close, touch)) {
        onCloseHandler();
    } else if (m_onSwitch && touchInBox(s->node("switch"), touch)) {
        s->changeListState();
    } else if (m_onBox && touchInBox(box, touch)) {
        model()->sendGetMercenarys();
    } else if (m_touchedRow != nullptr && rowUnder(touch) == m_touchedRow) {
        onSwitchNode(m_touchedRow);
    } else if (std::abs(dx) <= kTapSlop && m_touchedWalker != nullptr && checkTouchEntitys(touch) == m_touchedWalker) {
        onTouchEntity(m_touchedWalker);
    }
}

EntityMonster* MCMainControllor::checkTouchEntitys(cocos2d::Touch* touch) const {
    MCMainMediator* s = screen();
    EntityMonster* best = nullptr;
    float bestY = 0;
    for (const MCEntityAction& w : s->walkers()) {
        cocos2d::Node* holder = w.entity != nullptr ? w.entity->getHolder() : nullptr;
        if (holder == nullptr || holder->getParent() == nullptr) continue;
        // The touch is converted into the space of the holder's parent, so the comparison stays
        // right however far the map is scrolled.
        const cocos2d::Vec2 at = holder->getParent()->convertToNodeSpace(touch->getLocation());
        float width = 0, height = 0;
        if (AnimationGroup* role = w.entity->getAnimationGroup()) {
            width = static_cast<float>(role->m_config.rolewidth);
            height = static_cast<float>(role->m_config.roleheight);
        }
        const int tag = holder->getTag();
        if (tag >= 0 && tag < static_cast<int>(s->shownIds().size())) {
            const auto& players = s->model()->players();
            const auto p = players.find(s->shownIds()[static_cast<size_t>(tag)]);
            if (p != players.end() && p->second.canbehijack() != 0) height += kPlunderableExtraHeight;
        }
        const cocos2d::Vec2 pos = holder->getPosition();
        // The box is centred on the walker and rises from its feet. At 300,100 with a size of 80
        // by 120 it covers x 260 to 340 and y 100 to 220, or up to 370 when the player can be
        // plundered.
        if (!cocos2d::Rect(pos.x - width / 2, pos.y, width, height).containsPoint(at)) continue;
        // Where walkers overlap, the one with the greatest y wins, and on a tie the earlier in the
        // list stays.
        if (pos.y > bestY) {
            best = w.entity;
            bestY = pos.y;
        }
    }
    return best;
}

void MCMainControllor::onSwitchNode(MCListNode* row) {
    MCMainMediator* s = screen();
    // Old walkers go before the selection changes, so henchmen of two guilds never share the map.
    // The header is filled from the list at once; the henchmen need the answer to the request sent
    // last.
    s->reset();
    s->setSelectedIndex(row->index);
    s->setSelected(row);
    s->showGangInfo(static_cast<unsigned>(row->guildId));
    model()->sendGetSituation(static_cast<unsigned>(row->guildId));
}

void MCMainControllor::onCloseHandler() {
    MCMainMediator* s = screen();
    s->resetMapView();
    const int selected = s->selectedIndex();
    if (selected < 0 || selected >= static_cast<int>(s->guilds().size())) return;
    const uint32_t own = hub()->getCurrentGangID();
    // The screen closes only from the player's own guild. From another guild or from the quick
    // list, the first press leads back to the own guild and a second one closes.
    if (!isInQuick && s->guilds()[static_cast<size_t>(selected)]->GangId == own) {
        s->setVisible(false);
        return;
    }
    s->resetList(own);
    s->showGangInfo(s->selectedGuildId());
    model()->sendGetSituation(own);
    isInQuick = false;
}

void MCMainControllor::onTouchEntity(EntityMonster* walker) {
    MCMainMediator* s = screen();
    if (walker == nullptr || walker->getHolder() == nullptr) return;
    const int tag = walker->getHolder()->getTag();
    // The tag is an index into the shown ids, so it is checked against their present number. A
    // walker without a matching id or player opens nothing.
    if (tag < 0 || tag >= static_cast<int>(s->shownIds().size())) return;
    const auto& players = model()->players();
    const auto p = players.find(s->shownIds()[static_cast<size_t>(tag)]);
    if (p != players.end()) openTargetPanel(p->second);
}

void MCMainControllor::openTargetPanel(const ZhuizhaiPlayer& target) {
    auto* panel = dynamic_cast<MCHijackMVC_V2Mediator*>(town()->getMediator(kTargetPanel, true));
    if (panel == nullptr) return;
    panel->registerTarget(screen()->getTarget());
    // Stays empty when the target's guild is not in the hub's list.
    std::string guildName;
    for (const auto& g : hub()->getGangList())
        if (g->GangId == target.guildid()) guildName = g->GangName;
    panel->setPlayerID(target.playerid());
    panel->setGangName(guildName);
    panel->setVip(static_cast<int>(target.viplv()));
    panel->setPlayerName(target.name());
    panel->setPlayerHead(static_cast<int>(target.job()));
    // Has to follow both setters, since it arranges the two texts by what they now contain.
    panel->alignVipAndName();
    panel->setBoxLevel(static_cast<int>(target.zhuizhailv()));
    panel->setMercenary(static_cast<int>(target.machaiid()));
    const bool own = target.guildid() == hub()->getCurrentGangID();
    // The panel treats the target as an enemy when the guild differs and the player can be
    // plundered. A member of the own guild opens it without a tip; another guild's player who
    // cannot be plundered brings up a tip as well.
    if (!own && target.canbehijack() != 0) {
        panel->setIsEnemy(true);
        panel->setHasAttackTime(model()->state().avaliablehijackcount != 0);
    } else {
        if (!own) CommonTipsManage::getInstance()->playAnimTipsText(kTextSameGuild);
        panel->setIsEnemy(false);
    }
    panel->setVisible(true);
}

void MCMainControllor::onAddHijackClicked(TEvent*) {
    const MCInfo& state = model()->state();
    if (const tagFormulaConstantSet* c = debtConstants()) {
        if (constantAt(c, 12) == static_cast<float>(state.avaliablehijackcount)) {
            CommonTipsManage::getInstance()->playAnimTipsText(kTextAttemptsFull);
            return;
        }
    }
    const PlayerMyself* self = GameServerData::getInstance()->getPlayerMyself();
    const tagVIPSet* vip =
        self != nullptr ? GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(self->getMyselfVipLevel())) : nullptr;
    // The VIP row's allowance less what was bought today: 5 allowed and 2 bought leave 3. Without
    // a row the allowance counts as 0, which leads to the VIP tips.
    const int left = (vip != nullptr ? vip->hijackBuyTimes : 0) - state.buycount;
    if (left < 1) {
        ResetManager::getInstance()->initVipTips(kVipTipsBuyAttempts, screen()->getTarget());
        return;
    }
    char line2[128], line3[128] = "";
    std::snprintf(line2, sizeof line2, "%s%d", tableText(kTextAttemptsLeft).c_str(), left);
    // Price rows are numbered by purchase from 1, so after 2 purchases the next price is in row 3.
    // Without that row the price line stays empty.
    if (const tagZhuizhaiBuyHijackSet* price =
            GameConfigData::getInstance()->m_ZhuizhaiBuyHijackSet.getDataById(state.buycount + 1))
        std::snprintf(line3, sizeof line3, "%s%d", tableText(kTextPrice).c_str(), price->price);
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, true));
    if (dialog == nullptr) return;
    dialog->registerTarget(currentSceneNode());
    // The dialog is given the addresses of two members, not of locals, because its buttons are
    // pressed long after this method has returned.
    dialog->bindData9(tableText(kTextBuyTitle).c_str(), line2, line3, &m_buyOk, &m_buyCancel);
}

void MCMainControllor::onBuyOk(TEvent*) {
    const MCInfo& state = model()->state();
    // The price is looked up again from the present state, which may have changed while the dialog
    // was open. Too few diamonds lead to the shortage notice and no request is sent. The dialog is
    // released in either case.
    if (const tagZhuizhaiBuyHijackSet* price =
            GameConfigData::getInstance()->m_ZhuizhaiBuyHijackSet.getDataById(state.buycount + 1)) {
        if (ownDiamonds() < price->price)
            DiamondRechargeMediator::showShortage(tableText(kTextNoDiamonds).c_str(), cityTarget());
        else
            model()->sendBuyHijackTime();
    }
    town()->releaseMediator(kDialogScreen);
}

void MCMainControllor::onBuyCancel(TEvent*) { town()->releaseMediator(kDialogScreen); }

void MCMainControllor::onStartCollectionClicked(TEvent*) {
    if (model()->state().avaliablecount == 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoRuns);
        return;
    }
    auto* prepare = dynamic_cast<MCprepareMVC_V2Mediator*>(town()->getMediator(kPrepareScreen, true));
    if (prepare == nullptr) return;
    prepare->registerTarget(screen()->getTarget());
    // Both values come from the last known own state and are set before the screen is shown, so it
    // does not open with defaults.
    prepare->setPrayed(model()->state().caishen);
    prepare->setRemainFreeTime(model()->state().freerefreash);
    prepare->setVisible(true);
    int level = model()->clientLevel();
    TMessage::getInstance()->sendMsg(kMsgPrepareOpened, &level);
}

void MCMainControllor::onHistoryClicked(TEvent*) {
    auto* records = dynamic_cast<MCRecordMediator*>(town()->getMediator(kRecordScreen, true));
    if (records == nullptr) return;
    records->registerTarget(screen()->getTarget());
    records->switchTo(MCRecordMediator::kPersonal);
    records->checkRedDotForPersonal();
    records->setVisible(true);
}

void MCMainControllor::onNextClicked(TEvent*) {
    MCMainMediator* s = screen();
    // The limit is checked here as well as by disabling the button, so the page number stays in
    // range whatever calls this. The selection is not changed by turning pages.
    if (s->page() >= s->lastPage()) return;
    s->setPage(s->page() + 1);
    s->updateList();
}

void MCMainControllor::onPrevClicked(TEvent*) {
    MCMainMediator* s = screen();
    if (s->page() <= 0) return;
    s->setPage(s->page() - 1);
    s->updateList();
}

void MCMainControllor::onDiamonPlus(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }

void MCMainControllor::onHelpClicked(TEvent*) {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(screen()->getTarget()));
}

void MCMainControllor::onQuikHijackClicked(TEvent*) {
    hub()->sendGetGangListRequest();
    // This only marks the request; isInQuick is not changed here.
    screen()->setQuickRequested(true);
}

}  // namespace fightNS
