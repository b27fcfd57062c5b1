/*
 * Plays the unlock animations of the main city: new functions, bosses, arena, activities, skills,
 * gifts and the level gift. The add functions put entries in the shared animation queue, each a
 * start callback, an optional end callback and a number that carries an id or a pointer. A typical
 * unlock shows a caption, flies an icon to its button and then reveals the button there. A
 * callback either sets something going on screen and returns, or calls advance() so that the queue
 * does not stall. The nodes are reached through g_view, which may be null, and what an early step
 * hides a later one must show again.
 */
#include "modules/tower/ui/mainCityUI/MainCityUnlockAni.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"
#include "modules/tower/ui/mainCityUI/MainCityRedPoint.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kLevelGiftKind = 1000002;
constexpr int kPriority = 100;
constexpr int kArenaGroup = 3;
constexpr int kPackage = 17, kArena = 36, kSkills = 8, kActivities = 2;
constexpr int kSkillText = 140, kFunctionText = 141, kArenaText = 269;
constexpr unsigned kLevelRewardScreen = 133;
constexpr float kSkillIconWidth = 97, kSkillIconHeight = 96, kActivityIconSide = 85;
constexpr float kFlightTime = 0.666f;
constexpr float kFlightDrop = 64.0f;

// Borrowed, not owned. The node helpers below test it on each call, because queued callbacks can
// run when no view is set.
MainCityAniView* g_view = nullptr;

MainCityAniManager* queue() { return MainCityAniManager::getInstance(); }
void advance() { queue()->runNextMainCityAni(); }

cocos2d::Node* mainNode(const char* name) {
    return g_view != nullptr && g_view->mainLayer != nullptr ? g_view->mainLayer->getRegisterNodeByName(name) : nullptr;
}
cocos2d::Node* menuNode(const char* name) {
    return g_view != nullptr && g_view->menu != nullptr ? g_view->menu->getRegisterNodeByName(name) : nullptr;
}
void playMain(const char* timeline) {
    if (g_view != nullptr && g_view->mainLayer != nullptr) g_view->mainLayer->playAnimation(timeline);
}
void playMenu(const char* timeline) {
    if (g_view != nullptr && g_view->menu != nullptr) g_view->menu->playAnimation(timeline);
}
// With no view, or no function to ask, the menu counts as open, so checkForceShowBtn moves on
// instead of trying to open it.
bool menuOpen() { return g_view == nullptr || !g_view->isMenuOpen || g_view->isMenuOpen(); }
void setMenuOpen(bool open) {
    if (g_view != nullptr && g_view->setMenuOpen) g_view->setMenuOpen(open);
}

// Node presets: one set of effect nodes shown, the others hidden; the interface's own when it
// gives them.
using Preset = MainCityAniPreset;
constexpr Preset kNormal = kAniPresetNormal, kSkill = kAniPresetSkill, kUp1 = kAniPresetUp1, kUp2 = kAniPresetUp2,
                 kUp3 = kAniPresetUp3, kLevelReward1 = kAniPresetLevelReward1;
void applyPreset(Preset preset) {
    // A view with its own preset function replaces the tables below completely.
    if (g_view != nullptr && g_view->preset) return g_view->preset(preset);
    static const char* const kHidden[] = {"effectNode1", "effectNode2", "effectNode3", "effectNode4", "effectNode5",
                                          "effectNode6", "effectNode7", "FrameNode",   "bagNode"};
    // Indexed by the preset's value, so the rows must stay in the order of the enum, starting at
    // 0; a new preset needs a row here.
    static const char* const kShown[][3] = {
        {"effectNode1", "effectNode2", "bagNode"},  // kNormal
        {"effectNode3", "bagNode", nullptr},        // kSkill
        {"effectNode3", "bagNode", nullptr},        // kUp1
        {"effectNode4", "bagNode", nullptr},        // kUp2
        {"effectNode5", "bagNode", nullptr},        // kUp3
        {"effectNode3", "FrameNode", nullptr},      // kLevelReward1
    };
    // Hiding comes first because the lists overlap: kUp2 hides all nine nodes, bagNode among them,
    // and then shows effectNode4 and bagNode.
    for (const char* name : kHidden) setShown(mainNode(name), false);
    for (const char* name : kShown[preset])
        if (name != nullptr) setShown(mainNode(name), true);
}

