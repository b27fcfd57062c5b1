/*
 * Shows the details of one player in four tabs: figure and equipment, attributes, henchmen and
 * stones. A message carrying the player's id shows the view, decides whether the friend buttons
 * are hidden and asks the model for the details. When the answer reaches initData, it is copied
 * into m_answer, what the previous answer placed is cleared, and the tabs are filled from the
 * copy. The combat power worked out for the henchmen and the stones is kept, and showTab writes
 * the value that fits the chosen tab into one shared label. Touches work as a pair: the press
 * stores an index and a flag, and the release acts only if it ends on the same item.
 */
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "Entity.h"
#include "PlayerInfoAttrs.h"
#include "comm/GameDebugger.h"
#include "comm/MercenaryHelper.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Repeat.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/CloseBox.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerModel.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kTouchDown = 1000001, kTouchUp = 1000003;
// Row of m_UISet whose opening level and quest decide whether the friend buttons may show.
constexpr int kButtonsRecord = 12;
constexpr int kFriendSentText = 203, kDeleteText = 405;
constexpr unsigned kTownDialog = 42, kBattleDialog = 10;
// From this level on, the experience bar is hidden and its text reads 0/0.
constexpr int kMaxLevel = 100;
// Width of a full experience bar, and the least width at which a bar is drawn.
constexpr float kBarWidth = 222, kBarMinWidth = 13;
// Length of the arrays handed to g_calculate_fighting_capacity, so attribute ids 0 to 65 fit.
constexpr int kAttrCount = 66;
// At most eight stones are placed, and only the first five henchmen after sorting get a row.
constexpr int kGridSlots = 8, kShownRows = 5;
// Twelve pictures at 0.06 seconds each make one turn of a stone's animation last 0.72 seconds.
constexpr int kStoneFrames = 12;
constexpr float kStoneFrameTime = 0.06f;
// Sheets under "ui/allplist/" that are loaded before the stones' pictures are looked up by name.
constexpr const char* kStoneSheets[] = {"8001", "8110", "8120", "8130", "8140", "8150", "8210",
                                        "8220", "8230", "8240", "8250", "8310", "8320", "8330",
                                        "8340", "8350", "8410", "8420", "8430", "8440", "8450"};

GameConfigData* tables() { return GameConfigData::getInstance(); }

// The pattern must take exactly one double. Text beyond 63 characters is cut.
std::string format(const char* pattern, double value) {
    char out[64];
    std::snprintf(out, sizeof(out), pattern, value);
    return out;
}
std::string number(int value) { return std::to_string(value); }

// The pattern must hold exactly one %d: "iconFrame%d" with 3 gives "iconFrame3". It also builds
// label texts such as "Lv5".
std::string numbered(const char* pattern, int k) {
    char name[32];
    std::snprintf(name, sizeof(name), pattern, k);
    return name;
}
// The same for two numbers: "stars%d_%d" with 2 and 4 names the fourth star of the second row.
std::string numbered(const char* pattern, int a, int b) {
    char name[32];
    std::snprintf(name, sizeof(name), pattern, a, b);
    return name;
}

// Node names that belong to one tab: its button, the panel it opens, and the pictures for the
// chosen and the unchosen state.
struct Tab {
    const char* button;
    const char* panel;
    const char* high;
    const char* grey;
};
// The position in this table is the index showTab takes, where 2 and 3 also choose which combat
// power is shown, so the order must not change on its own.
constexpr Tab kTabs[] = {{"menu1", "Jiaose", "high_jiaose", "grey_jiaose"},
                         {"menu2", "Shuxing", "high_shuxing", "grey_shuxing"},
                         {"menu3", "Mazai", "high_mazai", "grey_mazai"},
                         {"menu4", "Mingge", "high_mingge", "grey_mingge"}};

}  // namespace

ViewPlayerController::~ViewPlayerController() {
    // Only a handle that inited registered is removed. It has to go here because m_show is
    // destroyed with this object.
    if (m_listening) TMessage::getInstance()->removeMsg(ViewPlayerMediator::kShowPlayer, m_show);
}

void ViewPlayerController::initModle() { m_modle = new ViewPlayerModel(); }

ViewPlayerMediator* ViewPlayerController::view() const { return static_cast<ViewPlayerMediator*>(m_mediator); }

void ViewPlayerController::inited() {
    TMessage::getInstance()->listenMsg(ViewPlayerMediator::kShowPlayer, m_show);
    m_listening = true;
    if (GUILayer* layer = view()->getView()) {
        TEventDispathcher* d = layer->getDispatcher();
        d->addEventListener("onAddClick", m_add);
        d->addEventListener("onJiaoseClick", m_jiaose);
        d->addEventListener("onShuxingClick", m_shuxing);
        d->addEventListener("onMazaiClick", m_mazai);
        d->addEventListener("onMinggeClick", m_mingge);
        d->addEventListener("onSiliaoClick", m_talk);
        d->addEventListener(kTouchDown, m_down);
        d->addEventListener(kTouchUp, m_up);
    }
    m_mazaiCapacity = m_playerCapacity = m_gridCapacity = 0;
}

