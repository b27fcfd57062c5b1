/*
 * Runs the form that founds a guild, with a name box, an icon taken from the picker and a price.
 * The create button checks cooldown, diamonds, name characters, name length and VIP level in that
 * order, and the first failure shows its own message and stops. When all pass, a confirmation
 * dialog opens, and only its confirm handler sends the request. Refusals come back as messages
 * 1506 and 1538. Both the messenger and the dialog are given handles that are members here, so the
 * destructor detaches them. A helper that swaps a layout placeholder for an edit box is defined
 * here too.
 */
#include "modules/tower/ui/gangUI/GangCreateLayer.h"

#include <string>

#include "GuildRules.h"
#include "ServerTextFormat.h"
#include "comm/TEvent.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/DirtyWordsManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/TouchEventData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Created.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/gangUI/GangIconListMVC.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kMsgIconPickerOpened = 1510, kMsgIconChosen = 1511, kMsgCreateRefused = 1506, kMsgInAGuild = 1538;
constexpr int kCooldownText = 266, kDiamondText = 19, kNameCharsText = 408, kNameLengthText = 220, kVipText = 297,
              kConfirmText = 222, kRefusedText = 291, kInAGuildText = 292;
constexpr unsigned kEntryScreen = 101;
constexpr int kSoundButton = 22;

GangManager* hub() { return GangManager::getInstance(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

// The name with the blanks at its front taken off.
std::string trimmedFront(const std::string& name) {
    const size_t first = name.find_first_not_of(" \t\r\n");
    // A name of blanks only comes back empty, and "  ab " comes back as "ab ": blanks at the end
    // stay and count towards the width.
    return first == std::string::npos ? std::string() : name.substr(first);
}

bool nameCharsOk(const std::string& name) {
    // An empty name passes here so that nameLengthOk() refuses it, and the player reads the notice
    // about length and not the one about characters.
    if (name.empty()) return true;
    if (guildNameHasForbiddenChar(name)) return false;
    return !DirtyWordsManage::isIncludeDirtyWords(name.c_str());
}

bool nameLengthOk(const std::string& name) {
    const std::string trimmed = trimmedFront(name);
    const int width = guildNameWidth(trimmed);
    const GangSystemConfig* config = hub()->getConfig();
    // Both limits are inclusive: with limits of 4 and 12, widths 4 and 12 pass while 3 and 13
    // fail. The empty test refuses a blank name even if the configured minimum is 0.
    return !trimmed.empty() && width >= static_cast<int>(config->nameMinLen) && width <= static_cast<int>(config->nameMaxLen);
}

bool vipMayCreate(uint32_t vip) {
    // The table is looked up by int. A level above INT32_MAX would not fit, so it is treated as
    // having no row and may not create.
    const tagVIPSet* row = vip <= INT32_MAX ? GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(vip)) : nullptr;
    return row != nullptr && row->canCreateGuild != 0;
}

// The table position, from 0, of the first VIP row that may create a guild; 0 when none may.
int firstVipThatMayCreate() {
    const auto& vips = GameConfigData::getInstance()->m_VIPSet;
    // With flags 0, 0, 1 in the first three rows the result is 2. A result of 0 can mean either
    // the first row or no row at all.
    for (int i = 0; i < vips.getCount(); ++i)
        if (vips.getData()[i].canCreateGuild > 0) return i;
    return 0;
}

}  // namespace

