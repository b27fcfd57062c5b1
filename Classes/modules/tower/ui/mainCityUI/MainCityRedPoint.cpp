/*
 * Lights and puts out the red points on the main city's buttons. Causes come from the player's
 * numbered red-point flags and from live questions to the mail, guild, pet, activity and bag data.
 * A cause is mapped to a function id, the id to a slot name through the bound callback, and the
 * slot to its red node on the main layer or in the panel. Bus messages drive it: a full refresh
 * puts out the listed points and rebuilds them from all these causes, while the others change
 * single points. bind must supply the nodes and the slot callback before any point can be found.
 */
#include "modules/tower/ui/mainCityUI/MainCityRedPoint.h"

#include <cstdint>

#include "MailListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "game/BagItems.h"
#include "game/ChatData.h"
#include "game/FirstTopUpManage.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kResetAll = 907, kRefresh = 908, kDailyPower = 909, kDelayed = 910, kSeen = 911, kPets = 912;
constexpr int kFriends = 924, kActivities = 931;

// Function ids of the buttons.
enum Func {
    kBag = 1, kActivity = 2, kTask = 4, kHenchmen = 6, kStrengthen = 7, kSkill = 8, kGuild = 9, kDragon = 10,
    kHunting = 11, kFriend = 12, kPackage = 17, kDraw = 19, kNotice = 27, kFirstRecharge = 32, kArena = 36, kPet = 54,
};

// Where a red point goes: the function whose button carries it, and the layer on which that button
// is looked up.
struct Button {
    int function;  // 0: none
    int layer;
};

// The button of each red-point type; the mail (3) is its own node.
constexpr Button buttonOf(int type) {
    // Several types share one button. Types 18, 20, 23 and 28 have no entry and yield function 0;
    // 18 and 23 are dealt with by name in the methods below.
    switch (type) {
        case 0: case 1: case 6: return {kPackage, MainCityRedPoint::kMainLayer};
        case 2: case 27: return {kArena, MainCityRedPoint::kPanel};
        case 4: return {kDragon, MainCityRedPoint::kPanel};
        case 5: case 24: case 25: case 31: return {kTask, MainCityRedPoint::kPanel};
        case 7: case 8: return {kStrengthen, MainCityRedPoint::kPanel};
        case 9: return {kHunting, MainCityRedPoint::kPanel};
        case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 32:
            return {kActivity, MainCityRedPoint::kPanel};
        case 19: return {kSkill, MainCityRedPoint::kPanel};
        case 21: return {kDraw, MainCityRedPoint::kMainLayer};
        case 22: return {kHenchmen, MainCityRedPoint::kPanel};
        case 26: return {kNotice, MainCityRedPoint::kMainLayer};
        case 29: case 30: return {kBag, MainCityRedPoint::kPanel};
        default: return {0, 0};
    }
}

constexpr int kBagMarkerItem = 83304;
constexpr const char* kMailNode = "Email_red";
constexpr const char* kMenuNode = "main_red";
// Fixed node names, so a reset reaches points whatever function holds the slot at the time.
constexpr const char* kMainLayerReds[] = {"red_button022", "red_button024", "red_button023", kMailNode};
constexpr const char* kPanelReds[] = {"red_button111", "red_button125", "red_button124", "red_button123", "red_button122",
                                      "red_button121", "red_button221", "red_button222", "red_button223", "red_button211",
                                      "red_button212", "red_button213", "red_button126"};

bool has(int type) { return me()->checkRedPointType(type); }
GangManager* guild() { return GangManager::getInstance(); }
bool guildArenaNews() { return guild()->getHasNewRecord() || guild()->getIsMCDone(); }

// Searches below the root; the root's own name is not compared. Names registered on a layer or
// node are tried first, then the children depth first, so a direct child wins over a deeper node
// of the same name in its own subtree.
cocos2d::Node* findByName(cocos2d::Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (auto* layer = dynamic_cast<GUILayer*>(root))
        if (cocos2d::Node* n = layer->getRegisterNodeByName(name)) return n;
    if (auto* node = dynamic_cast<GUINode*>(root))
        if (cocos2d::Node* n = node->getRegisterNodeByName(name)) return n;
    for (cocos2d::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (cocos2d::Node* n = findByName(child, name)) return n;
    }
    return nullptr;
}