void ViewPlayerController::onShow(TEvent* event) {
    // The event's data must point to a 64-bit player id; an event without data is ignored.
    if (event == nullptr || event->data == nullptr) return;
    ViewPlayerMediator* screen = view();
    screen->setVisible(true);
    const int ownLevel = static_cast<int>(me()->getLevel());
    const tagUISet* record = tables()->m_UISet.getDataById(kButtonsRecord);
    m_playerId = *static_cast<const uint64_t*>(event->data);
    bool hide;
    // With getShowBtn false, a player who is already a friend has the buttons hidden outright. All
    // other cases go by the record's conditions below.
    if (!screen->getShowBtn() && GameServerData::getInstance()->getFriendDataManage()->isHaveThisFriend(m_playerId)) {
        hide = true;
    } else {
        // A missing record, or a record whose openQuest is 0, sets no quest condition.
        const bool questAccepted = record == nullptr || record->openQuest == 0 ||
                                   NewBieManager::getInstance()->isMainQuestAcceped(record->openQuest);
        // Hidden for the player's own entry, below the opening level, or before the quest is
        // accepted. With an openLevel of 20, a viewer at level 19 loses the buttons and one at
        // level 20 passes this test.
        hide = m_playerId == me()->getId() || (record != nullptr && ownLevel < record->openLevel) || !questAccepted;
    }
    if (hide)
        for (const char* name : {"TitleBtn", "add_fri", "delete_fri"}) setShown(screen->node(name), false);
    // Only the request goes out here; the tabs are filled once the answer is handed to initData.
    static_cast<ViewPlayerModel*>(m_modle)->onPlayerInfoCall(m_playerId);
}

// Reads the info part of the last answer, while attr reads its separate attribute list. The two
// sources are not interchangeable, although both are asked for level by the id 41.
int ViewPlayerController::infoAttr(int id) const {
    return static_cast<int>(getAttrValueFromPlayerInfo(&m_answer.info(), static_cast<AttrIdDefine>(id)));
}

// The id is used directly as an index into the answer's list. An id outside the list reads as 0,
// so a short answer shows zeros and is never read past its end.
float ViewPlayerController::attr(int id) const { return id >= 0 && id < m_answer.attr_size() ? m_answer.attr(id) : 0.0f; }

// What the first answer placed goes before the next one fills the tabs again.
void ViewPlayerController::clearPlaced() {
    for (auto& frame : m_equipFrames) {
        frame->setVisible(false);
        // The tag carries the item id for the tips. At 0 it falls outside both id ranges of
        // showEquipTips, so no tips can open for an emptied frame.
        frame->setTag(0);
    }
    m_equipFrames.clear();
    for (auto& circle : m_gridCircles) {
        // The circle belongs to the layout and stays. Only the animated sprite that initMinggeData
        // added is removed, or sprites would pile up with each answer.
        circle->removeAllChildren();
        circle->setTag(0);
    }
    m_gridCircles.clear();
    m_gridFigure.free();
    m_roleFigure.free();
    m_gridAttrSums.clear();
    m_mazaiRows.clear();
    // Both totals are built up with additions, so they have to start from 0 for each answer.
    m_mazaiCapacity = m_gridCapacity = 0;
}

// Sets stop only when a fashion or avatar row is missing. A null from figure.show leaves it false,
// so callers can tell missing table data from a figure that was not made: initData goes by stop,
// initMinggeData by the pointer.
Entity* ViewPlayerController::makeFigure(InterfaceFigure& figure, cocos2d::Node* holder, bool& stop) {
    stop = false;
    const int fashion = infoAttr(65);
    int avatarId = infoAttr(35);
    // A fashion id of 1 or more replaces the avatar id from attribute 35 with the one its row
    // names.
    if (fashion >= 1) {
        const tagFashionDressSet* dress = tables()->m_FashionDressSet.getDataById(fashion);
        if (dress == nullptr) {
            GameDebugger::sendLog(kTag, 0, "player view: no fashion row %d", fashion);
            stop = true;
            return nullptr;
        }
        avatarId = dress->avatarId;
    }
    if (tables()->m_AvatarResSet.getDataById(avatarId) == nullptr) {
        GameDebugger::sendLog(kTag, 0, "player view: no avatar row %d", avatarId);
        stop = true;
        return nullptr;
    }
    // A fashion brings its own back piece: the wing shows only without one.
    const int wing = fashion < 1 && infoAttr(36) >= 1 ? infoAttr(36) : 0;
    InterfaceFigure::Look look;
    look.faceRight = false;
    look.commonOnly = true;
    return figure.show(holder, avatarId, wing, look);
}