// Replaces a layout placeholder with an edit box of the same size, position and drawing order. The
// placeholder either becomes the box's background or is thrown away. Returns null when there is no
// placeholder, when it has no parent, or when the box cannot be made.
cocos2d::ui::EditBox* gangEditBoxFor(cocos2d::Node* placeholder, int maxLength, bool placeholderAsBackground) {
    if (placeholder == nullptr || placeholder->getParent() == nullptr) return nullptr;
    cocos2d::Node* parent = placeholder->getParent();
    // Parent, order and position are read now, because the background branch detaches the
    // placeholder and resets its position.
    const int z = placeholder->getLocalZOrder();
    const cocos2d::Vec2 at = placeholder->getPosition();
    cocos2d::ui::EditBox* box = nullptr;
    if (placeholderAsBackground) {
        // Keeps the placeholder alive while it has no parent. Without this, removeFromParent()
        // could drop the last reference and free it before the box takes it. The release() below
        // balances it.
        placeholder->retain();
        placeholder->removeFromParent();
        // The old position was relative to the former parent and would shift the background inside
        // the box.
        placeholder->setPosition(cocos2d::Vec2::ZERO);
        box = cocos2d::ui::EditBox::create(placeholder->getContentSize(), placeholder);
        placeholder->release();
    } else {
        box = cocos2d::ui::EditBox::create(placeholder->getContentSize(), std::string());
    }
    if (box == nullptr) return nullptr;
    box->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    box->setPosition(at);
    box->setFont("DroidSansFallback.ttf", 26);
    box->setFontColor(cocos2d::Color3B(255, 255, 255));
    box->setMaxLength(maxLength);
    box->setInputMode(cocos2d::ui::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(cocos2d::ui::EditBox::InputFlag::SENSITIVE);
    box->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::DONE);
    parent->addChild(box, z);
    // Removed only after its size has been used. The caller's pointer to the placeholder may
    // dangle after this, so only the returned box should be used.
    if (!placeholderAsBackground) placeholder->removeFromParent();
    return box;
}

GangCreateLayer* GangCreateLayer::create() { return createInited<GangCreateLayer>(); }

GangCreateLayer::~GangCreateLayer() {
    // The message handles are members, so they come off the messenger before anything else is torn
    // down.
    TMessage::getInstance()->removeMsg(kMsgIconChosen, m_iconChosen);
    TMessage::getInstance()->removeMsg(kMsgCreateRefused, m_refused);
    TMessage::getInstance()->removeMsg(kMsgInAGuild, m_inAGuild);
    // A dialog still open would call this layer back.
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, false)))
        if (dialog->getTarget() != nullptr) town()->releaseMediator(kDialog);
    // The view is null when init() failed before creating it.
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

bool GangCreateLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUILayer();
    m_view->loadCCBI("ui/Guild/CreatGuildLayer.ccbi", "CreatLayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->release();  // this node holds it
    m_icon = dynamic_cast<cocos2d::Sprite*>(m_view->getRegisterNodeByName("icon"));
    m_checkCond = m_view->getRegisterNodeByName("checkCond");
    m_price = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("dia_num"));
    // The maximum given to the box only limits typing. The width rule is checked separately by
    // nameLengthOk() when the player clicks create.
    m_name = gangEditBoxFor(m_view->getRegisterNodeByName("name"), static_cast<int>(hub()->getConfig()->nameMaxLen));
    // Icon and name are required because the handlers below use them without a null check; the
    // price label is optional and is checked where it is used.
    if (m_icon == nullptr || m_name == nullptr) {
        GameDebugger::sendLog("GangCreateLayer", 0xff0000, "ui/Guild/CreatGuildLayer.ccbi: no icon or name");
        return false;
    }
    if (m_price != nullptr) m_price->setString(std::to_string(hub()->getConfig()->createCost));
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    // Touches are not swallowed, so listeners behind this form still receive them.
    m_view->setSwallowsTouches(false);
    m_view->setTouchEnabled(true);
    m_events.on(m_view, "onCreatGuildClick", this, &GangCreateLayer::onCreatGuildClick);
    m_events.on(m_view, kGUITouchBegan, this, &GangCreateLayer::onTouchBegan);
    m_events.on(m_view, kGUITouchEnded, this, &GangCreateLayer::onTouchEnded);
    // Registered only after the early returns, so a layer whose init() failed never starts
    // listening.
    TMessage::getInstance()->listenMsg(kMsgIconChosen, m_iconChosen);
    TMessage::getInstance()->listenMsg(kMsgCreateRefused, m_refused);
    TMessage::getInstance()->listenMsg(kMsgInAGuild, m_inAGuild);
    return true;
}

// Clears the name only; the chosen icon and its id stay.
void GangCreateLayer::reset() { m_name->setText(""); }

void GangCreateLayer::onCreated() { CommonTipsManage::getInstance()->playAnimTipsTextByString("Success"); }

