/*
 * Builds and closes the prompt boxes whose binds are templates in the header. A bind runs in a
 * fixed order: beginBind drops the former view and loads the new layout, the fill and label
 * helpers write into it, the handlers are added to its dispatcher, and setVisible(true) opens it.
 * The helpers look nodes up by name in the current view, so they work only after beginBind.
 * Closing goes through the three scene factories and can destroy the dialog in the middle of a
 * call, so closing comes last in a method.
 */
#include "modules/common/CommonTipsWindowMediator.h"

#include <cstdio>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kStopGuide = 369;

// A missing row gives an empty string, so the result can be joined to a std::string or passed on
// for formatting without a null test.
const char* chinese(int textId) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    return row ? row->text : "";
}

}  // namespace

void CommonTipsWindowControler::initModle() { m_modle = new CommonTipsWindowModle(); }

void CommonTipsWindowControler::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    auto* dialog = static_cast<CommonTipsWindowMediator*>(getMediator());
    // Boxes without a close area leave this pointer null, and touches on them are ignored here.
    if (!touch || !dialog->getCloseArea()) return;
    if (worldBox(dialog->getCloseArea()).containsPoint(touch->getLocation())) dialog->setVisible(false);
}

void CommonTipsWindowControler::onCertainClick(TEvent*) {
    static_cast<CommonTipsWindowMediator*>(getMediator())->setVisible(false);
}

CommonTipsWindowMediator::CommonTipsWindowMediator()
    : LayoutMediator("cocos2d-x debug info", "~CommonTipsWindowMediator 179", Leave::PurgeEffect) {}

// The message hub would otherwise go on calling a destroyed dialog. The handler is built anew from
// the same object and method as in inited, and is removed only if inited had added it.
CommonTipsWindowMediator::~CommonTipsWindowMediator() {
    if (!m_listening) return;
    TEventHandle<CommonTipsWindowMediator> stop(this, &CommonTipsWindowMediator::onStopGuide);
    TMessage::getInstance()->removeMsg(kStopGuide, stop);
}

void CommonTipsWindowMediator::initContorler() { m_controller = new CommonTipsWindowControler(); }

void CommonTipsWindowMediator::inited() {
    if (m_view) m_view->purge();
    m_view = nullptr;
    m_closeArea = nullptr;
    // Message 369 is listened to once for the dialog's whole life, not once for each box, so a
    // repeated inited must not add a second handler.
    if (m_listening) return;
    m_listening = true;
    TEventHandle<CommonTipsWindowMediator> stop(this, &CommonTipsWindowMediator::onStopGuide);
    TMessage::getInstance()->listenMsg(kStopGuide, stop);
}

void CommonTipsWindowMediator::beginBind(const char* layout) {
    if (m_view) m_view->purge();
    m_view = nullptr;
    // The close area is a node of the view just purged, so the pointer must go with it. Only the
    // binds that have such an area set it again.
    m_closeArea = nullptr;
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout(layout, "KitView", parent);
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
}

// Hides the base lookup in order to log a name that the loaded layout lacks. Without a view or a
// name it gives no log line, since the layout is not at fault then.
cocos2d::Node* CommonTipsWindowMediator::node(const char* name) const {
    cocos2d::Node* n = LayoutMediator::node(name);
    if (m_view && name && !n) GameDebugger::sendLog("cocos2d-x debug info", 0, "dialog layout has no node %s", name);
    return n;
}

// Null text leaves the label as the layout made it, while an empty string clears it. The colour
// changes only when one is given.
void CommonTipsWindowMediator::setLabel(const char* name, const char* text, const cocos2d::Color3B* colour) {
    if (!text) return;
    auto* label = dynamic_cast<cocos2d::Label*>(node(name));
    if (!label) return;
    label->setString(text);
    if (colour) label->setColor(*colour);
}

void CommonTipsWindowMediator::setCount(const char* name, const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    setLabel(name, text);
}

void CommonTipsWindowMediator::setCommaCount(const char* name, int value) {
    // The longest int with commas, -2,147,483,648, takes 14 characters and a terminator, so 16 are
    // enough.
    char digits[16];
    setLabel(name, (std::string("x") + convert(digits, value)).c_str());
}