void ViewPlayerController::initData(const GetUserDetailAnswer& answer) {
    ViewPlayerMediator* screen = view();
    // Must run before the new answer is placed, since it empties the same frames and circles that
    // the fill methods use.
    clearPlaced();
    if (cocos2d::Node* role = screen->node("roleNode")) role->removeAllChildren();
    // The copy has to be in place before the first infoAttr or attr call, because both read
    // m_answer.
    m_answer = answer;

    auto* level = dynamic_cast<cocos2d::Label*>(screen->node("m_LV"));
    auto* name = dynamic_cast<cocos2d::Label*>(screen->node("name"));
    char lv[32];
    std::snprintf(lv, sizeof(lv), "Lv.%d", infoAttr(41));
    if (level != nullptr) level->setString(lv);
    m_playerName = m_answer.info().name();
    if (name != nullptr) name->setString(m_playerName);
    setShown(screen->node("talkNode"), true);
    if (level != nullptr && name != nullptr) {
        // The widths are measured after the texts are set. Widths of 60 and 100 put the level at
        // -80 and the name at -20, so two labels anchored at their left edges lie as one line
        // centred on 0.
        const int w1 = static_cast<int>(level->getContentSize().width);
        const int w2 = static_cast<int>(name->getContentSize().width);
        const int x = -((w1 + w2) / 2);
        level->setPositionX(static_cast<float>(x));
        name->setPositionX(static_cast<float>(x + w1));
    }
    const int vip = infoAttr(31);
    setShown(screen->node("vipSp"), vip > 0);
    setShown(screen->node("Vip_num"), vip > 0);
    if (vip > 0) setText(screen->node("Vip_num"), number(vip));
    // This value comes ready-made in the answer and is what the first two tabs show. The totals of
    // the other two tabs are calculated here.
    m_playerCapacity = infoAttr(43);
    setShown(screen->node("fcSp"), true);
    setText(screen->node("war_num"), number(m_playerCapacity));
    const int title = infoAttr(47);
    auto* titleSprite = dynamic_cast<cocos2d::Sprite*>(screen->node("name_1"));
    if (title != 0) {
        const tagPlayerTitleSet* row = tables()->m_PlayerTitleSet.getDataById(title);
        if (titleSprite != nullptr && row != nullptr) {
            const std::string icon = fieldText(row->icon, sizeof row->icon);
            titleSprite->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByName(icon.c_str()));
        }
        setShown(titleSprite, true);
    } else {
        setShown(titleSprite, false);
    }

    bool stop = false;
    makeFigure(m_roleFigure, screen->node("roleNode"), stop);
    // A missing fashion or avatar row ends the filling, so equipment, attributes, henchmen and
    // stones stay cleared or unchanged and no tab is chosen.
    if (stop) return;
    if (m_answer.equip_size() > 0) initEquipData();
    initPlayerAttr();
    initMazaiData();
    initMinggeData();
    // An answer that gets this far opens on the first tab, whichever tab was chosen before.
    onJiaoseClick();
}

void ViewPlayerController::initEquipData() {
    ViewPlayerMediator* screen = view();
    std::fill(std::begin(m_upgradeLevels), std::end(m_upgradeLevels), 0);
    std::fill(std::begin(m_strengthenLevels), std::end(m_strengthenLevels), 0);
    // The level arrays hold six pieces; further ones are not placed.
    const int count = std::min<int>(m_answer.equip_size(), static_cast<int>(kHeldPieces));
    if (m_answer.equip_size() > count)
        GameDebugger::sendLog(kTag, 0, "player view: %d pieces of equipment, six placed", m_answer.equip_size());
    for (int i = 0; i < count; ++i) {
        const EquipProp& piece = m_answer.equip(i);
        const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id()));
        // The table, not the order in the answer, decides which numbered place a piece takes. A
        // piece without a row gets position 0.
        const int pos = row != nullptr ? row->pos : 0;
        auto* frame = dynamic_cast<cocos2d::Sprite*>(screen->node(numbered("iconFrame%d", pos)));
        auto* icon = dynamic_cast<cocos2d::Sprite*>(screen->node(numbered("icon%d", pos)));
        if (frame != nullptr) {
            frame->setVisible(true);
            // Keeps the item id on the frame, where checkTouchUp reads it back for the tips.
            frame->setTag(static_cast<int>(piece.id()));
        }
        if (icon == nullptr || frame == nullptr) {
            GameDebugger::sendLog(kTag, 0, "player view: no place for equipment at %d", pos);
            return;
        }
        icon->setLocalZOrder(102);
        icon->setVisible(true);
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(piece.id()));
        // One below the icon, so the frame gets 101 under the icon's 102.
        frame->setLocalZOrder(icon->getLocalZOrder() - 1);
        // The levels are stored in answer order, which is also the order of m_equipFrames, because
        // a piece that cannot be placed ends the loop. showEquipTips depends on this match when it
        // uses the pressed index to find a piece's levels.
        m_upgradeLevels[i] = static_cast<int>(piece.upgradelevel());
        m_strengthenLevels[i] = static_cast<int>(piece.strengthenlevel());
        IconManager::getInstance()->setItemFrame(piece.id(), frame, icon, -1);
        HeldRef<cocos2d::Sprite> held;
        held.hold(frame);
        m_equipFrames.push_back(held);
    }
}