void GangCreateLayer::onTouchBegan(TEvent* event) {
    if (!touchInBox(m_icon, touchOfEvent(event))) return;
    m_icon->setScale(1.1f);
    m_iconPressed = true;
}

void GangCreateLayer::onTouchEnded(TEvent* event) {
    // The icon shrinks back on every release, wherever the finger ends up, so it cannot stay
    // enlarged after a drag away.
    m_icon->setScale(1.0f);
    // The picker opens only when both press and release fall on the icon. The flag is cleared on
    // either path, so an old press cannot count towards a later release.
    if (!m_iconPressed || !touchInBox(m_icon, touchOfEvent(event))) {
        m_iconPressed = false;
        return;
    }
    m_iconPressed = false;
    auto* picker = dynamic_cast<GangIconListMediator*>(town()->getMediator(kIconPicker, true));
    if (picker == nullptr) return;
    // The picker is hung on this layer's parent, which makes it a neighbour of the form and not a
    // child of it.
    picker->registerTarget(getParent());
    TMessage::getInstance()->sendMsg(kMsgIconPickerOpened);
    picker->setVisible(true);
}

void GangCreateLayer::onIconChosen(TEvent* event) {
    const int* number = event ? static_cast<const int*>(event->data) : nullptr;
    const tagGuildIconSet* row = number ? guildIconAtNumber(*number) : nullptr;
    if (row == nullptr) return;
    // The event carries the icon's number, but the create request needs the id of its row, so the
    // id is what is kept.
    m_iconId = row->id;
    const std::string frame = fieldText(row->icon);
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(frame.c_str())) m_icon->setSpriteFrame(f);
}

// A refusal only shows a notice; the form keeps its name and icon for another try.
void GangCreateLayer::onCreateRefused(TEvent*) { notice(kRefusedText); }
void GangCreateLayer::onAlreadyInAGuild(TEvent*) { notice(kInAGuildText); }

void GangCreateLayer::onCreatGuildClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    if (hub()->isJoinCooldownRunning()) {
        notice(kCooldownText);
        return;
    }
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    if (me->getDiamond() < hub()->getConfig()->createCost) {
        CMediator* entry = town()->getMediator(kEntryScreen, false);
        CMediator* city = town()->getMediator(0, false);
        auto* holder = static_cast<cocos2d::Node*>(city ? city->getTarget() : nullptr);
        // Used when the city screen is absent or has no target, so the shortage prompt still has a
        // node to appear on.
        if (holder == nullptr) holder = cocos2d::Director::getInstance()->getRunningScene();
        const std::string text = tableText(kDiamondText);
        DiamondRechargeMediator::showShortage(text.c_str(), holder,
                                              entry ? static_cast<cocos2d::Node*>(entry->getTarget()) : nullptr);
        return;
    }
    const std::string name = m_name->getText();
    if (!nameCharsOk(name)) {
        notice(kNameCharsText);
        return;
    }
    if (!nameLengthOk(name)) {
        notice(kNameLengthText);
        return;
    }
    if (!vipMayCreate(me->getVipLevel())) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            fillPattern(tableText(kVipText), {std::to_string(firstVipThatMayCreate())}, kUnboundedText));
        return;
    }
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
    if (dialog == nullptr) return;
    // A dialog that already has a target is left where it is and only gets new contents below.
    if (dialog->getTarget() == nullptr) dialog->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    const std::string confirm = tableText(kConfirmText);
    // The dialog is given pointers to two member handles, which is why the destructor releases a
    // dialog that is still open.
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", confirm.c_str(), nullptr, nullptr, "onCertainClick",
                     &m_certain, "onCancelClick", &m_cancel);
}

void GangCreateLayer::onCertainClick(TEvent*) {
    // The name is read from the box again at this moment, not remembered from the checks. The
    // dialog is released without waiting for the server's answer.
    hub()->sendCreateGangRequest(m_name->getText(), static_cast<uint32_t>(m_iconId));
    town()->releaseMediator(kDialog);
}

// Nothing is sent, and the form keeps its name and icon.
void GangCreateLayer::onCancelClick(TEvent*) { town()->releaseMediator(kDialog); }

}  // namespace fightNS