void CommonTipsWindowMediator::bindDataOneMessege(const char* text) {
    beginBind("ui/PromptInterface/GUILayer2.ccbi");
    setLabel("desc", text);
    // This box has no caller's handler: the dialog listens to its own button, and the click ends
    // in setVisible(false).
    TEventHandle<CommonTipsWindowMediator> close(this, &CommonTipsWindowMediator::onCertainClick);
    listen("onCertainClick", &close);
    setVisible(true);
}

void CommonTipsWindowMediator::fillSaleBox(int itemId, const char* name, cocos2d::Color3B colour, int plus, int stars,
                                           const char* iconFrame, bool, const char* text) {
    auto* nameLabel = dynamic_cast<cocos2d::Label*>(node("name"));
    auto* text1 = dynamic_cast<cocos2d::Label*>(node("text1"));
    auto* text2 = dynamic_cast<cocos2d::Label*>(node("text2"));
    cocos2d::Node* star = node("xing");
    // Each position below is worked out from the node before it, so the box is filled only when
    // all four exist.
    if (!nameLabel || !text1 || !text2 || !star) return;
    setLabel("name", name, &colour);
    setCount("text1", "+%d", plus);
    text1->setColor(colour);
    // Each text is set before its width is read, because the width follows from the string. With
    // the name at 100 and 80 wide, the plus text goes to 180; if that is 24 wide, the star count
    // goes to 180 + 24 + 20 = 224.
    text1->setPositionX(nameLabel->getPositionX() + nameLabel->getContentSize().width);
    setCount("text2", "%d", stars);
    text2->setPositionX(text1->getPositionX() + text1->getContentSize().width + 20);
    star->setVisible(stars != 0);
    text2->setVisible(stars != 0);
    if (stars != 0) star->setPositionX(text2->getPositionX() + text2->getContentSize().width);
    text1->setVisible(plus != 0);
    setLabel("text3", text);
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    // Without a frame of that name the sprite keeps the picture from its layout.
    if (icon && iconFrame)
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(iconFrame))
            icon->setSpriteFrame(frame);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(itemId),
                                             dynamic_cast<cocos2d::Sprite*>(node("iconDown")),
                                             dynamic_cast<cocos2d::Sprite*>(node("iconUp")), -1);
}

void CommonTipsWindowMediator::fillTreasureBox(int itemId, const char* iconFrame) {
    // Must come after beginBind, which clears the pointer, and before iniTouchDown lets touches
    // reach the controller.
    m_closeArea = node("close");
    const tagItemAttrSet* item = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(itemId);
    setLabel("label1", formatTableText(chinese(654), item ? item->name : "").c_str());
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node("item"));
    if (sprite && iconFrame)
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(iconFrame))
            sprite->setSpriteFrame(frame);
}

void CommonTipsWindowMediator::fillWingBox(const char* materialText, int diamonds, int times) {
    m_closeArea = node("close");
    setLabel("materialNum", materialText);
    setLabel("diamondNum", (std::to_string(diamonds) + chinese(85)).c_str());
    setCount("diamondTims", "%d", times);
    setCount("materialTimes", "%d", times);
}

void CommonTipsWindowMediator::fillVipBox(int state) {
    for (const char* name : {"recharge", "buy"})
        if (cocos2d::Node* n = node(name)) n->setVisible(false);
    // Uses the same tests on state as the label text below, so the button and the text have to be
    // changed together.
    const char* shown = state == 1 ? "buy" : state == 0 ? "recharge" : "getNow";
    setLabel("label", chinese(state == 1 ? 217 : state == 0 ? 218 : 290));
    if (cocos2d::Node* n = node(shown)) n->setVisible(true);
}