void ViewPlayerController::initPlayerAttr() {
    ViewPlayerMediator* screen = view();
    const struct {
        const char* label;
        int id;
    } kPlain[] = {{"SM", 1}, {"GJ", 2}, {"FY", 3}, {"MZ", 6}, {"SB", 7}, {"BJ", 8}, {"RX", 9}};
    // Fractions are cut off, not rounded, by the cast.
    for (const auto& p : kPlain) setText(screen->node(p.label), number(static_cast<int>(attr(p.id))));
    const tagFormulaConstantSet* f7 = tables()->m_FormulaConstant.getDataById(7);
    if (f7 == nullptr) {
        GameDebugger::sendLog(kTag, 0, "player view: no formula row 7");
    } else {
        // Bytes 16, 32 and 36 of the row.
        const float crit = f7->floatValue(4), add = f7->floatValue(8), reduce = f7->floatValue(9);
        // Each constant is the divisor of its percentage, so a 0 leaves the label unwritten. The
        // first rate starts from 200: an attribute of 50 with a constant of 1000 gives 50 / 1000 *
        // 100 + 200, shown as 205.0%.
        if (crit != 0) setText(screen->node("BJBL"), format("%0.1f%%", attr(10) / crit * 100 + 200));
        if (add != 0) setText(screen->node("JS"), format("%0.1f%%", attr(24) * 100 / add));
        if (reduce != 0) setText(screen->node("ZSBFB"), format("%0.1f%%", attr(25) * 100 / reduce));
    }

    cocos2d::Node* bar = screen->node("expimg");
    cocos2d::Node* light = screen->node("light");
    const int level = static_cast<int>(attr(41));
    const int exp = static_cast<int>(attr(40));
    const tagExpSet* current = tables()->m_ExpSet.getDataById(level);
    const tagExpSet* next = tables()->m_ExpSet.getDataById(level + 1);
    // At the top level a missing next row is no error, so it is logged only below that level.
    if (level < kMaxLevel && (current == nullptr || next == nullptr))
        GameDebugger::sendLog(kTag, 0, "player view: no experience rows for level %d", level);
    if (level >= kMaxLevel || current == nullptr || next == nullptr) {
        setShown(bar, false);
        setShown(light, false);
        setText(screen->node("expNum"), "0/0");
        return;
    }
    // The table holds running totals, so a level's need is the difference of two rows. With 300
    // for this level and 500 for the next, an experience of 380 reads 80/200. Level 1 counts from
    // 0 and does not subtract its own row.
    const int need = level == 1 ? next->exp : next->exp - current->exp;
    // Capped at the need, so experience beyond the next row cannot draw a bar longer than full.
    const int have = std::min(level == 1 ? exp : exp - current->exp, need);
    // For 80 of 200 this is 0.4 * 222 = 88.8, cut to 88. A need of 0 or less gives 0 and avoids
    // the division.
    const float width = need > 0 ? std::trunc(static_cast<float>(have) / static_cast<float>(need) * kBarWidth) : 0;
    if (width <= 0) {
        setShown(bar, false);
        return;
    }
    // Widths from 1 to 12 are drawn as 13, so small progress gets a bar of at least that width.
    const float shown = std::max(width, kBarMinWidth);
    if (bar != nullptr) {
        bar->setVisible(true);
        bar->setContentSize(cocos2d::Size(shown, bar->getContentSize().height));
        // Keeps the light at the bar's end, measured from the bar's own position.
        if (light != nullptr) light->setPositionX(shown + bar->getPositionX());
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%d/%d", have, need);
    setText(screen->node("expNum"), text);
}

void ViewPlayerController::initMazaiData() {
    ViewPlayerMediator* screen = view();
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
    // Counted anew here from two parts: the bonds between the owned henchmen and the power of each
    // henchman alone.
    m_mazaiCapacity = 0;
    m_mazaiRows.clear();
    std::set<uint32_t> owned;
    for (const MaChaiData& h : m_answer.machai()) {
        MazaiData row;
        row.id = h.id();
        row.fc = h.fc();
        row.lv = h.lv();
        row.quality = h.quality();
        row.quality_lv = h.quality_lv();
        row.star_lv = h.star_lv();
        m_mazaiRows.push_back(row);
        owned.insert(row.id);
    }
    if (m_mazaiRows.empty()) return;
    // The ordering of MazaiData decides which five henchmen get a row on the tab.
    std::sort(m_mazaiRows.begin(), m_mazaiRows.end());

    MercenaryHelper* helper = MercenaryManagerEx::getInstance()->getHelper();
    std::vector<uint32_t> ties;
    std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> pairs;
    // Takes the set of owned ids and fills the bonds they complete, with the attribute id and
    // value pairs for each bond.
    helper->getTiesMachai(owned, ties, pairs);
    for (uint32_t tie : ties) {
        // Each bond gets its own zeroed array and its own calculation, so bonds are valued one by
        // one and their results added.
        float values[kAttrCount] = {};
        for (const auto& [id, value] : pairs[tie]) {
            // An id of 66 or more would write past the array, so that pair is logged and left out
            // while the rest of the bond still counts.
            if (id >= static_cast<uint32_t>(kAttrCount)) {
                GameDebugger::sendLog(kTag, 0, "player view: bond %u names attribute %u", tie, id);
                continue;
            }
            values[id] = static_cast<float>(value);
        }
        m_mazaiCapacity += g_calculate_fighting_capacity(values);
    }
    // Runs over all owned henchmen, not just the five shown, so the total can exceed what the
    // visible rows suggest.
    for (const MazaiData& row : m_mazaiRows)
        m_mazaiCapacity += static_cast<int>(helper->getFightCapacityEx(static_cast<int>(row.id), static_cast<int>(row.lv),
                                                                       static_cast<int>(row.star_lv)));

    const int shown = std::min<int>(static_cast<int>(m_mazaiRows.size()), kShownRows);
    // Rows count from 1 to match the node names, while the vector counts from 0.
    for (int r = 1; r <= shown; ++r) {
        const MazaiData& row = m_mazaiRows[static_cast<size_t>(r - 1)];
        setShown(screen->node(numbered("mazaiNode%d", r)), true);
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(screen->node(numbered("Mazai_icon%d", r))))
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(row.id));
        setText(screen->node(numbered("lv_num%d", r)), number(static_cast<int>(row.lv)));
        if (auto* name = dynamic_cast<cocos2d::Label*>(screen->node(numbered("name%d", r)))) {
            const tagMachaiExSet* record = tables()->m_MachaiExSet.getDataById(static_cast<int>(row.id));
            name->setString(record != nullptr ? fieldText(record->name, sizeof record->name) : "");
            name->setColor(MercenaryManager::getColorByQuality(static_cast<int>(row.quality)));
        }
        // From 6 stars on, the five places start over with another picture. A star_lv of 7 lights
        // 7 - 5 = 2 yellow stars and leaves three gray ones; a star_lv of 3 lights three gray
        // stars and leaves two of the "Grey" picture. The Gray and Grey names are two different
        // frames.
        const bool high = row.star_lv >= 6;
        const uint32_t count = high ? row.star_lv - 5 : row.star_lv;
        const char* lit = high ? "BigYellowStars.png" : "BigGrayStars.png";
        const char* rest = high ? "BigGrayStars.png" : "BigGreyStars.png";
        for (uint32_t k = 1; k <= 5; ++k) {
            auto* star = dynamic_cast<cocos2d::Sprite*>(screen->node(numbered("stars%d_%d", r, static_cast<int>(k))));
            cocos2d::SpriteFrame* frame = frames->getSpriteFrameByName(k <= count ? lit : rest);
            if (star != nullptr && frame != nullptr) star->setSpriteFrame(frame);
        }
    }
}

