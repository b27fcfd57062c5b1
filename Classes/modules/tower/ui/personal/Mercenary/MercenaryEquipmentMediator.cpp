/*
 * Runs the panel for one piece of henchman equipment, showing its values, required level and owned
 * count with one button whose action depends on the panel's state. Message 1208 brings the piece,
 * and the controller fills the view and picks one of four states: wear, find, compose or worn.
 * Wearing goes through the model to the server, and an accepted answer refreshes the manager and
 * closes the panel. Finding and composing open side screens under a node of this one, and bag
 * changes or a finished composition switch the panel to wearing. Closing releases the screen
 * itself, so it has to be the last step of any path.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"

#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "MaChaiInstallEquipRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/MercenaryManager.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/HenchmanPanel.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryComposeEqMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer6.ccbi";
constexpr unsigned kScreen = 86, kSourcesScreen = 84, kComposeScreen = 87;
constexpr int kShowPiece = 1208, kItemsChanged = 1222, kComposed = 1226, kGuideStopped = 369, kShowRecipe = 1209;
// The request number 165 and the text id 165 below are unrelated: one goes to the server with the
// request, the other is looked up in the text table.
constexpr int kWear = 165, kWearAnswer = 166;
constexpr int kOwnedText = 165;
const char* const kRowNames[3][2] = {{"hp_pre", "hp"}, {"damage_pre", "damage"}, {"defense_pre", "defense"}};
const char* const kFaces[4] = {"eq", "ach", "compose", "eqed"};  // by state

MercenaryManager* manager() { return MercenaryManager::getInstance(); }
const tagMaChaiEquipSet* rowOf(int id) {
    const tagMaChaiEquipSet* row = GameConfigData::getInstance()->m_MaChaiEquipSet.getDataById(id);
    // Despite its wording this only logs. Null is returned to the caller, and the callers here
    // each handle a missing row.
    if (row == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "Assert failed: MaChaiEquipSet row %d", id);
    return row;
}

}  // namespace

// ---- model

MercenaryEquipmentModel::~MercenaryEquipmentModel() {
    // The wear answer comes from the server tool and the item change from the message bus, so each
    // handle has to be removed from the same place where inited() added it.
    ServerTool::getInstance()->removeMsg(kWearAnswer, m_answer);
    TMessage::getInstance()->removeMsg(kItemsChanged, m_items);
}

void MercenaryEquipmentModel::inited() {
    ServerTool::getInstance()->listenMsg(kWearAnswer, m_answer);
    TMessage::getInstance()->listenMsg(kItemsChanged, m_items);
}

void MercenaryEquipmentModel::sendInstallReq() {
    MaChaiInstallEquipRequest r;
    // The request names the henchman and the touched slot, not the piece on the panel. Both are
    // read from the manager at the moment of the click, so they must still describe the slot this
    // panel was opened for.
    r.set_id(static_cast<uint32_t>(manager()->currentId()));
    r.set_pos(static_cast<uint32_t>(manager()->m_touchedSlot));
    m_wear.send(kWear, r);
}

void MercenaryEquipmentModel::onInstallBack(TEvent* event) {
    // Released before the answer is examined, so an empty or refused answer ends the pending
    // request just as an accepted one does.
    m_wear.release();
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        // A refused wear changes nothing: the panel stays for another try.
        UtilTool::logOutError(static_cast<int>(answer->result()));
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryEquipment: wearing refused, %u", answer->result());
        return;
    }
    // The flag is set before the reload is started, so that it is already in place for it. close()
    // stays last because it releases the screen this model works for.
    manager()->setForMercenaryUI(true);
    manager()->initDatas();
    if (auto* c = static_cast<MercenaryEquipmentControllor*>(getControler())) c->close();
}

void MercenaryEquipmentModel::onItemsChanged(TEvent*) {
    if (auto* c = static_cast<MercenaryEquipmentControllor*>(getControler())) c->onItemsChanged();
}

// ---- controller

MercenaryEquipmentControllor::~MercenaryEquipmentControllor() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kShowPiece, m_show);
    bus->removeMsg(kComposed, m_composed);
    bus->removeMsg(kGuideStopped, m_stop);
    // The bus handles above do not depend on the screen and are removed in any case; the ones
    // below hang on its view and need it to be there.
    if (screen() == nullptr) return;
    listenPanelTouches(screen()->getView(), m_began, m_ended, false);
    if (screen()->getView() && screen()->getView()->getDispatcher() != nullptr)
        screen()->getView()->getDispatcher()->removeEventListener("onButtonClick", m_button);
}

void MercenaryEquipmentControllor::initModle() { m_modle = new MercenaryEquipmentModel(); }

MercenaryEquipmentMediator* MercenaryEquipmentControllor::screen() const {
    return static_cast<MercenaryEquipmentMediator*>(getMediator());
}

void MercenaryEquipmentControllor::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kShowPiece, m_show);
    bus->listenMsg(kComposed, m_composed);
    bus->listenMsg(kGuideStopped, m_stop);
    GUILayer* view = screen()->getView();
    listenPanelTouches(view, m_began, m_ended, true);
    if (view != nullptr && view->getDispatcher() != nullptr) view->getDispatcher()->addEventListener("onButtonClick", m_button);
}

bool MercenaryEquipmentControllor::levelReached() const {
    const _MercenaryInfo* h = manager()->getMercenaryInfoInAll(manager()->currentId());
    const tagMaChaiEquipSet* row = rowOf(m_id);
    // Without a record of the henchman nothing can be worn: the level line stays up.
    return h != nullptr && row != nullptr && h->level >= row->level;
}

void MercenaryEquipmentControllor::showRequiredLevel() {
    MercenaryEquipmentMediator* s = screen();
    const tagMaChaiEquipSet* row = rowOf(m_id);
    // A missing table row also counts as below. The two nodes are then shown, but the number keeps
    // the text it had, since there is no level to write.
    const bool below = !levelReached();
    setShown(s->node("lvPre"), below);
    setShown(s->node("lv"), below);
    if (below && row != nullptr) setText(s->node("lv"), std::to_string(row->level));
}

void MercenaryEquipmentControllor::showWearFace(int count) {
    MercenaryEquipmentMediator* s = screen();
    // Exactly one face is left visible. Setting m_state with it keeps the picture and the button's
    // action in step, because onButtonClick() goes by m_state alone.
    for (int face = 0; face < 4; ++face) setShown(s->node(kFaces[face]), face == kWear);
    setText(s->node("prefix"), formatTableText(tableText(kOwnedText).c_str(), std::to_string(count)));
    m_state = kWear;
}

void MercenaryEquipmentControllor::onEnter(TEvent* event) {
    const auto* info = event != nullptr ? static_cast<const _MercenaryEquipInfo*>(event->data) : nullptr;
    MercenaryEquipmentMediator* s = screen();
    if (info == nullptr || s == nullptr || !s->getView()) return;
    // Puts the panel back in its centred place before the new piece is shown.
    s->getView()->setPosition(s->m_home);
    m_outsideTouchBegan = false;
    m_id = info->id;
    m_count = info->count;
    setText(s->node("prefix"), formatTableText(tableText(kOwnedText).c_str(), std::to_string(m_count)));
    setShown(s->node("count"), false);
    setShown(s->node("surfix"), false);

    const int values[3] = {info->value1, info->value2, info->value3};
    if (values[0] >= 1 || values[1] >= 1 || values[2] >= 1) {
        // Counts the rows shown so far. With values 0, 5 and 3 the hp row is hidden, damage takes
        // place 0 and defense place 1, so no gap stays at the top. Prefix and value move by the
        // same shift, which keeps the distance between them.
        int place = 0;
        for (int i = 0; i < 3; ++i) {
            cocos2d::Node* prefix = s->node(kRowNames[i][0]);
            cocos2d::Node* value = s->node(kRowNames[i][1]);
            setText(value, std::to_string(values[i]));
            const bool on = values[i] >= 1;
            setShown(prefix, on);
            setShown(value, on);
            if (!on) continue;
            // Shown rows move up into the layout's places in order.
            const cocos2d::Vec2 shift = s->m_rowPlaces[place++] - s->m_rowPlaces[i];
            if (prefix != nullptr) prefix->setPosition(prefix->getPosition() + shift);
            if (value != nullptr) value->setPosition(value->getPosition() + shift);
        }
    }
    const tagMaChaiEquipSet* row = rowOf(m_id);
    if (auto* name = dynamic_cast<cocos2d::Label*>(s->node("name"))) {
        name->setString(info->name);
        // Without a table row the name gets the colour of quality 0, while the icon frame below is
        // given -1.
        const cocos2d::Color3B c = GetEquipColorByType(row != nullptr ? row->quality : 0);
        name->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
    }
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(s->node("icon"))) {
        if (cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(m_id)))
            icon->setSpriteFrame(sf);
    }
    MercenaryManager::addEquipmentColorFrame(dynamic_cast<cocos2d::Sprite*>(s->node("iconFrame")), row != nullptr ? row->quality : -1);
    showRequiredLevel();

    // Action 1 means wear when the piece is ready and find when it is not. Action 2 with a ready
    // piece means already worn. Everything else, including action 2 without a ready piece, ends in
    // compose.
    if (info->ready && info->action == 1) {
        m_state = kWear;
    } else if (!info->ready && info->action == 1) {
        m_state = kFind;
    } else if (info->ready && info->action == 2) {
        m_state = kWorn;
    } else {
        m_state = kCompose;
    }
    for (int face = 0; face < 4; ++face) setShown(s->node(kFaces[face]), face == m_state);
    // The level blocks wearing only. Finding, composing and closing stay possible for a henchman
    // below the required level.
    if (s->m_button != nullptr) s->m_button->setEnabled(m_state != kWear || levelReached());
}

void MercenaryEquipmentControllor::onItemsChanged() {
    MercenaryEquipmentMediator* s = screen();
    // An id of 0 means that no piece has been shown yet, so there is nothing to count.
    if (s == nullptr || !s->getView() || m_id == 0) return;
    m_count = MercenaryManager::GetWithDefault(manager()->getBagEquips(), m_id, 0);
    // With none in the bag the current face stays, so a piece to find or compose keeps its button.
    // One or more turns the panel to wearing, with the count taken from the bag.
    if (m_count < 1) return;
    showWearFace(m_count);
    if (s->m_button != nullptr) s->m_button->setEnabled(levelReached());
}

void MercenaryEquipmentControllor::onComposed(TEvent*) {
    MercenaryEquipmentMediator* s = screen();
    if (s == nullptr || !s->getView()) return;
    // The new piece is added to the panel's own count, so 0 becomes 1 without waiting for the bag.
    // A later item change replaces the figure with the bag's.
    ++m_count;
    showWearFace(m_count);
    showRequiredLevel();
    if (s->m_button != nullptr) s->m_button->setEnabled(levelReached());
    // Plays the right timeline, the counterpart of the left one started when the compose or find
    // screen was opened.
    s->playAnimation(1);
}

void MercenaryEquipmentControllor::onStopCurNewbie(TEvent*) { screen()->m_guides.forget(); }

void MercenaryEquipmentControllor::onButtonClick(TEvent*) {
    MercenaryEquipmentMediator* s = screen();
    s->m_guides.closeOneAndSendMsg();
    // The guide is closed first, so a click on a disabled button still ends it although nothing
    // else happens.
    if (s->m_button != nullptr && !s->m_button->isEnabled()) return;
    auto* target = s->node("node2");
    switch (m_state) {
        case kWear: static_cast<MercenaryEquipmentModel*>(getModle())->sendInstallReq(); break;
        case kFind: {
            s->playAnimation(0);
            showItemSources(m_id, target);
            break;
        }
        case kCompose: {
            s->playAnimation(0);
            // Both side screens share the same target node, so the earlier ones are released
            // before the compose screen is fetched and placed there.
            town()->releaseMediator(kComposeScreen);
            town()->releaseMediator(kSourcesScreen);
            auto* compose = dynamic_cast<MercenaryComposeEqMediator*>(town()->getMediator(kComposeScreen, true));
            if (compose == nullptr || target == nullptr) break;
            compose->registerTarget(target);
            compose->setVisible(true);
            // The message carries a pointer to this local, valid only until sendMsg() returns, so
            // a receiver has to copy the id at once. It is sent after the fetch because the
            // compose screen must exist to hear it.
            int id = m_id;
            TMessage::getInstance()->sendMsg(kShowRecipe, &id);
            break;
        }
        default: close(); break;
    }
}

void MercenaryEquipmentControllor::close() {
    // The side screen goes first. Once this panel's own screen is released no member may be used,
    // here or in a caller.
    town()->releaseMediator(kSourcesScreen);
    town()->releaseMediator(kScreen);  // this controller is gone
}

void MercenaryEquipmentControllor::onTouchBegin(TEvent* event) {
    // Remembers where the touch started. The panel closes only if the touch both starts and ends
    // outside the box, so a drag out of the panel or into it leaves it open.
    m_outsideTouchBegan = !touchInBox(screen()->m_panel, touchOfEvent(event));
}

void MercenaryEquipmentControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !m_outsideTouchBegan || touchInBox(screen()->m_panel, touch)) return;
    // Hiding and resetting the flag use this controller and its screen, so both come before
    // close().
    screen()->setVisible(false);
    m_outsideTouchBegan = false;
    close();
}

// ---- mediator

MercenaryEquipmentMediator::MercenaryEquipmentMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryEquipmentMediator", Leave::Purge) {}

MercenaryEquipmentMediator::~MercenaryEquipmentMediator() {
    m_guides.clearAndSendMsg();
}

void MercenaryEquipmentMediator::dispose() { CMediator::dispose(); }

void MercenaryEquipmentMediator::initContorler() { m_controller = new MercenaryEquipmentControllor(); }

bool MercenaryEquipmentMediator::isVisiable() { return m_view && m_view->isVisible(); }

void MercenaryEquipmentMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", parent, visible);
    m_panel = node("rootFrame");
    setShown(node("close"), false);
    m_button = dynamic_cast<cocos2d::extension::ControlButton*>(node("btn"));
    if (m_button != nullptr) makeButtonGray(m_button);
    // The places are read from the untouched layout, before any piece has moved a row; onEnter()
    // works out its shifts from them.
    for (int i = 0; i < 3; ++i)
        if (cocos2d::Node* prefix = node(kRowNames[i][0])) m_rowPlaces[i] = prefix->getPosition();
    const cocos2d::Size frame = m_panel != nullptr ? m_panel->getContentSize() : cocos2d::Size(0, 0);
    // Centres the panel's frame: 400 by 300 in a visible area of 960 by 640 gives (280, 170).
    // Without the frame node the size is 0 and the position becomes the middle of the area, (480,
    // 320).
    m_home = cocos2d::Vec2((visible.width - frame.width) / 2, (visible.height - frame.height) / 2);
    m_view->setPosition(m_home);
}

void MercenaryEquipmentMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void MercenaryEquipmentMediator::playAnimation(int which) {
    // 1 selects the right timeline and any other value the left one.
    if (m_view) m_view->playAnimation(which == 1 ? "Right Timeline" : "Left Timeline");
}

bool MercenaryEquipmentMediator::ClickButtonGuide(const GuiPareStruct& guide) {
    cocos2d::Node* face = node("eq");
    if (face == nullptr || face->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(face);
    // A guide width of 0 takes the size of the face; otherwise both width and height come from the
    // guide. The rectangle starts at the face's world position.
    const cocos2d::Size size = guide.width != 0 ? cocos2d::Size(guide.width, guide.height) : face->getContentSize();
    m_guides.frame(&guide, cocos2d::Rect(at.x, at.y, size.width, size.height));
    return true;
}

}  // namespace fightNS