void hideMainRedPoints() {
    if (g_view != nullptr && g_view->redPoints != nullptr) g_view->redPoints->resetUiroot1RedPointNotify();
}
void hideMenuRedPoints() {
    if (g_view != nullptr && g_view->redPoints != nullptr) g_view->redPoints->resetUiroot2RedPointNotify();
}

std::string functionName(int id) {
    const tagUISet* row = GameConfigData::getInstance()->m_UISet.getDataById(id);
    return row != nullptr ? std::string(row->name) : std::string();
}

std::string tableText(int textId, const std::string& value) {
    const tagChinese* text = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    if (text == nullptr) GameDebugger::sendLog(kTag, 0, "unlock: no text %d", textId);
    // Without the text row the bare value is shown, so the caption still names what was unlocked.
    return text != nullptr ? formatTableText(text->text, value) : value;
}

void caption(const char* labelName, const std::string& line) {
    auto* label = dynamic_cast<cocos2d::Label*>(mainNode(labelName));
    if (label == nullptr) {
        GameDebugger::sendLog(kTag, 0, "unlock: no label %s", labelName);
        return;
    }
    label->setString(line);
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    label->setVisible(true);
}

// The caption step of the main layer's "Effect3" with the big icon.
void captionStep(const std::string& icon, float width, float height, const std::string& line) {
    MainCityButtons::setButtonIcon(mainNode("effectButtonUp"), icon, width, height);
    caption("label3", line);
    setShown(mainNode("label4"), false);
    applyPreset(kUp1);
    playMain("Effect3");
}
void captionStep(const buttonInfo* info, int textId, const std::string& name) {
    if (info == nullptr) GameDebugger::sendLog(kTag, 0, "unlock: no button row for %s", name.c_str());
    // A missing button row gives an empty icon of size 0 but still plays "Effect3", so the step
    // runs its course and the queue is not left without a timeline.
    captionStep(info != nullptr ? info->icon : std::string(), info != nullptr ? info->width : 0,
                info != nullptr ? info->height : 0, tableText(textId, name));
}

// The middle of the screen lowered by 64: a window of 1136 by 640 gives (568, 256).
cocos2d::Vec2 flightStart() {
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    return cocos2d::Vec2(win.width / 2, win.height / 2 - kFlightDrop);
}

// The flight step: "effectNode4" from the screen's middle to the target, while "Effect4" plays.
void flyTo(cocos2d::Node* target) {
    applyPreset(kUp2);
    playMain("Effect4");
    cocos2d::Node* icon = mainNode("effectNode4");
    if (icon == nullptr) return;
    icon->setPosition(flightStart());
    if (target == nullptr) return;
    icon->setVisible(true);
    icon->runAction(cocos2d::MoveTo::create(kFlightTime, flightTargetOf(target)));
}

// The reveal step over a main-layer button: "effectNode5" on it with the icon, "Effect5".
void revealOn(cocos2d::Node* button, const std::string& icon, float width, float height) {
    // Nothing plays for a null button, not even the timeline, so callers test the button first and
    // play "Effect5" themselves when it is missing.
    if (button == nullptr) return;
    // Scale and visibility are set here because the caption step may have hidden this very button;
    // StartUpNewFunc and StartBossNewFunc1 both do.
    button->setScale(1.0f);
    button->setVisible(true);
    // The position is copied without conversion, which puts the flash on the button only if both
    // nodes share a parent space.
    if (cocos2d::Node* flash = mainNode("effectNode5")) flash->setPosition(button->getPosition());
    MainCityButtons::setButtonIcon(mainNode("effect5Icon"), icon, width, height);
    applyPreset(kUp3);
    playMain("Effect5");
}

// Gives the first slot that holds the function, or null when it is not placed. The pointer leads
// into the shared slot table, so a step that kept it sees the slot as it is at that later time.
CcbButtonInfo* slotOf(int id) {
    CcbButtonInfo* slots = getButtonSlots();
    for (int i = 0; i < kButtonSlots; ++i)
        if (slots[i].info != nullptr && slots[i].info->id == id) return &slots[i];
    return nullptr;
}