void ViewPlayerController::initMinggeData() {
    ViewPlayerMediator* screen = view();
    // Ids 1 to 25 are the same range the stones' attributes are checked against below.
    for (int id = 1; id <= 25; ++id) m_gridAttrSums[id] = 0;
    bool stop = false;
    // Without a figure the tab is not filled any further and its combat power stays at the 0 set
    // by clearPlaced.
    if (makeFigure(m_gridFigure, screen->node("roleNode1"), stop) == nullptr) return;

    const int level = infoAttr(41);
    for (int p = 1; p <= kGridSlots; ++p) {
        const tagMinggeEquipPosSet* slot = tables()->m_MinggeEquipPosSet.getDataById(p);
        if (slot == nullptr) continue;
        // The level compared is that of the player being viewed, not of the one looking. A slot
        // still locked for them shows the level that opens it.
        if (level < slot->openLevel) {
            setText(screen->node(numbered("lv%d", p)), numbered("Lv%d", slot->openLevel));
            setShown(screen->node(numbered("lv%d", p)), true);
        } else {
            // An open slot starts with all three marks hidden; a stone placed below adds its own
            // texts and picture.
            for (const char* n : {"lv%d", "not_open%d", "open%d"}) setShown(screen->node(numbered(n, p)), false);
        }
    }
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    for (const char* sheet : kStoneSheets) frames->addSpriteFramesWithFile(std::string("ui/allplist/") + sheet + ".plist");

    // Stones take the slots in answer order, starting from slot 1; any beyond the eighth are left
    // out.
    const int stones = std::min(m_answer.mingge_size(), kGridSlots);
    for (int b = 0; b < stones; ++b) {
        const BagMinggeProp& stone = m_answer.mingge(b);
        const int k = b + 1;
        // A stone's row depends on its id and its level together. A stone without a row leaves its
        // slot empty and does not move the later ones up, since k follows the position in the
        // answer.
        const tagMinggeSet* record =
            tables()->m_MinggeSet.getDataByIdAndLevel(static_cast<int>(stone.id()), static_cast<int>(stone.level()));
        if (record == nullptr) continue;
        for (const char* n : {"not_open%d", "lv%d", "open%d"}) setShown(screen->node(numbered(n, k)), false);
        setText(screen->node(numbered("lv%d_1", k)), numbered("Lv%d", static_cast<int>(stone.level())));
        if (auto* name = dynamic_cast<cocos2d::Label*>(screen->node(numbered("skill_num%d", k)))) {
            name->setString(fieldText(record->name, sizeof record->name));
            name->setColor(GetEquipColorByType(record->quality));
            name->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
        }
        auto* circle = dynamic_cast<cocos2d::Sprite*>(screen->node(numbered("circle%d", k)));
        if (circle == nullptr) continue;
        const std::string prefix = fieldText(record->icon, sizeof record->icon);
        std::vector<cocos2d::SpriteFrame*> pictures;
        for (int i = 0; i < kStoneFrames; ++i) {
            char name[140];
            // Numbers below 10 get a leading zero, so the names run from "_00.png" to "_11.png"
            // after the prefix. Frames that are not found are skipped and the animation becomes
            // shorter.
            std::snprintf(name, sizeof(name), i < 10 ? "%s_0%d.png" : "%s_%d.png", prefix.c_str(), i);
            if (cocos2d::SpriteFrame* f = frames->getSpriteFrameByName(name)) pictures.push_back(f);
        }
        cocos2d::Sprite* sprite = cocos2d::Sprite::create();
        sprite->setScale(0.9f);
        const cocos2d::Size size = circle->getContentSize();
        // A child's position counts from its parent's lower left corner, so half the size puts the
        // sprite in the middle of the circle.
        sprite->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
        circle->addChild(sprite);
        if (!pictures.empty()) {
            cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(pictures, kStoneFrameTime, 1);
            sprite->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(animation)));
        }
        // Tag and z-order carry data as well as layout: showEquipTips reads the stone's id from
        // the tag and its level from the z-order. Changing the order only for drawing would also
        // change the level passed to the tips.
        circle->setTag(record->id);
        circle->setLocalZOrder(static_cast<int>(stone.level()));
        HeldRef<cocos2d::Sprite> held;
        held.hold(circle);
        m_gridCircles.push_back(held);
        // At most three attributes are read, even if the row's count is higher.
        for (int a = 0; a < std::min(record->attrCount, 3); ++a) {
            const int id = record->attrs[a].type;
            // Keeps the sums within ids 1 to 25, which also keeps the index into the array of 66
            // below in range.
            if (id < 1 || id > 25) {
                GameDebugger::sendLog(kTag, 0, "player view: stone %d names attribute %d", record->id, id);
                continue;
            }
            m_gridAttrSums[id] += record->attrs[a].value;
        }
    }
    // Unlike the bonds, all stones are summed first and valued in a single calculation.
    float values[kAttrCount] = {};
    for (const auto& [id, sum] : m_gridAttrSums) values[id] += static_cast<float>(static_cast<int>(sum));
    m_gridCapacity += g_calculate_fighting_capacity(values);
}