// The message data points to the type number. A missing event or missing data gives -1, which the
// range checks of clearType and delayRedPoint refuse.
int typeOf(TEvent* event) {
    return event != nullptr && event->data != nullptr ? *static_cast<const int*>(event->data) : -1;
}

}  // namespace

MainCityRedPoint::MainCityRedPoint() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kResetAll, m_reset);
    bus->listenMsg(kRefresh, m_refresh);
    bus->listenMsg(kDailyPower, m_power);
    bus->listenMsg(kDelayed, m_delay);
    bus->listenMsg(kSeen, m_disable);
    bus->listenMsg(kPets, m_pet);
    bus->listenMsg(kFriends, m_friend);
    bus->listenMsg(kActivities, m_activity);
}

// Each message taken up in the constructor is given back here with the same handler; a new one
// must be added in both places, or the bus would keep a handler of a destroyed object.
MainCityRedPoint::~MainCityRedPoint() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kResetAll, m_reset);
    bus->removeMsg(kRefresh, m_refresh);
    bus->removeMsg(kDailyPower, m_power);
    bus->removeMsg(kDelayed, m_delay);
    bus->removeMsg(kSeen, m_disable);
    bus->removeMsg(kPets, m_pet);
    bus->removeMsg(kFriends, m_friend);
    bus->removeMsg(kActivities, m_activity);
}

void MainCityRedPoint::bind(cocos2d::Node* mainLayer, cocos2d::Node* panel, SlotName slotName,
                            std::function<bool()> menuOpen) {
    m_main = mainLayer;
    m_panel = panel;
    m_slotName = std::move(slotName);
    m_menuOpen = std::move(menuOpen);
}

cocos2d::Node* MainCityRedPoint::nodeIn(int layer, const std::string& name) const {
    return findByName(layer == kMainLayer ? m_main : m_panel, name);
}

// Opacity has to be restored as well as visibility, because putOut darkens a point through its
// opacity and leaves the visible flag set.
void MainCityRedPoint::light(cocos2d::Node* node) {
    if (node == nullptr) return;
    node->setVisible(true);
    node->setLocalZOrder(kLitZ);
    node->setOpacity(255);
}

void MainCityRedPoint::putOut(cocos2d::Node* node) {
    if (node != nullptr) node->setOpacity(0);
}

// Gives null when the function has no slot, or its button is absent or not visible; light and
// putOut both accept that null. A slot named "button111" leads to the node "red_button111".
cocos2d::Node* MainCityRedPoint::redNodeOf(int functionId, int layer) const {
    const std::string slot = m_slotName ? m_slotName(functionId) : std::string();
    if (slot.empty()) return nullptr;
    cocos2d::Node* button = nodeIn(layer, slot);
    if (button == nullptr || !button->isVisible()) return nullptr;
    return nodeIn(layer, "red_" + slot);
}

void MainCityRedPoint::setButtonRedPointNotify(int functionId, int layer, bool on) {
    // Any layer value other than the main layer is taken as the panel.
    cocos2d::Node* red = redNodeOf(functionId, layer == kMainLayer ? kMainLayer : kPanel);
    if (on) light(red);
    else putOut(red);
}

void MainCityRedPoint::showRedPointNotify(int type) {
    if (type == kMailType) {
        light(nodeIn(kMainLayer, kMailNode));
        return;
    }
    // These two types share the strengthen button and are held back while its animation callback
    // reports a run. Their flags stay set, so a later refresh can still light the point.
    if ((type == 7 || type == 8) && m_aniRunning && m_aniRunning()) return;
    // Type 23 has no entry in buttonOf and is sent to the task button here.
    if (type == 23) {
        setButtonRedPointNotify(kTask, kPanel, true);
        return;
    }
    const Button b = buttonOf(type);
    if (b.function != 0) setButtonRedPointNotify(b.function, b.layer, true);
}