// The reveal over a menu button: the menu's "effectNode3" on it, its icon at `iconScale`.
bool flashOnMenu(cocos2d::Node* button, float iconScale) {
    cocos2d::Node* flash = menuNode("effectNode3");
    // False tells the caller that nothing was set up, so it must advance the queue instead of
    // playing the menu's "Effect".
    if (button == nullptr || flash == nullptr) return false;
    flash->setPosition(button->getPosition());
    flash->setVisible(true);
    if (cocos2d::Node* icon = menuNode("effect_icon")) icon->setScale(iconScale);
    return true;
}

cocos2d::Node* menuButtonOf(int function) {
    const char* name = MainCityButtons::getButtonName(function);
    return name != nullptr ? menuNode(name) : nullptr;
}
cocos2d::Node* mainButtonOf(int function) {
    const char* name = MainCityButtons::getButtonName(function);
    return name != nullptr ? mainNode(name) : nullptr;
}

// Holds one reference to the slot built by startLevelGiftFuncAni; there is at most one at a time,
// and releaseLevelGiftSlot gives it back.
Slot* g_levelGiftSlot = nullptr;

// The queue carries plain numbers, so the record's type is restored here for delete. Use it only
// for numbers made from a NewFuncAniInfo that came from new.
void releaseInfo(unsigned long long data) { delete reinterpret_cast<NewFuncAniInfo*>(data); }

// Both callbacks receive the same number, which is how a start and its end share an id or a
// record. The entry gets kind 0 and priority 100.
void queueStep(MainCityAniCallback start, unsigned long long data, MainCityAniCallback end) {
    queue()->addMainCityAni(start, data, 0, end, data, kPriority, true);
}

}  // namespace

// The pointer is stored as it is, so null has to be set before the view is destroyed.
void setMainCityAniView(MainCityAniView* view) { g_view = view; }

MainCityAniView* getMainCityAniView() { return g_view; }

// Takes the world position of the node's lower left corner, then goes half the width right and
// half the height down: a corner at (100, 200) and a size of 80 by 60 give (140, 170). The content
// size ignores the node's scale. The node must not be null.
cocos2d::Vec2 flightTargetOf(cocos2d::Node* node) {
    const cocos2d::Size& size = node->getContentSize();
    return node->convertToWorldSpace(cocos2d::Vec2(0, 0)) + cocos2d::Vec2(0.5f * size.width, -0.5f * size.height);
}

// ---------------------------------------------------------------- operations

void addNewFunc(int id) {
    if (id == 50 || id == 51 || id == 14) return addBossFunc(id);
    const tagUISet* row = GameConfigData::getInstance()->m_UISet.getDataById(id);
    if (row == nullptr) return;
    if (g_view != nullptr && g_view->buttons != nullptr) g_view->buttons->nextOpenFunction();
    if (row->kind == kArenaGroup) return addNewArena(id);
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni id = %d", "addNewFunc", __LINE__, id);
    // One record serves both entries and all four callbacks. Its slot stays null until
    // startNewFuncAni finds it, and endAllNewFuncAni, the last of the four, deletes it.
    auto* info = new NewFuncAniInfo{id, nullptr};
    const auto data = reinterpret_cast<unsigned long long>(info);
    queueStep(startNewFuncAni, data, checkNeedShowBtn);
    queueStep(startNewFuncEffect1, data, endAllNewFuncAni);
    // Both entries may have run through already, freeing the record; then nothing matches.
    queue()->ownEndData(endAllNewFuncAni, data, releaseInfo);
}

void addBossFunc(int id) {
    if (g_view != nullptr && g_view->buttons != nullptr) g_view->buttons->nextOpenFunction();
    // The id itself travels as the number, so there is no record to free.
    const auto data = static_cast<unsigned long long>(id);
    // The callbacks do not run in the order of their numbers: Func1 shows the caption, Func3 flies
    // the icon, Func2 reveals the button and EndBossNewFunc tidies up.
    queueStep(StartBossNewFunc1, data, StartBossNewFunc3);
    queueStep(StartBossNewFunc2, data, EndBossNewFunc);
}