void ViewPlayerController::resetAllMenu() {
    ViewPlayerMediator* screen = view();
    // Puts all four tabs into the unchosen state, so showTab needs to switch on only one of them.
    for (const Tab& t : kTabs) {
        setShown(screen->node(t.panel), false);
        if (auto* item = dynamic_cast<cocos2d::MenuItem*>(screen->node(t.button))) item->unselected();
        setShown(screen->node(t.high), false);
        setShown(screen->node(t.grey), true);
    }
}

// Expects an index from 0 to 3 and does not check it. The panel it leaves visible also decides
// which icons checkTouchDown and checkTouchUp consider.
void ViewPlayerController::showTab(int tab) {
    ViewPlayerMediator* screen = view();
    resetAllMenu();
    const Tab& t = kTabs[tab];
    if (auto* item = dynamic_cast<cocos2d::MenuItem*>(screen->node(t.button))) item->selected();
    setShown(screen->node(t.panel), true);
    setShown(screen->node(t.high), true);
    setShown(screen->node(t.grey), false);
    // Tabs 0 and 1 share the player's own combat power; the henchmen and the stones have their
    // separate totals.
    const int capacity = tab == 2 ? m_mazaiCapacity : tab == 3 ? m_gridCapacity : m_playerCapacity;
    setText(screen->node("war_num"), number(capacity));
}

