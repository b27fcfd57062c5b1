/*
 * Runs the crafting screen for henchman equipment, where the player can step from an item down to
 * its materials and back. Message 1209 brings an item id to showItem, which records it in a trail
 * held by the manager, lays out up to three materials and decides whether composing is allowed. A
 * successful server answer takes the materials from the local bag and plays an effect, and the end
 * of that effect calls finishCompose. There the root of the trail closes the screen, while a
 * deeper item leads back to its parent's recipe. Closing destroys the controller, so nothing may
 * use it afterwards.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryComposeEqMediator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CommonAnswer.pb.h"
#include "MaChaiComposeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/MercenaryManager.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/HenchmanPanel.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryRaidListMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer8.ccbi";
constexpr unsigned kScreen = 87, kSourcesScreen = 84, kEquipmentScreen = 86;
constexpr int kShowRecipe = 1209, kShowSources = 1206, kRootMade = 1226;
constexpr int kCompose = 175, kComposeAnswer = 176;
constexpr int kPieceKind = 2, kFrameTag = 100;
constexpr float kMaterialBox = 85.0f;

MercenaryManager* manager() { return MercenaryManager::getInstance(); }
const tagMaChaiEquipSet* rowOf(int id) { return GameConfigData::getInstance()->m_MaChaiEquipSet.getDataById(id); }
// An id with no entry in the bag counts as 0 owned.
int owned(int id) { return MercenaryManager::GetWithDefault(manager()->getBagEquips(), id, 0); }
std::string iconOf(const tagMaChaiEquipSet& r) { return fieldText(r.icon); }
void setIconFrame(cocos2d::Node* n, const tagMaChaiEquipSet* r) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(n);
    if (sprite == nullptr || r == nullptr) return;
    // If the icon is not in the cache, the sprite keeps the picture it had.
    if (cocos2d::SpriteFrame* sf = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(iconOf(*r)))
        sprite->setSpriteFrame(sf);
}
// The larger ratio wins, so the cover hides the whole frame: a frame of 90 x 90 and a cover of 100
// x 60 give 0.9 and 1.5, hence 1.5. A cover of no size returns 1 and avoids a division by zero.
float coverScale(const cocos2d::Node* frame, const cocos2d::Node* cover) {
    const cocos2d::Size f = frame->getContentSize(), c = cover->getContentSize();
    if (c.width <= 0 || c.height <= 0) return 1.0f;
    return std::max(f.width / c.width, f.height / c.height);
}

// The slots of a layout: the material slot's icon, its animation copy, frame, count and shade.
struct Slot {
    const char *icon, *copy, *frame, *copyFrame, *count, *shade;
};
constexpr Slot kLeft{"icon2", "icon2_1", "if_left", "if_left1", "count2", "blackLt"};
constexpr Slot kMiddle{"icon3", "icon3_1", "if_mid", "if_mid1", "count3", "blackMid"};
constexpr Slot kRight{"icon4", "icon4_1", "if_right", "if_right1", "count4", "blackRt"};

}  // namespace

// ---- model

MercenaryComposeEqModel::~MercenaryComposeEqModel() { ServerTool::getInstance()->removeMsg(kComposeAnswer, m_answer); }

// Pairs with the removal in the destructor, which has to happen before the handle goes with the
// model.
void MercenaryComposeEqModel::inited() { ServerTool::getInstance()->listenMsg(kComposeAnswer, m_answer); }

void MercenaryComposeEqModel::sendCompossEquipmentReq(int id) {
    MaChaiComposeRequest r;
    r.set_id(static_cast<uint32_t>(id));
    m_compose.send(kCompose, r);
}

void MercenaryComposeEqModel::onCompossEquipmentBack(TEvent* event) {
    // The request is released before the answer is examined, so an empty or failed answer does not
    // leave it held.
    m_compose.release();
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Any result other than 0 is reported as an error, and the materials stay in the local bag.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (auto* c = static_cast<MercenaryComposeEqControllor*>(getControler())) c->composed();
}

// ---- controller

MercenaryComposeEqControllor::~MercenaryComposeEqControllor() {
    // Released by another (a scene switch) the trail and the effect's blocker go with it: the
    // next compose screen starts its own trail and touches work again.
    manager()->m_composeTrail.clear();
    // The flag keeps this from undoing a block that this screen did not set.
    if (m_blocking) EnableTouch::getInstance()->Enable();
    TMessage::getInstance()->removeMsg(kShowRecipe, m_show);
    GUILayer* view = screen() != nullptr ? screen()->getView() : nullptr;
    // The handles are members, so they have to leave the dispatcher and the message hub before
    // this object is gone.
    listenPanelTouches(view, m_began, m_ended, false);
    if (view != nullptr && view->getDispatcher() != nullptr) {
        view->getDispatcher()->removeEventListener("onButtonClick", m_button);
        view->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_animDone);
    }
}

void MercenaryComposeEqControllor::initModle() { m_modle = new MercenaryComposeEqModel(); }

MercenaryComposeEqMediator* MercenaryComposeEqControllor::screen() const {
    return static_cast<MercenaryComposeEqMediator*>(getMediator());
}

void MercenaryComposeEqControllor::inited() {
    // What is registered here is removed again in the destructor; a listener added to one needs
    // its counterpart in the other.
    TMessage::getInstance()->listenMsg(kShowRecipe, m_show);
    GUILayer* view = screen()->getView();
    listenPanelTouches(view, m_began, m_ended, true);
    if (view != nullptr && view->getDispatcher() != nullptr) {
        view->getDispatcher()->addEventListener("onButtonClick", m_button);
        view->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_animDone);
    }
}

// An item with at least one material has a recipe of its own. An unknown id counts as having none,
// so a tap on it leads to the sources screen.
bool MercenaryComposeEqControllor::isNeedCompose(int id) {
    const tagMaChaiEquipSet* r = rowOf(id);
    if (r == nullptr) return false;
    for (const auto& m : r->materials)
        if (m.itemId != 0) return true;
    return false;
}

void MercenaryComposeEqControllor::onEnter(TEvent* event) {
    const auto* id = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    // The id is copied out of the event here, since senders in this class pass the address of a
    // local variable.
    if (id != nullptr && screen() != nullptr && screen()->getView()) showItem(*id);
}

void MercenaryComposeEqControllor::addFrameOrChipFrame(cocos2d::Sprite* frame, cocos2d::Sprite* icon,
                                                       const tagMaChaiEquipSet* row) {
    if (frame == nullptr || row == nullptr) return;
    // Pieces get a border picked by quality, while other equipment gets the manager's colour
    // frame. Both are scaled to cover the slot.
    if (row->kind == kPieceKind) {
        cocos2d::SpriteFrame* sf = IconManager::getInstance()->getPieceFrameByColor(row->quality);
        if (sf == nullptr) return;
        cocos2d::Sprite* piece = cocos2d::Sprite::createWithSpriteFrame(sf);
        // With its anchor in the corner and its position left at the origin, the border starts at
        // the frame's lower left and covers it from there.
        piece->setAnchorPoint(cocos2d::Vec2(0, 0));
        piece->setScale(coverScale(frame, piece));
        frame->addChild(piece, (icon != nullptr ? icon->getLocalZOrder() : 0) + 1);
        return;
    }
    MercenaryManager::addEquipmentColorFrame(frame, row->quality);
    // The colour frame is found again by its tag to be scaled; without such a child nothing
    // happens.
    if (cocos2d::Node* quality = frame->getChildByTag(kFrameTag)) quality->setScale(coverScale(frame, quality));
}

void MercenaryComposeEqControllor::rebuildTrail() {
    MercenaryComposeEqMediator* s = screen();
    for (cocos2d::Sprite* n : s->m_trailFrames) n->removeFromParent();
    for (cocos2d::Sprite* n : s->m_trailIcons) n->removeFromParent();
    // The lists hold raw pointers, and taking the sprites off their parents may have freed them,
    // so both are emptied before any early return.
    s->m_trailFrames.clear();
    s->m_trailIcons.clear();
    cocos2d::Sprite* frameTemplate = s->m_trailFrameTemplate;
    cocos2d::Sprite* iconTemplate = s->m_trailIconTemplate;
    if (frameTemplate == nullptr || iconTemplate == nullptr || frameTemplate->getParent() == nullptr ||
        iconTemplate->getParent() == nullptr)
        return;
    // The first entry sits exactly where the templates are, and each later one is a further
    // kTrailStep to the right.
    float dx = 0;
    for (int id : manager()->m_composeTrail) {
        const tagMaChaiEquipSet* r = rowOf(id);
        cocos2d::Sprite* frame = cocos2d::Sprite::createWithSpriteFrame(frameTemplate->getSpriteFrame());
        frame->setScale(frameTemplate->getScale());
        frame->setPosition(frameTemplate->getPosition() + cocos2d::Vec2(dx, 0));
        // The tag carries the item id, which the touch code reads back to know what was tapped.
        frame->setTag(id);
        frameTemplate->getParent()->addChild(frame);
        cocos2d::SpriteFrame* sf = r != nullptr ? IconManager::getInstance()->getSpriteFrameByName(iconOf(*r).c_str()) : nullptr;
        // An entry without an icon still gets an empty sprite, so the frame and icon lists stay
        // equal in length and the spacing holds.
        cocos2d::Sprite* icon = sf != nullptr ? cocos2d::Sprite::createWithSpriteFrame(sf) : cocos2d::Sprite::create();
        icon->setScale(iconTemplate->getScale());
        icon->setPosition(iconTemplate->getPosition() + cocos2d::Vec2(dx, 0));
        iconTemplate->getParent()->addChild(icon);
        addFrameOrChipFrame(frame, icon, r);
        s->m_trailFrames.push_back(frame);
        s->m_trailIcons.push_back(icon);
        dx += MercenaryComposeEqMediator::kTrailStep;
    }
}

void MercenaryComposeEqControllor::showItem(int id) {
    MercenaryComposeEqMediator* s = screen();
    m_targetId = id;
    // Composing is off until the materials have been checked, so the early returns below leave it
    // off.
    m_canCompose = false;
    // A press that began on the previous recipe must not be completed on this one.
    m_outsideTouchBegan = m_chipTouchBegan = false;
    m_materialLayout = 0;
    setShown(s->m_trailIconTemplate, false);
    setShown(s->m_trailFrameTemplate, false);
    std::vector<int32_t>& trail = manager()->m_composeTrail;
    // Going back sends an id that is already in the trail, so it is not added twice. With the
    // trail 10, 20, showing 20 again changes nothing, while showing 30 gives 10, 20, 30.
    if (std::find(trail.begin(), trail.end(), id) == trail.end()) trail.push_back(id);
    rebuildTrail();
    // Borders are added as children on each call, so the old ones are removed first or they would
    // pile up.
    for (const char* n : {"if_top", "if_left", "if_mid", "if_right"})
        if (cocos2d::Node* f = s->node(n)) f->removeAllChildren();

    const tagMaChaiEquipSet* item = rowOf(id);
    if (item == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryComposeEq: no MaChaiEquipSet row for %d", id);
        return;
    }
    if (auto* name = dynamic_cast<cocos2d::Label*>(s->node("eq_name"))) {
        name->setString(fieldText(item->name));
        const cocos2d::Color3B c = GetEquipColorByType(item->quality);
        name->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
    }
    setIconFrame(s->node("icon1"), item);
    MercenaryManager::addEquipmentColorFrame(dynamic_cast<cocos2d::Sprite*>(s->node("if_top")), item->quality);

    const auto& m = item->materials;
    std::vector<std::pair<Slot, int>> slots;  // the slots in use and their material index
    // Materials are read as filled from the front, so the first empty entry decides the layout. An
    // item with no first material cannot be composed.
    if (m[0].itemId == 0) {
        if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(s->node("composeButton"))) button->setEnabled(false);
        return;
    }
    // The layout number is the count of materials: one uses the middle slot, two the outer slots,
    // three all of them. composed later builds the name of the effect's timeline from it.
    if (m[1].itemId == 0) {
        m_materialLayout = 1;
        slots = {{kMiddle, 0}};
    } else if (m[2].itemId == 0) {
        m_materialLayout = 2;
        slots = {{kLeft, 0}, {kRight, 1}};
    } else {
        m_materialLayout = 3;
        slots = {{kLeft, 0}, {kMiddle, 1}, {kRight, 2}};
    }
    m_canCompose = true;
    for (const auto& [slot, i] : slots) {
        const int material = m[i].itemId, needed = m[i].count, have = owned(material);
        // One shortage is enough to forbid composing: with 5 of 3 owned for the first material and
        // 2 of 4 for the second, the result is false.
        m_canCompose = m_canCompose && have >= needed;
        // The tag is set before the row is looked up, so a tap on a material without a row still
        // yields its id.
        if (cocos2d::Node* icon = s->node(slot.icon)) icon->setTag(material);
        const tagMaChaiEquipSet* r = rowOf(material);
        if (r == nullptr) continue;  // the slot's picture stays as it was
        setIconFrame(s->node(slot.icon), r);
        setIconFrame(s->node(slot.copy), r);
        auto* frame = dynamic_cast<cocos2d::Sprite*>(s->node(slot.frame));
        // This compares pointers and not text, which works because the entries of slots are copies
        // of kLeft, kMiddle and kRight.
        if (m_materialLayout == 2 && slot.frame == kLeft.frame) MercenaryManager::addEquipmentColorFrame(frame, r->quality);
        addFrameOrChipFrame(frame, dynamic_cast<cocos2d::Sprite*>(s->node(slot.icon)), r);
    }
    // Layout 1 shows just the middle, layout 2 just the sides and layout 3 both. Slots that are
    // not needed are hidden as well, because an earlier recipe may have shown them.
    const bool middle = m_materialLayout != 2, sides = m_materialLayout != 1;
    for (const Slot& slot : {kLeft, kRight})
        for (const char* n : {slot.icon, slot.count, slot.frame, slot.shade, slot.copyFrame, slot.copy}) setShown(s->node(n), sides);
    for (const char* n : {kMiddle.icon, kMiddle.count, kMiddle.frame, kMiddle.shade, kMiddle.copyFrame, kMiddle.copy})
        setShown(s->node(n), middle);
    for (const auto& [slot, i] : slots) {
        auto* count = dynamic_cast<cocos2d::Label*>(s->node(slot.count));
        if (count == nullptr) continue;
        const int have = owned(m[i].itemId), needed = m[i].count;
        char buf[32];
        // The owned amount comes first: 2 owned of 3 needed reads "2/3" in red, and a sufficient
        // amount is white.
        std::snprintf(buf, sizeof(buf), "%d/%d", have, needed);
        count->setString(buf);
        count->setTextColor(have < needed ? cocos2d::Color4B(255, 0, 0, 255) : cocos2d::Color4B(255, 255, 255, 255));
    }
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(s->node("composeButton"))) button->setEnabled(m_canCompose);
}

// The test covers the whole panel; a touch outside it is what closes the screen.
bool MercenaryComposeEqControllor::checkTouchFrame(cocos2d::Touch* touch) { return touchInBox(screen()->m_panel, touch); }

cocos2d::Sprite* MercenaryComposeEqControllor::checkTouchChipIcons(cocos2d::Touch* touch) {
    MercenaryComposeEqMediator* s = screen();
    cocos2d::Node* top = s->node("icon1");
    if (touch == nullptr || top == nullptr || top->getParent() == nullptr) return nullptr;
    // The point is converted once, into the space of icon1's parent, so the material icons have to
    // share that parent for the boxes to match.
    const cocos2d::Vec2 p = top->getParent()->convertToNodeSpace(touch->getLocation());
    for (const char* n : {kLeft.icon, kMiddle.icon, kRight.icon}) {
        auto* icon = dynamic_cast<cocos2d::Sprite*>(s->node(n));
        // Hidden icons may still carry the tag of an earlier recipe, so they must not be hit.
        if (icon == nullptr || !icon->isVisible()) continue;
        // The box has a fixed size around the icon's position, whatever its picture or scale: an
        // icon at x = 200 reacts from 157.5 to 242.5.
        const cocos2d::Rect box(icon->getPositionX() - kMaterialBox / 2, icon->getPositionY() - kMaterialBox / 2, kMaterialBox,
                                kMaterialBox);
        if (box.containsPoint(p)) return icon;
    }
    return nullptr;
}

cocos2d::Sprite* MercenaryComposeEqControllor::checkTouchLittleFrame(cocos2d::Touch* touch) {
    // The item on show is left out, so tapping its own trail entry does nothing.
    for (cocos2d::Sprite* frame : screen()->m_trailFrames)
        if (frame->getTag() != m_targetId && touchInBox(frame, touch)) return frame;
    return nullptr;
}

void MercenaryComposeEqControllor::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // The two flags record where the press began, and onTouchEnd acts on the panel's outside or on
    // a material only if the matching flag is set.
    if (!checkTouchFrame(touch)) {
        m_outsideTouchBegan = true;
    } else if (checkTouchChipIcons(touch) != nullptr) {
        m_chipTouchBegan = true;
    }
}

void MercenaryComposeEqControllor::openSources(int id) {
    auto* sources = dynamic_cast<MercenaryRaidListMediator*>(town()->getMediator(kSourcesScreen, true));
    if (sources == nullptr) return;
    sources->registerTarget(screen()->getTarget());
    sources->setIsCenter(false);
    // The sources screen is fetched and shown before message 1206 goes out, so it is there to
    // receive the item.
    sources->setVisible(true);
    // The item lives on the stack, so a receiver has to take what it needs while the message is
    // being sent.
    MercenaryChipSource item;
    item.itemId = id;
    TMessage::getInstance()->sendMsg(kShowSources, &item);
}

void MercenaryComposeEqControllor::onEquipmentTouched(cocos2d::Sprite* icon) {
    int id = icon->getTag();
    // A material with a recipe is opened on this same screen and lengthens the trail; one without
    // leads to where it can be obtained.
    if (isNeedCompose(id)) {
        TMessage::getInstance()->sendMsg(kShowRecipe, &id);
    } else {
        openSources(id);
    }
}

void MercenaryComposeEqControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // Closing needs both the start and the end of the touch outside the panel. The return has to
    // follow at once, because onCloseHandler has released this controller.
    if (!checkTouchFrame(touch) && m_outsideTouchBegan) {
        m_outsideTouchBegan = false;
        onCloseHandler();
        return;
    }
    if (cocos2d::Sprite* icon = checkTouchChipIcons(touch); icon != nullptr && m_chipTouchBegan) {
        m_chipTouchBegan = false;
        onEquipmentTouched(icon);
        return;
    }
    cocos2d::Sprite* frame = checkTouchLittleFrame(touch);
    if (frame == nullptr) return;
    int id = frame->getTag();
    const tagMaChaiEquipSet* r = rowOf(id);
    // A piece in the trail opens its sources and leaves the trail as it is.
    if (r != nullptr && r->kind == kPieceKind) return openSources(id);
    std::vector<int32_t>& trail = manager()->m_composeTrail;
    auto at = std::find(trail.begin(), trail.end(), id);
    // The trail is cut behind the tapped entry: tapping 20 in 10, 20, 30 leaves 10, 20. The
    // message then redraws the screen for 20, and showItem finds it already at the end.
    if (at != trail.end()) trail.erase(at + 1, trail.end());
    TMessage::getInstance()->sendMsg(kShowRecipe, &id);
}

void MercenaryComposeEqControllor::onButtonClicked(TEvent*) {
    // The state kept by showItem is checked here too, and not just through the button.
    if (!m_canCompose) return;
    static_cast<MercenaryComposeEqModel*>(getModle())->sendCompossEquipmentReq(m_targetId);
}

void MercenaryComposeEqControllor::composed() {
    MercenaryComposeEqMediator* s = screen();
    const tagMaChaiEquipSet* item = rowOf(m_targetId);
    // The local bag is reduced by the recipe's amounts, so the counts drawn next agree with what
    // the compose has used.
    if (item != nullptr)
        for (const auto& m : item->materials)
            if (m.itemId != 0) manager()->addBagEquip(m.itemId, -m.count);
    setShown(s->node("Donghua1"), true);
    setShown(s->node("label_node"), true);
    EnableTouch::getInstance()->Disable();
    // Remembers the block, so the destructor can lift it if the screen is released while the
    // effect is still running.
    m_blocking = true;
    char name[32];
    // A recipe with two materials plays "Play Timeline2".
    std::snprintf(name, sizeof(name), "Play Timeline%d", m_materialLayout);
    cocosbuilder::CCBAnimationManager* animations = s->getView()->getAnimationManager();
    if (animations == nullptr || animations->getSequenceId(name) < 0) {
        // Nothing would end the effect: the compose finishes now rather than leave touches blocked.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no %s", kLayout, name);
        finishCompose();
        return;
    }
    s->getView()->playAnimation(name);
}

void MercenaryComposeEqControllor::onComposAnimDone(TEvent* event) {
    const char* name = event != nullptr ? static_cast<const char*>(event->data) : nullptr;
    // The end of this one timeline does not finish the compose; any other completed timeline does,
    // even if the event has no name.
    if (name != nullptr && std::strcmp(name, "Right Timeline") == 0) return;
    finishCompose();
}

void MercenaryComposeEqControllor::finishCompose() {
    MercenaryComposeEqMediator* s = screen();
    setShown(s->node("Donghua1"), false);
    setShown(s->node("label_node"), false);
    // The block is lifted before the branches, because the first of them destroys the controller
    // and the flag with it.
    m_blocking = false;
    EnableTouch::getInstance()->Enable();
    std::vector<int32_t>& trail = manager()->m_composeTrail;
    auto at = std::find(trail.begin(), trail.end(), m_targetId);
    // The made item is the root of the trail, or the trail is already empty: there is no parent
    // recipe to go back to, so the manager reloads its data and the screen closes.
    if (trail.empty() || at == trail.begin()) {
        TMessage::getInstance()->sendMsg(kRootMade, nullptr);
        manager()->setForMercenaryUI(true);
        manager()->initDatas();
        onCloseHandler();
        return;
    }
    // An intermediate item goes into the local bag before the parent is drawn, so the parent
    // counts it. With the trail 10, 20, making 20 leaves just 10, and a count of "0/1" for 20
    // becomes "1/1".
    manager()->addBagEquip(m_targetId, 1);
    trail.pop_back();
    // A copy is sent, since showItem works on the trail itself while the message is handled.
    int parent = trail.back();
    TMessage::getInstance()->sendMsg(kShowRecipe, &parent);
}

void MercenaryComposeEqControllor::onCloseHandler(TEvent*) {
    screen()->setVisible(false);
    auto* equipment = dynamic_cast<MercenaryEquipmentMediator*>(town()->getMediator(kEquipmentScreen, false));
    // The equipment screen gets its animation only if it exists and is on show.
    if (equipment != nullptr && equipment->isVisiable()) equipment->playAnimation(1);
    // The trail belongs to the manager and outlives this screen, so it is emptied here, or the
    // next opening would start with old entries.
    manager()->m_composeTrail.clear();
    town()->releaseMediator(kScreen);  // this controller is gone
}

// ---- mediator

void MercenaryComposeEqMediator::dispose() { CMediator::dispose(); }

MercenaryComposeEqMediator::MercenaryComposeEqMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryComposeEqMediator", Leave::Purge) {}

void MercenaryComposeEqMediator::initContorler() { m_controller = new MercenaryComposeEqControllor(); }

bool MercenaryComposeEqMediator::isVisiable() { return m_view && m_view->isVisible(); }

void MercenaryComposeEqMediator::inited() {
    loadLayout(kLayout, "GUILayer");
    m_panel = node("bgFrame");
    // The templates supply the picture, scale, position and parent for the trail's sprites, and
    // showItem hides the templates themselves.
    m_trailIconTemplate = dynamic_cast<cocos2d::Sprite*>(node("ltIcon1"));
    m_trailFrameTemplate = dynamic_cast<cocos2d::Sprite*>(node("lt_if"));
    setShown(node("close"), false);
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("composeButton"))) {
        // The button starts disabled, because no recipe has been checked until message 1209
        // arrives.
        button->setEnabled(false);
        makeButtonGray(button);
    }
}

void MercenaryComposeEqMediator::setVisible(bool visible) {
    if (!m_view) return;
    // Visibility and touches change together and without an effect, so a hidden view takes no
    // touches.
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

}  // namespace fightNS
