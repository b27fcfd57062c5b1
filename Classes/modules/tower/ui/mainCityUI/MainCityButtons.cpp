/*
 * Fills twenty fixed button places of the town with functions taken from a configured table, and
 * routes a click on a place to the handler name of the function standing there. The row table and
 * the place table sit at file scope and are shared by all instances, so the info pointer of a
 * place is the single record of what stands where, and name lookups, clicks and the first top-up
 * code read it back. Placement filters and sorts the configured rows, then lets a place take the
 * first open row that fits its panel and row. The first top-up row has to be rewritten before
 * placement, because placement copies icon and size out of it.
 */
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "engine/ControlButton.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
// Id of a row in g_buttons. initFirstRechargeButton swaps the contents of that row but keeps the
// id, so lookups by 32 go on working for either offer.
constexpr int kFirstTopUp = 32;
constexpr int kCarnival = 56;
// Added to the y of the button: a button at y 100 puts the effect at 135. The button's position is
// used unconverted, so both nodes need the same parent space.
constexpr float kFirstTopUpEffectRaise = 35.0f;
constexpr int kFirstTopUpRedPoint = 10;

// The order of rows has no meaning, since lookups go by id. Slots keep pointers into this array.
// An empty handler leaves the slot without a listener. With fewer entries than kButtonRows the
// rest would be rows with id 0, and a lookup of 0, which now gives null, would find one.
buttonInfo g_buttons[kButtonRows] = {
    {1, "bag.png", "onBagClick", 65, 80},
    {2, "Activities.png", "onActivitiesClick", 90, 79},
    {3, "SetUp.png", "onSetUpClick", 74, 79},
    {4, "Task.png", "onTaskClick", 71, 71},
    {6, "Mercenary.png", "onMercenaryClick", 78, 81},
    {7, "StrengthenIcon.png", "onStrengthenIconClick", 79, 81},
    {8, "Skill.png", "onSkillBtn", 76, 81},
    {9, "Guild.png", "onGangClick", 78, 81},
    {10, "Dragon.png", "onDragonClick", 79, 81},
    {11, "HuntingIcon.png", "onHuntingClick", 79, 82},
    {12, "Friends.png", "onFriendBtn", 79, 82},
    {36, "Jingji.png", "onArenaClick", 92, 74},
    {14, "Ranking.png", "onRankingClick", 85, 80},
    {15, "VIPButton.png", "onRechargeClick", 80, 64},
    {16, "Mall.png", "onShopBtn", 63, 63},
    {17, "Package.png", "onPackageClick", 71, 67},
    {18, "SginIn.png", "", 56, 62},
    {19, "ShilianchouIcon.png", "onShiClick", 68, 67},
    {24, "OnLineIcon.png", "", 88, 73},
    {25, "ChengjiuIcon.png", "", 80, 71},
    {27, "Notice.png", "onNoticeClick", 91, 69},
    {32, "FirstRechargeIcon.png", "onFirstClick", 99, 71},
    {38, "Liangongfang.png", "", 69, 76},
    {35, "ZhuiZhaiIcon.png", "", 88, 71},
    {13, "Arena.png", "", 84, 73},
    {50, "BossIcon.png", "onBossClick", 75, 72},
    {51, "WujintiaozhanIcon.png", "onWujintiaozhanClick", 87, 67},
    {53, "jiaoyisuo.png", "onJiaoyiClick", 72, 65},
    {54, "PetIcon.png", "onPetClick", 79, 81},
    {56, "Quanminkuanghuan.png", "onKuanghuanClick", 106, 80},
};

// The buttons that placed the functions in the slots last: the places are theirs until they go.
const MainCityButtons* g_placedBy = nullptr;

// place walks this array from the top, so among slots of the same panel and row the earlier one
// gets the function with the lower order. The index also ties a slot to m_slotHandles, so entries
// and handles must stay in step.
CcbButtonInfo g_slots[kButtonSlots] = {
    {1, 1, "button111", "onClickbutton111", nullptr}, {1, 1, "button112", "onClickbutton112", nullptr},
    {2, 1, "button211", "onClickbutton211", nullptr}, {2, 1, "button212", "onClickbutton212", nullptr},
    {2, 1, "button213", "onClickbutton213", nullptr}, {1, 2, "button121", "onClickbutton121", nullptr},
    {1, 2, "button122", "onClickbutton122", nullptr}, {1, 2, "button123", "onClickbutton123", nullptr},
    {1, 2, "button124", "onClickbutton124", nullptr}, {1, 2, "button125", "onClickbutton125", nullptr},
    {1, 2, "button126", "onClickbutton126", nullptr}, {2, 2, "button221", "onClickbutton221", nullptr},
    {2, 2, "button222", "onClickbutton222", nullptr}, {2, 2, "button223", "onClickbutton223", nullptr},
    {0, 2, "button021", "onClickbutton021", nullptr}, {0, 2, "button022", "onClickbutton022", nullptr},
    {0, 2, "button023", "onClickbutton023", nullptr}, {0, 2, "button024", "onClickbutton024", nullptr},
    {0, 2, "button025", "onClickbutton025", nullptr}, {0, 2, "button026", "onClickbutton026", nullptr},
};