void addNewArena(int id) {
    if (g_view != nullptr && g_view->buttons != nullptr) g_view->buttons->nextOpenFunction();
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni", "addNewArena", __LINE__);
    const auto data = static_cast<unsigned long long>(id);
    // The menu is opened at the end of the caption step, ahead of the flight, because
    // runArenaEffect2 reads the target's position from the menu button when it starts.
    queueStep(runArenaEffect1, data, checkForceShowBtn);
    queueStep(runArenaEffect2, data, nullptr);
    queueStep(runArenaEffect3, data, endRunEffect);
}

void addNewGiftFunc(int id) {
    if (id == 50 || id == 51 || id == 14) return addBossFunc(id);
    buttonInfo* info = getButtonInfo(id);
    if (info == nullptr) return;
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni", "addNewGiftFunc", __LINE__);
    // The number is a pointer to the function's button row. The queue only borrows it, so the row
    // must stay where it is until runEffect3 has read it.
    const auto data = reinterpret_cast<unsigned long long>(info);
    queueStep(runEffect3, data, runEffect4);
    queueStep(runEffect5, data, endRunEffect);
    if (g_view != nullptr && g_view->buttons != nullptr) g_view->buttons->nextOpenFunction();
}

void addNewSkill(int skillId) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Jineng.plist");
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni", "addNewSkill", __LINE__);
    // A skill needs one entry only: its caption plays and the end callback tidies the menu, with
    // no flight or reveal.
    queueStep(startNewSkillAni, static_cast<unsigned long long>(skillId), endAllNewSkillAni);
}

void addNewActivityFunc(int activityId) {
    const tagActivitySet* row = GameConfigData::getInstance()->m_ActivitySet.getDataById(activityId);
    if (row == nullptr) return;
    if (g_view != nullptr && g_view->buttons != nullptr) g_view->buttons->nextOpenFunction();
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CopyActivites.plist");
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni", "addNewActivityFunc", __LINE__);
    // A borrowed pointer into the activity table, read by runActivityEffect1 alone; the table must
    // not be reloaded before that step has run.
    const auto data = reinterpret_cast<unsigned long long>(row);
    queueStep(runActivityEffect1, data, checkForceShowBtn);
    queueStep(runActivityEffect2, data, nullptr);
    queueStep(runActivityEffect3, data, endRunEffect);
}

void addLevelGiftAni(int item, int nextItem) {
    const auto gift = static_cast<unsigned long long>(item);
    // The arguments have to match those of the first entry added below, or the same gift could be
    // queued twice. A second call for item 5 stops here while the first is waiting; item 6 is let
    // through.
    if (queue()->isAniExist(kLevelGiftKind, startLevelGiftEffect1, gift, runLevelGiftEffect4Back, 0, true)) return;
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni", "addLevelGiftAni", __LINE__);
    queue()->addMainCityAni(startLevelGiftEffect1, gift, kLevelGiftKind, runLevelGiftEffect4Back, 0, kPriority, true);
    queue()->addMainCityAni(startLevelGiftFuncAni, gift, kLevelGiftKind, endGetLeveGiftFuncAni, 0, kPriority, true);
    // The next gift's entry has kind 0, so the check above does not match it. An item of 0 means
    // there is no next gift.
    if (nextItem != 0)
        queue()->addMainCityAni(startLevelGiftEffect1, static_cast<unsigned long long>(nextItem), 0,
                                endShowNextLeveGiftFuncAni, 0, kPriority, true);
}

// ---------------------------------------------------------------- a new function