void MainCityRedPoint::resetUiroot1RedPointNotify() {
    for (const char* name : kMainLayerReds) putOut(nodeIn(kMainLayer, name));
}

void MainCityRedPoint::resetUiroot2RedPointNotify() {
    for (const char* name : kPanelReds) {
        cocos2d::Node* red = nodeIn(kPanel, name);
        // Without a bound panel each name would be missing, so the log is kept for a panel that
        // really lacks the node.
        if (red == nullptr && m_panel != nullptr) GameDebugger::sendLog("MainCityUI", 0, "the menu has no %s", name);
        putOut(red);
    }
}

void MainCityRedPoint::resetAllRedPointNotify(TEvent*) {
    resetUiroot1RedPointNotify();
    resetUiroot2RedPointNotify();
}

// Works out the menu's own point from the functions belonging to the given menu state. State 1
// looks at guild, friends and bag or pet; any other state looks at the remaining panel functions.
// The point is put out first and lit at the end if at least one function has both a cause and a
// reachable red node.
void MainCityRedPoint::showHiddenFunctionRedPoint(int menuState) {
    m_hasHiddenRedPoint = false;
    putOut(nodeIn(kPanel, kMenuNode));
    const std::string petSlot = m_slotName ? m_slotName(kPet) : std::string();
    // The pet function stands in for the bag when it has a slot; the causes stay types 29 and 30
    // either way.
    const int bagOrPet = petSlot.empty() ? kBag : kPet;
    // A function shows through the menu's point when it has a slot in the panel and its cause.
    auto hit = [this](int function, bool cause) {
        // A hit can only raise the flag, so the order of the checks does not matter, but the flag
        // must be cleared beforehand.
        if (cause && redNodeOf(function, kPanel) != nullptr) m_hasHiddenRedPoint = true;
    };
    if (menuState == 1) {
        hit(kGuild, has(18));
        hit(kFriend, has(kFriendType));
        hit(bagOrPet, has(29) || has(30));
        if (redNodeOf(kGuild, kPanel) != nullptr && (guild()->isNeedShowGangBossRed() || guild()->isNeddShowStoreRed()))
            m_hasHiddenRedPoint = true;
    } else {
        hit(kTask, has(24) || has(25) || has(5) || has(31) || has(23) || me()->isNeedPower());
        hit(kHunting, has(9));
        hit(kDragon, has(4));
        hit(kSkill, has(19));
        hit(kStrengthen, has(7) || has(8));
        hit(kArena, has(2) || has(27) || guildArenaNews());
        bool activity = has(32) || me()->canRecSHVAward();
        // Types 10 to 17 all belong to the activity button, as does 32 above.
        for (int t = 10; t <= 17; ++t) activity = activity || has(t);
        hit(kActivity, activity);
    }
    if (m_hasHiddenRedPoint) light(nodeIn(kPanel, kMenuNode));
}

// Rebuilds everything from nothing. The reset comes first because many of the steps below only
// light points and would leave old ones burning. The pet, guild and notice steps set their point
// on or off, so they have the last word: a notice point lit by type 26 in the loop goes out again
// if the activity helper sees no need.
void MainCityRedPoint::onRedPointNotify(TEvent*) {
    resetAllRedPointNotify();
    for (int type = 0; type <= 32; ++type)
        if (has(type)) showRedPointNotify(type);
    if (me()->isUnReadMail()) {
        showRedPointNotify(kMailType);
        // The flag is set as well, so has(kMailType) agrees with the unread mark from now on.
        me()->setRedPointType(kMailType, true);
    }
    if (me()->canRecSHVAward()) setButtonRedPointNotify(kActivity, kPanel, true);
    if (me()->isNeedPower()) setButtonRedPointNotify(kTask, kPanel, true);
    if (has(kFriendType)) {
        setButtonRedPointNotify(kFriend, kPanel, true);
        me()->setRedPointType(kFriendType, true);
    }
    if (guildArenaNews() || me()->getArenaRecordNotify()) setButtonRedPointNotify(kArena, kPanel, true);
    if (GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(kBagMarkerItem, 1) > 0)
        setButtonRedPointNotify(kDraw, kMainLayer, true);
    onActivityRedPoint();
    enablePetRedPoint();
    setButtonRedPointNotify(kGuild, kPanel, guild()->isNeedShowGangBossRed() || guild()->isNeddShowStoreRed());
    GameServerData::getInstance()->getChatData()->checkIsSetRedDisappear();
    // Comes last, after the flags and points above have been brought up to date.
    refreshHidden();
}