// The panel and row of a function row are its fields at +34 and +38.
int panelOf(const tagUISet* row) { return row->kind; }
int rowOf(const tagUISet* row) { return row->announce; }


}  // namespace

// The pointer leads into the shared table, so a write through it changes the data of a placed
// button too, but its picture only changes when setButtonIcon runs again.
buttonInfo* getButtonInfo(int id) {
    for (buttonInfo& row : g_buttons)
        if (row.id == id) return &row;
    return nullptr;
}

// Strictly less, as std::sort demands. Rows with equal order come out in no guaranteed sequence,
// because that sort is not stable.
bool UISetCompare(const tagUISet* a, const tagUISet* b) { return a->order < b->order; }

CcbButtonInfo* getButtonSlots() { return g_slots; }

const char* GetBossButtonName(int id) {
    switch (id) {
        case 50: return "button_boss";
        // A slot of panel 2 has the same node name. initBossButton looks on the main layer and the
        // slot code in the menu, so the two do not meet.
        case 14: return "button211";
        case 51: return "button_wujinzhita";
        case 53: return "button_jiaoyisuo";
        case 56: return "button_kuanghuan";
        default: return nullptr;
    }
}

// A click handler receives just the event, so the slot number is fixed in the template argument of
// its handle. Nothing is bound yet; listeners are added when place calls bindSlot.
MainCityButtons::MainCityButtons(GUILayer* mainLayer, GUINode* menu, ClickSink onClick)
    : m_main(mainLayer),
      m_menu(menu),
      m_onClick(std::move(onClick)),
      m_slotHandles{{this, &MainCityButtons::onSlot<0>},  {this, &MainCityButtons::onSlot<1>},
                    {this, &MainCityButtons::onSlot<2>},  {this, &MainCityButtons::onSlot<3>},
                    {this, &MainCityButtons::onSlot<4>},  {this, &MainCityButtons::onSlot<5>},
                    {this, &MainCityButtons::onSlot<6>},  {this, &MainCityButtons::onSlot<7>},
                    {this, &MainCityButtons::onSlot<8>},  {this, &MainCityButtons::onSlot<9>},
                    {this, &MainCityButtons::onSlot<10>}, {this, &MainCityButtons::onSlot<11>},
                    {this, &MainCityButtons::onSlot<12>}, {this, &MainCityButtons::onSlot<13>},
                    {this, &MainCityButtons::onSlot<14>}, {this, &MainCityButtons::onSlot<15>},
                    {this, &MainCityButtons::onSlot<16>}, {this, &MainCityButtons::onSlot<17>},
                    {this, &MainCityButtons::onSlot<18>}, {this, &MainCityButtons::onSlot<19>}} {}

// The handles point at this object, so they have to leave the dispatchers here, while both layouts
// still stand.
MainCityButtons::~MainCityButtons() {
    for (int i = 0; i < kButtonSlots; ++i)
        if (TEventDispathcher* d = slotDispatcher(g_slots[i])) d->removeEventListener(g_slots[i].selectorName, m_slotHandles[i]);
    // If newer buttons have already placed their functions, the shared places are theirs and must
    // not be emptied by the older object going away.
    if (g_placedBy != this) return;
    g_placedBy = nullptr;
    for (CcbButtonInfo& slot : g_slots) slot.info = nullptr;
}

GUINode* MainCityButtons::loadMenu(GUILayer* mainLayer) {
    auto* menu = mainLayer != nullptr ? dynamic_cast<GUINode*>(mainLayer->getRegisterNodeByName("m_BtnCCB")) : nullptr;
    if (menu == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no m_BtnCCB");
        return nullptr;
    }
    menu->loadCCBI("ui/MainInterface/MainBtnCCB.ccbi", "MainBtnCCB");
    return menu;
}

const char* MainCityButtons::getButtonName(int id) {
    for (const CcbButtonInfo& slot : g_slots)
        if (slot.info != nullptr && slot.info->id == id) return slot.nodeName;
    return nullptr;
}