void ViewPlayerController::onJiaoseClick(TEvent*) { showTab(0); }
void ViewPlayerController::onShuxingClick(TEvent*) { showTab(1); }
void ViewPlayerController::onMazaiClick(TEvent*) { showTab(2); }
void ViewPlayerController::onMinggeClick(TEvent*) { showTab(3); }

void ViewPlayerController::onAddFriendClick(TEvent*) {
    ViewPlayerMediator* screen = view();
    cocos2d::Node* add = screen->node("add_fri");
    // One button serves two purposes: with "add_fri" visible it sends a friend request and closes
    // the view, otherwise it asks for confirmation before deleting the friend.
    if (add != nullptr && add->isVisible()) {
        static_cast<ViewPlayerModel*>(m_modle)->onAddFriendCall(m_playerId);
        CommonTipsManage::getInstance()->playAnimTipsText(kFriendSentText);
        close();
        return;
    }
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kTownDialog, kBattleDialog, true));
    if (dialog == nullptr) return;
    // A dialog that already has a target is not registered a second time.
    if (dialog->getTarget() == nullptr) dialog->registerTarget(screen->getTarget());
    const std::string desc = tableText(kDeleteText);
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", nullptr, nullptr, "desc", desc.c_str(), "onCancelClick",
                     &m_cancel, "onCertainClick", &m_sure);
    dialog->changeBtnLabel("node", "sure");
}

void ViewPlayerController::onSureDelFriend(TEvent*) {
    // Sent first, because it needs the model and m_playerId, which are not to be touched after the
    // releases below.
    static_cast<ViewPlayerModel*>(m_modle)->delFriendCall(m_playerId);
    // The dialog may belong to the town or to the battle, so both managers are told to release it,
    // without asking which scene is running.
    TowerMediatorManager::getInstance()->releaseMediator(kTownDialog);
    BattleMediatorManager::getInstance()->releaseMediator(kBattleDialog);
    // Last: this releases the view, and this controller with it.
    BattleMediatorManager::getInstance()->releaseMediator(ViewPlayerMediator::kBattleScreen);
    TowerMediatorManager::getInstance()->releaseMediator(ViewPlayerMediator::kTownScreen);
}

void ViewPlayerController::onCanel(TEvent*) { releaseSceneMediator(kTownDialog, kBattleDialog); }

void ViewPlayerController::onTalkTo(TEvent* event) {
    onCanel(event);
    // Id and name are copied before the chat is opened, so the call on the chat afterwards does
    // not read this controller's members.
    const uint64_t id = m_playerId;
    const std::string name = m_playerName;
    if (CharUIMediator* chat = CharUIMediator::open(static_cast<cocos2d::Node*>(view()->getTarget())))
        chat->setPrivateChar(id, name);
}

// Tests a rectangle centred on the sprite's world position. A sprite of 80 by 80 at (100, 100) is
// hit from 60 to 140 on both axes. The content size ignores scale, so an icon enlarged to 1.1 does
// not get a larger size here.
bool ViewPlayerController::touchButton(cocos2d::Touch* touch, cocos2d::Sprite* sprite) const {
    if (sprite == nullptr || touch == nullptr) return false;
    const cocos2d::Vec2 p = worldPositionOf(sprite);
    const cocos2d::Size& s = sprite->getContentSize();
    return cocos2d::Rect(p.x - s.width / 2, p.y - s.height / 2, s.width, s.height).containsPoint(touch->getLocation());
}