// Takes types 0 to 63; others, including the -1 of an empty event, are ignored. The flag is
// cleared in each accepted case, but the unread mark goes only when the mail node is found.
void MainCityRedPoint::clearType(int type) {
    if (type < 0 || type >= 64) return;
    me()->setRedPointType(type, false);
    if (type == kMailType) {
        if (cocos2d::Node* mail = nodeIn(kMainLayer, kMailNode)) {
            putOut(mail);
            me()->setUnReadMail(false);
        }
        return;
    }
    // The arena button also stands for guild news, so it stays lit while there is some, although
    // the flag is already cleared.
    if ((type == 2 || type == 27) && guildArenaNews()) return;
    const Button b = buttonOf(type);
    if (b.function != 0) setButtonRedPointNotify(b.function, b.layer, false);
}

void MainCityRedPoint::disableRedPoint(TEvent* event) { clearType(typeOf(event)); }

void MainCityRedPoint::delayRedPoint(TEvent* event) {
    const int type = typeOf(event);
    if (type < 0 || type >= 64) return;
    showRedPointNotify(type);
    // Recorded even if the point could not be shown just now, so the next full refresh tries
    // again.
    me()->setRedPointType(type, true);
}

// Sets no flag: the next full refresh asks isNeedPower again and decides afresh.
void MainCityRedPoint::enableDailyTaskPower(TEvent*) { setButtonRedPointNotify(kTask, kPanel, true); }

void MainCityRedPoint::enableFriendRedPoint(TEvent* event) {
    // Here the data is the number itself, not a pointer to one as in typeOf: 1 turns the point on,
    // anything else or no event turns it off.
    const bool on = event != nullptr && reinterpret_cast<intptr_t>(event->data) == 1;
    setButtonRedPointNotify(kFriend, kPanel, on);
    me()->setRedPointType(kFriendType, on);
    refreshHidden();
}

void MainCityRedPoint::enablePetRedPoint(TEvent*) {
    setButtonRedPointNotify(kPet, kPanel, GameServerData::getInstance()->getPetManage()->checkMainCityRedPoint());
}

void MainCityRedPoint::onActivityRedPoint(TEvent*) {
    ActivityHelper* activities = ActivityHelper::getInstance();
    setButtonRedPointNotify(kNotice, kMainLayer, activities->isNeedMaincityRedPoint());
    // While the top-up effect is due, this leaves the first-recharge point untouched.
    if (!GameServerData::getInstance()->getFirstTopUpManage()->isNeeShowTopUpEffect())
        setButtonRedPointNotify(kFirstRecharge, kMainLayer, activities->isNeedRedPoint(10));
    if (m_moveFirstRechargeEffect) m_moveFirstRechargeEffect();
}

// One unread entry is enough, so the search stops there. A list with none changes nothing: a point
// already lit stays lit.
void MainCityRedPoint::initMailNotify(const MailListAnswer& mails) {
    for (const MailEntry& mail : mails.mailentry()) {
        if (mail.readed() != 0) continue;
        enableMailRedPoint();
        me()->setUnReadMail(true);
        return;
    }
}

void MainCityRedPoint::enableMailRedPoint() {
    light(nodeIn(kMainLayer, kMailNode));
    // With the flag recorded, a full refresh lights the mail point again after its reset.
    me()->setRedPointType(kMailType, true);
}

}  // namespace fightNS