void CommonTipsWindowMediator::fillGemBox(int position, int slotIndex) {
    BagItems* bag = GameServerData::getInstance()->getBagItems();
    if (position < 0 || position >= BagItems::kWornSlots) return;
    const gemSlot& slots = bag->getGemSlot(position);
    const size_t at = static_cast<size_t>(slotIndex);
    // hole and level are separate arrays read with one index, so both lengths are checked. The
    // test for a negative index comes first, as the cast has already turned -1 into a huge number.
    if (slotIndex < 0 || at >= slots.hole.size() || at >= slots.level.size()) return;
    GameConfigData* tables = GameConfigData::getInstance();
    // The bag counts positions and slot kinds from 0 and the table from 1; the quality is passed
    // unchanged. Position 2 with hole 0 and level 3 looks up 3, 1, 3.
    const tagJewelrySlotSet* gem =
        tables->m_JewelrySlotSet.getDataByPositionSlotAndQuality(position + 1, slots.hole[at] + 1, slots.level[at]);
    if (!gem) return;
    setLabel("name", gem->name);
    setCount("levelNum", "%d", static_cast<int>(gem->openLevel));
    setCount("coin_num", "x%d", static_cast<int>(gem->activateGold));
    const tagItemAttrSet* item = tables->m_ItemAttrSet.getDataById(gem->activateItem);
    setLabel("label3", item ? item->name : "");
    setCount("itemNum", "x%d", gem->activateCount);
}

void CommonTipsWindowMediator::changeBtnLabel(const char* parentName, const char* labelName) {
    // Only direct children that are labels are hidden, so a picture under the same parent stays.
    // The wanted label is shown last because it may be one of those just hidden.
    if (cocos2d::Node* parent = node(parentName))
        for (cocos2d::Node* child : parent->getChildren())
            if (dynamic_cast<cocos2d::Label*>(child)) child->setVisible(false);
    if (cocos2d::Node* shown = node(labelName)) shown->setVisible(true);
}

void CommonTipsWindowMediator::setReconnectBtnLabel(bool reconnect) {
    changeBtnLabel("node", "connect");
    if (cocos2d::Node* cancel = node("cancel")) cancel->setVisible(false);
    if (cocos2d::Node* back = node("back")) back->setVisible(true);
    if (reconnect) return;
    // Hides the confirm button and the node that holds its label, which leaves "back" as the
    // choice.
    for (const char* name : {"sureBtn", "node"}) setShown(node(name), false);
}

void CommonTipsWindowMediator::setSureBtnText(int textId) {
    // The base lookup is named in full because this class's own node hides it. A layout without
    // "sure" is passed over with no log line.
    auto* sure = LayoutMediator::node<cocos2d::Label>("sure");
    if (sure) sure->setString(chinese(textId));
}

void CommonTipsWindowMediator::setGUILayer13(const char* nodeName, const char* text) {
    if (nodeName) setLabel(nodeName, text);
}

void CommonTipsWindowMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
        return;
    }
    // This dialog may be one of them: nothing of it is used afterwards.
    LoginMediatorManager::getInstance()->releaseMediator(6);
    TowerMediatorManager::getInstance()->releaseMediator(42);
    BattleMediatorManager::getInstance()->releaseMediator(10);
}

void CommonTipsWindowMediator::onCertainClick(TEvent*) { setVisible(false); }

// The listener belongs to the current view's dispatcher, so it goes when the next bind purges that
// view and has to be added again for each box that needs it. The touches go to the controller,
// which compares them with the close area.
void CommonTipsWindowMediator::iniTouchDown() {
    if (!m_view) return;
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    TEventHandle<CommonTipsWindowControler> down(static_cast<CommonTipsWindowControler*>(getControler()),
                                                 &CommonTipsWindowControler::onTouchDown);
    m_view->getDispatcher()->addEventListener(kGUITouchBegan, down);
}

cocos2d::Rect CommonTipsWindowMediator::getSureBtnPos() {
    if (!isVisiable()) return cocos2d::Rect();
    cocos2d::Node* sure = node("sureBtn");
    if (!sure) return cocos2d::Rect();
    const cocos2d::Size& size = sure->getContentSize();
    const cocos2d::Vec2 at = worldPositionOf(sure);
    // The node's world position is taken as its centre: a button of 120 by 40 at 300, 200 gives a
    // rectangle starting at 240, 180.
    return cocos2d::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
}

bool CommonTipsWindowMediator::guideSureBtn(const GuiPareStruct* guide) {
    // Without a guide the button is not looked up, and frame gets an empty rectangle.
    return m_guides.frame(guide, guide ? getSureBtnPos() : cocos2d::Rect());
}

bool CommonTipsWindowMediator::guideCancelBtn(const GuiPareStruct* guide) { return guideSureBtn(guide); }

void CommonTipsWindowMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

void CommonTipsWindowMediator::onStopGuide(TEvent*) { m_guides.forget(); }

}  // namespace fightNS