bool ViewPlayerController::checkTouchDown(cocos2d::Touch* touch) {
    ViewPlayerMediator* screen = view();
    // The close button is tested before the icons, and its own index value keeps it apart from
    // their positions.
    if (CloseBox().press(screen->node("close"), touch)) {
        m_pressedIndex = kClosePressed;
        return true;
    }
    cocos2d::Node* role = screen->node("Jiaose");
    // Only icons on a visible panel can be pressed. This lets one index serve two lists: it points
    // into m_equipFrames on the first tab and into m_gridCircles on the stones' tab.
    if (role != nullptr && role->isVisible()) {
        for (size_t i = 0; i < m_equipFrames.size(); ++i) {
            if (!touchButton(touch, m_equipFrames[i].get())) continue;
            m_equipFrames[i]->setScale(1.1f);
            m_pressedIndex = static_cast<int>(i);
            return true;
        }
    }
    cocos2d::Node* grid = screen->node("Mingge");
    if (grid != nullptr && grid->isVisible()) {
        for (size_t i = 0; i < m_gridCircles.size(); ++i) {
            if (!touchButton(touch, m_gridCircles[i].get())) continue;
            m_gridCircles[i]->setScale(1.1f);
            m_pressedIndex = static_cast<int>(i);
            return true;
        }
    }
    // A miss leaves m_pressedIndex at its old value, so the result must be kept in m_touchStarted
    // to tell whether that index counts.
    return false;
}

void ViewPlayerController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Cleared before the null test, so an event without a touch cannot leave an earlier press
    // active.
    m_touchStarted = false;
    if (touch == nullptr) return;
    m_touchStarted = checkTouchDown(touch);
}

void ViewPlayerController::checkTouchUp(cocos2d::Touch* touch) {
    ViewPlayerMediator* screen = view();
    // The release call stands first in the condition, so CloseBox gets each release that reaches
    // this method, including one whose press began on an icon.
    if (CloseBox().release(screen->node("close"), touch) && m_pressedIndex == kClosePressed) {
        // Written before the close, since no member may be used once the view has been released.
        m_touchStarted = false;
        close();
        return;
    }
    cocos2d::Node* role = screen->node("Jiaose");
    if (role != nullptr && role->isVisible()) {
        for (size_t i = 0; i < m_equipFrames.size(); ++i)
            if (touchButton(touch, m_equipFrames[i].get()) && static_cast<int>(i) == m_pressedIndex) {
                showEquipTips(m_equipFrames[i]->getTag(), m_equipFrames[i].get());
                return;
            }
    }
    cocos2d::Node* grid = screen->node("Mingge");
    if (grid != nullptr && grid->isVisible()) {
        for (size_t i = 0; i < m_gridCircles.size(); ++i)
            if (touchButton(touch, m_gridCircles[i].get()) && static_cast<int>(i) == m_pressedIndex) {
                showEquipTips(m_gridCircles[i]->getTag(), m_gridCircles[i].get());
                return;
            }
    }
}

void ViewPlayerController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // The scales are reset before the early return, so an icon enlarged by the press goes back to
    // normal even when the finger is lifted elsewhere.
    for (auto& frame : m_equipFrames) frame->setScale(1.0f);
    for (auto& circle : m_gridCircles) circle->setScale(1.0f);
    if (!m_touchStarted || touch == nullptr) return;
    checkTouchUp(touch);
}

void ViewPlayerController::showEquipTips(int id, cocos2d::Sprite* sprite) {
    ViewPlayerMediator* screen = view();
    cocos2d::Node* holder = screen->node("tipsNode");
    if (sprite == nullptr || holder == nullptr) return;
    const cocos2d::Vec2 p = worldPositionOf(sprite);
    // Two above the sprite: for an equipment frame at 101 this is 103, which is also above its
    // icon at 102.
    holder->setLocalZOrder(sprite->getLocalZOrder() + 2);
    // The id range alone decides which kind of tips opens. Ids outside both ranges, such as the
    // tag 0 of an emptied frame, open nothing.
    const bool equipment = id >= 10000 && id <= 56999;
    const bool stone = id >= 8000 && id <= 9999;
    if (!equipment && !stone) return;
    // The stones' tab can give an index of 6 or 7, while the level arrays hold six entries. The
    // remainder keeps the index in range, 7 becoming 1, and a stone's tips do not use it.
    const size_t index = static_cast<size_t>(std::max(0, m_pressedIndex)) % kHeldPieces;
    const cocos2d::Size& s = sprite->getContentSize();
    // The tips start at the sprite's lower right corner: for a sprite of 80 by 80 centred on (100,
    // 100) that is (140, 60).
    openTips(holder, cocos2d::Vec2(p.x + s.width / 2, p.y - s.height / 2), [&](TipsNode& tips) {
        if (equipment)
            tips.creatTheEquipTipsById(id, m_strengthenLevels[index], m_upgradeLevels[index], false, false, 6);
        else
            tips.creatMingGeTipById(id, sprite->getLocalZOrder(), 0, false, 4, false);
    });
}

// Both callers return straight after this and touch no member, because releasing the view releases
// this controller too.
void ViewPlayerController::close() { ViewPlayerMediator::close(); }

}  // namespace fightNS