// slotDispatcher splits the panels in the same way. Both must agree, or the listener would sit on
// another layout than the button.
cocos2d::Node* MainCityButtons::slotNode(const CcbButtonInfo& slot) const {
    if (slot.panel == 0) return m_main != nullptr ? m_main->getRegisterNodeByName(slot.nodeName) : nullptr;
    return m_menu != nullptr ? m_menu->getRegisterNodeByName(slot.nodeName) : nullptr;
}

TEventDispathcher* MainCityButtons::slotDispatcher(const CcbButtonInfo& slot) const {
    if (slot.panel == 0) return m_main != nullptr ? m_main->getDispatcher() : nullptr;
    return m_menu != nullptr ? m_menu->getDispatcher() : nullptr;
}

// A null node fails the cast and ends in the logged branch. Button and frame are both checked
// before the first change, so a failure leaves the button as it was.
bool MainCityButtons::setButtonIcon(cocos2d::Node* node, const std::string& icon, float width, float height) {
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node);
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(icon);
    if (button == nullptr || frame == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no button or frame %s", icon.c_str());
        return false;
    }
    button->setPreferredSize(cocos2d::Size(width, height));
    button->setBackgroundSpriteFrameForState(frame, cocos2d::extension::Control::State::NORMAL);
    button->setBackgroundSpriteFrameForState(frame, cocos2d::extension::Control::State::HIGH_LIGHTED);
    return true;
}

// The row is read at click time, so a handler rewritten after placement is used at once. An empty
// place, an empty handler name or an empty sink makes the click do nothing.
void MainCityButtons::clickSlot(int slot, TEvent* event) {
    const buttonInfo* info = g_slots[slot].info;
    if (info != nullptr && !info->handler.empty() && m_onClick) m_onClick(info->handler, event);
}

void MainCityButtons::bindSlot(int index) {
    CcbButtonInfo& slot = g_slots[index];
    TEventDispathcher* dispatcher = slotDispatcher(slot);
    if (dispatcher == nullptr) return;
    // Drops whatever listens to this selector on this dispatcher, so binding again cannot make one
    // click count twice. The controller's own "onClickbutton211" listener is not hit, as it sits
    // on the main layer and that slot belongs to the menu.
    dispatcher->removeEventListeners(slot.selectorName);
    if (slot.info != nullptr && !slot.info->handler.empty()) dispatcher->addEventListener(slot.selectorName, m_slotHandles[index]);
}

void MainCityButtons::place(bool onlyNamed, int namedId) {
    const auto& table = GameConfigData::getInstance()->m_UISet;
    const tagUISet* records = table.getData();
    std::vector<const tagUISet*> rows;
    for (int i = 0; records != nullptr && i < table.getCount(); ++i) {
        const tagUISet* r = &records[i];
        // getButtonName reads the placement of the previous run, so the rows must be collected
        // before the loop below empties the slots. Done later, the functions placed so far would
        // all drop out except the named one.
        if (onlyNamed && r->id != namedId && getButtonName(r->id) == nullptr) continue;
        rows.push_back(r);
    }
    std::sort(rows.begin(), rows.end(), UISetCompare);
    // Both parents are checked before a slot is touched, so a missing layout keeps the previous
    // placement whole.
    if (m_menu == nullptr || m_menu->getRegisterNodeByName("ButtonParent") == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no ButtonParent, buttons not placed");
        return;
    }
    if (m_main == nullptr || m_main->getRegisterNodeByName("upButtonParent") == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no upButtonParent, buttons not placed");
        return;
    }
    g_placedBy = this;
    for (int i = 0; i < kButtonSlots; ++i) {
        CcbButtonInfo& slot = g_slots[i];
        cocos2d::Node* node = slotNode(slot);
        if (node == nullptr) {
            GameDebugger::sendLog(kTag, 0, "main city: no slot %s", slot.nodeName);
            continue;
        }
        // Emptied, unbound and scaled to zero first: a slot that finds no fitting row stays
        // invisible and takes no clicks.
        slot.info = nullptr;
        bindSlot(i);
        node->setScale(0.0f);
        for (auto it = rows.begin(); it != rows.end();) {
            const tagUISet* r = *it;
            buttonInfo* info = panelOf(r) == slot.panel && rowOf(r) == slot.row ? getButtonInfo(r->id) : nullptr;
            // With a named function the record's own level and quest decide; otherwise the player
            // object is asked by id. A row of another panel or an id without a button row has no
            // info and counts as closed.
            const bool open = info != nullptr && (onlyNamed ? me()->getLevel() >= static_cast<uint32_t>(r->openLevel) &&
                                                                  NewBieManager::getInstance()->isMainQuestAcceped(r->openQuest)
                                                            : me()->isUiShouldOpen(r->id));
            // Skipped rows stay in the list, because a later slot with another panel or row may
            // take them.
            if (!open) {
                ++it;
                continue;
            }
            // Taken out so that it cannot fill two slots. With orders 5 and 7 both meant for panel
            // 2, row 1, button211 gets the first and button212 the second.
            it = rows.erase(it);
            // A row whose icon is missing is dropped and the slot goes to the next one.
            if (!setButtonIcon(node, info->icon, info->width, info->height)) continue;
            slot.info = info;
            bindSlot(i);
            node->setScale(1.0f);
            break;
        }
    }
    // The effect follows the slot that holds function 32, which is known only after the loop.
    resetFirstRechargeEffectPosition();
}