void startNewFuncAni(unsigned long long data, int) {
    auto* info = reinterpret_cast<NewFuncAniInfo*>(data);
    const buttonInfo* button = info != nullptr && info->funcId >= 0 ? getButtonInfo(info->funcId) : nullptr;
    if (g_view == nullptr || button == nullptr) return advance();
    if (g_view->buttons != nullptr) g_view->buttons->addClickButton(info->funcId);
    setShown(mainNode("label1"), false);
    caption("label2", tableText(kFunctionText, functionName(info->funcId)));
    // The lookup comes after addClickButton, so a slot filled by that call is found. If there is
    // none, the later callbacks see the null slot and advance in turn, and the record is still
    // freed at the end.
    info->slot = slotOf(info->funcId);
    if (info->slot == nullptr) return advance();
    // Panel 0 is the main layer, whose button is hidden and revealed there; other panels are
    // handled in the button menu.
    if (info->slot->panel == 0) {
        hideMainRedPoints();
        StartUpNewFunc(data, 0);
        return;
    }
    hideMenuRedPoints();
    // Scale 0 keeps the new menu button out of sight until endAllNewFuncAni sets it back to 1.
    if (cocos2d::Node* node = menuNode(info->slot->nodeName)) node->setScale(0.0f);
    MainCityButtons::setButtonIcon(mainNode("effectButton"), button->icon, button->width, button->height);
    applyPreset(kNormal);
    playMain("Effect");
}

// Reads the record without a null test; startNewFuncAni, which calls it, has checked the record
// and found the slot.
void StartUpNewFunc(unsigned long long data, int) {
    auto* info = reinterpret_cast<NewFuncAniInfo*>(data);
    if (info->slot != nullptr) setShown(mainNode(info->slot->nodeName), false);
    captionStep(getButtonInfo(info->funcId), kFunctionText, functionName(info->funcId));
}

// Runs between caption and reveal. For the main layer it flies the icon to the button. For the
// menu it brings the button's row into view: row 2 needs the menu open and row 1 needs it closed.
// If the menu already stands right nothing would play, so the queue is advanced by hand.
void checkNeedShowBtn(unsigned long long data, int) {
    auto* info = reinterpret_cast<NewFuncAniInfo*>(data);
    if (g_view == nullptr || info == nullptr || info->slot == nullptr) return advance();
    if (info->slot->panel == 0) return flyTo(mainNode(info->slot->nodeName));
    if (info->slot->row == 2 && !menuOpen()) {
        setMenuOpen(true);
        playMenu("Open");
    } else if (info->slot->row == 1 && menuOpen()) {
        setMenuOpen(false);
        playMenu("Close");
    } else {
        advance();
    }
}

void startNewFuncEffect1(unsigned long long data, int) {
    auto* info = reinterpret_cast<NewFuncAniInfo*>(data);
    // The slot's info is tested again because the slot belongs to the shared table and was looked
    // up in an earlier step.
    if (g_view == nullptr || info == nullptr || info->slot == nullptr || info->slot->info == nullptr) return advance();
    if (info->slot->panel == 0) return startNewFuncEffect1ForUp(data, 0);
    const buttonInfo* button = info->slot->info;
    if (!flashOnMenu(menuNode(info->slot->nodeName), 1.0f)) {
        GameDebugger::sendLog(kTag, 0, "unlock: no %s or effectNode3", info->slot->nodeName);
        return advance();
    }
    MainCityButtons::setButtonIcon(menuNode("effect_icon"), button->icon, button->width, button->height);
    playMenu("Effect");
}

// Relies on the caller's tests of record, slot and info. When the node is missing the timeline
// still plays, only without a button under it.
void startNewFuncEffect1ForUp(unsigned long long data, int) {
    auto* info = reinterpret_cast<NewFuncAniInfo*>(data);
    const buttonInfo* button = info->slot->info;
    cocos2d::Node* node = mainNode(info->slot->nodeName);
    if (node == nullptr) {
        applyPreset(kUp3);
        playMain("Effect5");
        return;
    }
    revealOn(node, button->icon, button->width, button->height);
}

void endAllNewFuncAni(unsigned long long data, int) {
    // Restores the menu button's scale and frees the record shared by the four callbacks. Nothing
    // may use the number after this, which is why the delete stands in the last callback and
    // before the queue moves on.
    auto* info = reinterpret_cast<NewFuncAniInfo*>(data);
    if (info != nullptr && info->slot != nullptr) {
        if (cocos2d::Node* node = menuNode(info->slot->nodeName)) node->setScale(1.0f);
        setShown(menuNode("effectNode3"), false);
    }
    delete info;
    advance();
}

// ---------------------------------------------------------------- boss functions

void StartBossNewFunc1(unsigned long long id, int) {
    const int function = static_cast<int>(id);
    // The button stays hidden through caption and flight; StartBossNewFunc2 shows it again through
    // revealOn.
    setShown(mainNode(GetBossButtonName(function)), false);
    captionStep(getButtonInfo(function), kFunctionText, functionName(function));
}

void StartBossNewFunc3(unsigned long long id, int) { flyTo(mainNode(GetBossButtonName(static_cast<int>(id)))); }

void StartBossNewFunc2(unsigned long long id, int) {
    const buttonInfo* info = getButtonInfo(static_cast<int>(id));
    cocos2d::Node* button = mainNode(GetBossButtonName(static_cast<int>(id)));
    if (info == nullptr || button == nullptr) {
        applyPreset(kUp3);
        playMain("Effect5");
        return;
    }
    revealOn(button, info->icon, info->width, info->height);
}

void EndBossNewFunc(unsigned long long id, int) {
    if (cocos2d::Node* button = mainNode(GetBossButtonName(static_cast<int>(id)))) button->setScale(1.0f);
    setShown(menuNode("effectNode3"), false);
    advance();
}

// ---------------------------------------------------------------- arena and activity entries

void runArenaEffect1(unsigned long long id, int) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Operation.plist");
    const int function = static_cast<int>(id);
    captionStep(getButtonInfo(function), kArenaText, functionName(function));
}

// The flight ends on the arena's menu button whichever arena function was unlocked; the id only
// chooses the caption and icon.
void runArenaEffect2(unsigned long long, int) { flyTo(menuButtonOf(kArena)); }

void runArenaEffect3(unsigned long long, int) {
    // An icon scale of 0 leaves just the flash visible over the button.
    if (!flashOnMenu(menuButtonOf(kArena), 0.0f)) return advance();
    playMenu("Effect");
}

void runActivityEffect1(unsigned long long data, int) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Operation.plist");
    const auto* row = reinterpret_cast<const tagActivitySet*>(data);
    captionStep(row->icon, kActivityIconSide, kActivityIconSide, tableText(kArenaText, row->name));
}

void runActivityEffect2(unsigned long long, int) { flyTo(menuButtonOf(kActivities)); }

void runActivityEffect3(unsigned long long, int) {
    if (!flashOnMenu(menuButtonOf(kActivities), 0.0f)) return advance();
    playMenu("Effect");
}

void checkForceShowBtn(unsigned long long, int) {
    // Unlike checkNeedShowBtn it only ever opens the menu, since the arena and activity steps that
    // follow aim at menu buttons.
    if (g_view == nullptr || menuOpen()) return advance();
    setMenuOpen(true);
    playMenu("Open");
}

// ---------------------------------------------------------------- a new skill

void startNewSkillAni(unsigned long long skillId, int) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/MercenarySkill.plist");
    const tagSkillSet* skill = GameConfigData::getInstance()->m_SkillSet.getDataById(static_cast<int>(skillId));
    if (skill == nullptr) {
        GameDebugger::sendLog(kTag, 0, "unlock: no skill %llu", skillId);
        return advance();
    }
    MainCityButtons::setButtonIcon(mainNode("effectButtonUp"), skill->icon, kSkillIconWidth, kSkillIconHeight);
    // The fixed text goes in "label4" and the skill's name in "label3". Other captions hide
    // "label4", so it is shown again here by caption().
    caption("label4", tableText(kSkillText, std::string()));
    caption("label3", skill->name);
    applyPreset(kSkill);
    playMain("Effect3");
}

void endAllNewSkillAni(unsigned long long, int) {
    // Puts the skills button back to full size and hides the menu's flash, so the menu is left in
    // its resting state.
    if (cocos2d::Node* button = menuButtonOf(kSkills)) button->setScale(1.0f);
    setShown(menuNode("effectNode3"), false);
    advance();
}

// ---------------------------------------------------------------- gift functions