void MainCityButtons::initAllClickButton() {
    initBossButton();
    initFirstRechargeButton();
    place(false, 0);
}

// Row 32 is refreshed before placing, as in initAllClickButton; the fixed buttons are left as they
// are.
void MainCityButtons::addClickButton(int id) {
    initFirstRechargeButton();
    place(true, id);
}

void MainCityButtons::initBossButton() {
    if (m_main == nullptr) return;
    for (int id : {50, 14, 51, 53, 56}) {
        cocos2d::Node* node = m_main->getRegisterNodeByName(GetBossButtonName(id));
        if (node == nullptr) continue;
        node->setScale(0.0f);
        if (!me()->isUiShouldOpen(id)) continue;
        // The carnival needs its configuration besides being open, and its holder node has to be
        // made visible as well.
        if (id != kCarnival) {
            node->setScale(1.0f);
        } else if (ActivityHelper::getInstance()->hasCarnivalConfig) {
            node->setScale(1.0f);
            if (cocos2d::Node* holder = m_main->getRegisterNodeByName("KuanghuanNode")) holder->setVisible(true);
        }
    }
}

void MainCityButtons::initFirstRechargeButton() {
    buttonInfo* row = getButtonInfo(kFirstTopUp);
    if (GameServerData::getInstance()->getFirstTopUpManage()->isNeeShowTopUpEffect())
        *row = {kFirstTopUp, "FirstRechargeIcon.png", "onFirstClick", 96, 69};
    else
        *row = {kFirstTopUp, "YuekaIcon.png", "onYuekaClick", 81, 81};
}

// A slot in the menu gives a name the main layer does not know; that case is logged and the effect
// stays where it was. Without a slot the effect is scaled away.
void MainCityButtons::resetFirstRechargeEffectPosition() {
    cocos2d::Node* effect = m_main != nullptr ? m_main->getRegisterNodeByName("first_rechargenode") : nullptr;
    if (effect == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no first_rechargenode");
        return;
    }
    const char* name = getButtonName(kFirstTopUp);
    if (name == nullptr) {
        effect->setScale(0.0f);
        return;
    }
    cocos2d::Node* node = m_main->getRegisterNodeByName(name);
    if (node == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: first top-up placed in %s, not on the main layer", name);
        return;
    }
    effect->setPosition(node->getPosition() + cocos2d::Vec2(0, kFirstTopUpEffectRaise));
    effect->setVisible(ActivityHelper::getInstance()->isNeedRedPoint(kFirstTopUpRedPoint));
}

void MainCityButtons::CheckIsHaveTOPup(TEvent*) {
    initFirstRechargeButton();
    for (int i = 0; i < kButtonSlots; ++i) {
        CcbButtonInfo& slot = g_slots[i];
        if (slot.info == nullptr || slot.info->id != kFirstTopUp) continue;
        cocos2d::Node* node = m_main != nullptr ? m_main->getRegisterNodeByName(slot.nodeName) : nullptr;
        if (node == nullptr) {
            GameDebugger::sendLog(kTag, 0, "main city: no node %s for the first top-up", slot.nodeName);
            return;
        }
        // slot.info points at row 32, which was rewritten above, so it already holds the new icon,
        // size and handler.
        setButtonIcon(node, slot.info->icon, slot.info->width, slot.info->height);
        bindSlot(i);
        return;
    }
}

// Id 0 hides the holder. An id without a button row changes nothing, so the holder keeps its last
// state.
void MainCityButtons::nextOpenFunction() {
    if (m_main == nullptr) return;
    cocos2d::Node* holder = m_main->getRegisterNodeByName("OpenFuncNode");
    const int next = NewBieManager::getInstance()->getNextOpenFunc();
    if (next == 0) {
        if (holder != nullptr) holder->setVisible(false);
        return;
    }
    const buttonInfo* info = getButtonInfo(next);
    if (info == nullptr) return;
    if (holder != nullptr) holder->setVisible(true);
    setButtonIcon(m_main->getRegisterNodeByName("openFuncBtn"), info->icon, info->width, info->height);
}

}  // namespace fightNS