void runEffect3(unsigned long long data, int) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Operation.plist");
    const auto* info = reinterpret_cast<const buttonInfo*>(data);
    captionStep(info, kFunctionText, info != nullptr ? functionName(info->id) : std::string());
}

// Gift functions fly to the package button instead of a button of their own, and runEffect5
// reveals on the same one.
void runEffect4(unsigned long long, int) { flyTo(mainButtonOf(kPackage)); }

void runEffect5(unsigned long long, int) {
    cocos2d::Node* button = mainButtonOf(kPackage);
    if (button == nullptr) {
        applyPreset(kUp3);
        playMain("Effect5");
        return;
    }
    revealOn(button, "/cc_2x2_Opacity_image", 0, 0);
}

void endRunEffect(unsigned long long, int) { advance(); }

// ---------------------------------------------------------------- the level gift

void startLevelGiftEffect1(unsigned long long, int) { advance(); }

// The flight of flyTo in reverse: the icon starts at "package1" and moves to the middle of the
// screen, where the gift is shown next.
void runLevelGiftEffect4Back(unsigned long long, int) {
    applyPreset(kUp2);
    playMain("Effect4");
    cocos2d::Node* icon = mainNode("effectNode4");
    cocos2d::Node* gift = mainNode("package1");
    if (icon == nullptr || gift == nullptr) return;
    icon->setPosition(flightTargetOf(gift));
    icon->setVisible(true);
    icon->runAction(cocos2d::MoveTo::create(kFlightTime, flightStart()));
}

Slot* getLevelGiftSlot() { return g_levelGiftSlot; }

void releaseLevelGiftSlot() {
    if (g_levelGiftSlot == nullptr) return;
    // The mediator is used before release(), which may destroy the slot. Clearing the pointer
    // afterwards makes a second call harmless.
    g_levelGiftSlot->m_mediator->ClearItemIconIgnoreIndex();
    g_levelGiftSlot->release();
    g_levelGiftSlot = nullptr;
}

void startLevelGiftFuncAni(unsigned long long item, int) {
    cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(item);
    if (frame == nullptr) GameDebugger::sendLog(kTag, 0, "unlock: no frame for item %llu", item);
    for (const char* label : {"label1", "label2", "label3", "label4"}) setShown(mainNode(label), false);
    applyPreset(kLevelReward1);
    // The previous gift's slot is given back before a new one takes its place, otherwise its
    // reference would be lost.
    releaseLevelGiftSlot();
    cocos2d::Node* holder = mainNode("FrameNode");
    // The slot is built on the first child of "FrameNode", which has to be a sprite. If it is not,
    // the step is logged and "Effect3" plays without the gift.
    auto* base = holder != nullptr && !holder->getChildren().empty()
                     ? dynamic_cast<cocos2d::Sprite*>(holder->getChildren().front())
                     : nullptr;
    if (base != nullptr) {
        g_levelGiftSlot = new Slot(base);
        g_levelGiftSlot->m_mediator->addIconCirleOutLineOrInLine(static_cast<int>(item));
    } else {
        GameDebugger::sendLog(kTag, 0, "unlock: FrameNode has no icon sprite");
    }
    playMain("Effect3");
}

void endGetLeveGiftFuncAni(unsigned long long, int) {
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    // An open screen reported its end already; waiting on it would hold the queue and the touch
    // block until the city is left.
    if (screens->isMediatorShow(kLevelRewardScreen)) return advance();
    CMediator* screen = screens->getMediator(kLevelRewardScreen, true);
    cocos2d::Node* parent = g_view != nullptr && g_view->mainLayer != nullptr ? g_view->mainLayer->getParent() : nullptr;
    if (screen == nullptr || parent == nullptr) {
        GameDebugger::sendLog(kTag, 0, "unlock: level rewards not opened");
        return advance();
    }
    // The queue is not advanced on this path; it stays here while the level reward screen is up.
    screen->registerTarget(parent);
}

void endShowNextLeveGiftFuncAni(unsigned long long, int) {
    // The icon of the next level reward appears only now, after the current gift's entries have
    // had their turn.
    if (g_view != nullptr) setShown(g_view->levelRewardIcon, true);
    advance();
}

}  // namespace fightNS
