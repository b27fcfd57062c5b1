/*
 * Draws one cell of a bag or equipment screen and tells whether a touch hits it. Each Slot
 * constructor goes through build, which creates the mediator and gives it a base node, a touch box
 * and a hidden highlight; the mediator then hangs the icon on the base node, and frames, counts
 * and locks on the icon. m_index is -1 while the cell counts as empty. addItemIcon and
 * creatMingGeIcomAnim refuse a filled cell, so it must be cleared first. addIcon and dressIcon
 * leave m_index alone, so after them only ClearItemIconIgnoreIndex is sure to clear.
 */
#include "modules/common/Slot.h"

#include <cstdio>
#include <string>
#include <vector>

#include "comm/GameDebugger.h"
#include "engine/Animation.h"
#include "engine/Repeat.h"
#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"

namespace fightNS {

namespace {

cocos2d::SpriteFrameCache* frames() { return cocos2d::SpriteFrameCache::getInstance(); }
cocos2d::SpriteFrame* frameNamed(const char* name) { return frames()->getSpriteFrameByName(name); }

// The quality frame's two sprites on an icon: the outline behind it, the inner frame over it.
struct IconFrame {
    cocos2d::Sprite* outline;
    cocos2d::Sprite* inner;
};

// Both sprites start without a picture, which IconManager supplies later. As children of the icon
// they move with it and go when its children are cleared; the outline's z of -1 draws it behind
// the icon itself.
IconFrame addIconFrame(cocos2d::Sprite* icon) {
    cocos2d::Sprite* outline = cocos2d::Sprite::create();
    outline->setAnchorPoint(cocos2d::Vec2(0, 0));
    icon->addChild(outline, -1);
    cocos2d::Sprite* inner = cocos2d::Sprite::create();
    inner->setAnchorPoint(cocos2d::Vec2(0, 0));
    icon->addChild(inner);
    return {outline, inner};
}

// Some pictures are drawn smaller than the cell and sit inset; their frame stays on the cell.
void insetIcon(cocos2d::Sprite* icon, const IconFrame& frame) {
    // The frame's offsets are relative to the icon, so 7 - 7 and 6 - 6 bring it back to the cell's
    // corner. The positions are absolute, so a second call changes nothing.
    icon->setPosition(cocos2d::Vec2(7, 6));
    frame.outline->setPosition(cocos2d::Vec2(-7, -6));
    frame.inner->setPosition(cocos2d::Vec2(-7, -6));
}

}  // namespace

void SlotUIController::initModle() {
    m_modle = new SlotUIModle();
}

SlotUIMediator::SlotUIMediator() {
    m_iconSprite = cocos2d::Sprite::create();
    // The mediator keeps its own reference so that the clear methods can detach the icon and use
    // it again later.
    m_iconSprite->retain();
    m_iconSprite->setAnchorPoint(cocos2d::Vec2(0, 0));
}

SlotUIMediator::~SlotUIMediator() {
    if (m_iconSprite) {
        // The base node may be a placeholder rather than the slot, and the icon could stay visible
        // on it if it were only released.
        m_iconSprite->removeFromParentAndCleanup(true);
        m_iconSprite->release();
    }
}

void SlotUIMediator::inited() {
    frames()->addSpriteFramesWithFile("ui/allplist/MingGicon.plist");
}

void SlotUIMediator::initContorler() {
    m_controller = new SlotUIController();
}

void SlotUIMediator::setIconVisible(bool visible) {
    if (m_iconSprite) m_iconSprite->setVisible(visible);
}

void SlotUIMediator::setSlotBgVisibel(bool visible) {
    if (m_baseNode) m_baseNode->setVisible(visible);
}

void SlotUIMediator::setBgIcon(cocos2d::SpriteFrame* frame) {
    if (frame && m_baseNode) m_baseNode->setSpriteFrame(frame);
}

// Kind 2 reads the item table and kind 1 the equipment table; another kind keeps the present
// picture and only puts the icon on the cell. An id without a row returns before anything changes,
// and a picture that is not loaded leaves the old one.
void SlotUIMediator::addIcon(int id, SlotIcon kind) {
    if (!m_iconSprite) return;
    GameConfigData& t = *GameConfigData::getInstance();
    const char* icon = nullptr;
    if (kind == 2) {
        const tagItemAttrSet* r = t.m_ItemAttrSet.getDataById(id);
        if (!r) return;
        icon = r->icon;
    } else if (kind == 1) {
        const tagEquipAttrSet* r = t.m_EquipAttrSet.getDataById(id);
        if (!r) return;
        icon = r->icon;
    }
    if (icon) {
        if (cocos2d::SpriteFrame* f = frameNamed(icon)) m_iconSprite->setSpriteFrame(f);
    }
    // addChild requires a node without a parent, and the icon may still be attached from an
    // earlier call.
    if (!m_iconSprite->getParent()) m_baseNode->addChild(m_iconSprite);
    m_iconSprite->setLocalZOrder(20);
}

void SlotUIMediator::addIconOutLineOrInLine(int id) { dressIcon(id, false); }

void SlotUIMediator::addIconCirleOutLineOrInLine(int id) { dressIcon(id, true); }

// Finds the picture by the id's range, then adds a square or round quality frame. The icon is
// attached before the lookup, so an id that leads nowhere leaves it on the cell with the picture
// it had.
void SlotUIMediator::dressIcon(int id, bool round) {
    if (!m_iconSprite->getParent()) m_baseNode->addChild(m_iconSprite);
    m_iconSprite->setLocalZOrder(20);
    GameConfigData& t = *GameConfigData::getInstance();
    auto missing = [](const char* what) { GameDebugger::sendLog("cocos2d-x debug info", 0, "Assert failed: %s", what); };
    const char* icon = nullptr;
    const tagItemAttrSet* item = nullptr;
    const bool henchman = id >= 101000 && id <= 101999;
    const bool pet = id >= 105001 && id <= 109900;
    // The ranges do not overlap but leave gaps: 57000 to 59999, 90000 to 90999, 99000 to 100999
    // and 102000 to 105000 end in the last branch and change no picture.
    if (id >= 10000 && id <= 56999) {
        const tagEquipAttrSet* r = t.m_EquipAttrSet.getDataById(id);
        if (!r) return;
        icon = r->icon;
    } else if ((id >= 70000 && id <= 89999) || (id >= 91000 && id <= 91999)) {
        item = t.m_ItemAttrSet.getDataById(id);
        if (!item) return;
        icon = item->icon;
    } else if (id >= 92000 && id <= 98999) {
        const tagMaChaiEquipSet* r = t.m_MaChaiEquipSet.getDataById(id);
        if (!r) return;
        icon = r->icon;
    } else if (henchman) {
        int avatarId = 0;
        // The two shapes take the avatar id from different tables; both then read the picture from
        // the same avatar table.
        if (round) {
            const tagMaChaiSet* r = t.m_MaChaiSet.getDataById(id);
            if (!r) return missing("set is Null");
            avatarId = r->avatarId;
        } else {
            const tagMachaiExSet* r = t.m_MachaiExSet.getDataById(id);
            if (!r) return missing("set is Null");
            avatarId = r->avatarId;
        }
        const tagAvatarResSet* avatar = t.m_AvatarResSet.getDataById(avatarId);
        if (!avatar) return missing("avatSet is Null");
        icon = avatar->icon;
    } else if (id >= 60000 && id <= 69999) {
        // Ids of this range and of the pet range have no round form, so the icon gets neither
        // picture nor frame here.
        if (round) return;
        const tagJewelryAttrSet* r = t.m_JewelrySet.getDataById(id);
        if (!r) return missing("avatSet is Null");
        icon = r->icon;
    } else if (pet) {
        if (round) return;
        const tagPetItemSet* r = t.m_PetItemSet.getDataById(id);
        if (!r) return missing("avatSet is Null");
        icon = r->icon;
    } else {
        return;
    }
    cocos2d::SpriteFrame* f = frameNamed(icon);
    if (!f) return;
    m_iconSprite->setSpriteFrame(f);
    // Adds a new pair of sprites on each call and removes none, so clear the icon before dressing
    // it again.
    const IconFrame frame = addIconFrame(m_iconSprite);
    cocos2d::Sprite* outline = frame.outline;
    cocos2d::Sprite* inner = frame.inner;
    auto inset = [&] { insetIcon(m_iconSprite, frame); };
    // With kind 8, item 78150 is inset in both shapes, while 78250 is inset only when square and
    // with useRule 5 or iconInset 1. Several of these tests may hold at once, since repeating the
    // inset has no further effect.
    if (item && id >= 78101 && id <= 78199 && item->kind == 8) inset();
    if (henchman) inset();
    if (!round && item) {
        if (id >= 78101 && id <= 78299 && item->useRule == 5 && item->kind == 8) inset();
        if (item->iconInset == 1) inset();
    }
    if (round) {
        IconManager::getInstance()->setCircleItemFrame(static_cast<unsigned int>(id), outline, inner);
        return;
    }
    if (pet) {
        outline->setPosition(cocos2d::Vec2(-7, -6));
        outline->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        inner->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        const cocos2d::Size& s = m_iconSprite->getContentSize();
        // Centres the inner frame on the picture whatever its size: for 80 by 60 it goes to (40,
        // 30).
        inner->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
    }
    IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(id), outline, inner, -1);
}

// Fills an empty cell from the player's bag. The kind selects the container: 0 and 1 the carried
// equipment, 2 the items, 3 the worn equipment, 4 to 6 the three stone containers. A failed lookup
// returns before m_index is set, so the cell still counts as empty and can be tried again.
void SlotUIMediator::addItemIcon(int index, SlotIcon kind) {
    if (m_index != -1) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "add Error mindex = %d", m_index);
        return;
    }
    if (!m_iconSprite) return;
    GameConfigData& t = *GameConfigData::getInstance();
    BagItems* bag = GameServerData::getInstance()->getBagItems();
    if (!bag || index < 0) return;
    const size_t at = static_cast<size_t>(index);
    if (kind == 0 || kind == 1 || kind == 3) {
        uint32_t id = 0;
        if (kind == 3) {
            // Worn equipment is bounded by the fixed number of worn slots, the other lists by
            // their current size.
            if (index >= BagItems::kWornSlots) return;
            id = bag->getUsedEquips()[at].id;
        } else {
            if (at >= bag->getEquips().size()) return;
            id = bag->getEquips()[at].id;
        }
        const tagEquipAttrSet* r = t.m_EquipAttrSet.getDataById(static_cast<int>(id));
        if (!r) return;
        // A picture that is not loaded does not stop the fill: the icon keeps its former picture
        // and the cell still counts as filled.
        if (cocos2d::SpriteFrame* f = frameNamed(r->icon)) m_iconSprite->setSpriteFrame(f);
    } else if (kind == 2) {
        if (at >= bag->getItems().size()) return;
        const int id = static_cast<int>(bag->getItems()[at].id);
        const tagItemAttrSet* r = t.m_ItemAttrSet.getDataById(id);
        if (!r) return;
        if (cocos2d::SpriteFrame* f = frameNamed(r->icon)) m_iconSprite->setSpriteFrame(f);
        const IconFrame frame = addIconFrame(m_iconSprite);
        if ((id >= 78101 && id <= 78199 && r->kind == 8) || r->iconInset == 1) insetIcon(m_iconSprite, frame);
        IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(id), frame.outline, frame.inner, -1);
    } else if (kind >= 4 && kind <= 6) {
        MinggeBase stone;
        if (kind == 6) {
            if (index >= BagItems::kWornSlots) return;
            stone = bag->getUsedMingges()[at];
            // A worn slot always exists, so id 0 is what marks it as empty.
            if (stone.id == 0) return;
        } else {
            const auto& stones = kind == 4 ? bag->getHuntedMingges() : bag->getMingges();
            // For kinds 4 and 5 the index is a key, not a position, so there may be gaps. find
            // leaves the container unchanged when the key is absent, where operator[] would add an
            // entry.
            auto it = stones.find(static_cast<uint32_t>(index));
            if (it == stones.end()) return;
            stone = it->second;
        }
        const tagMinggeSet* r = t.m_MinggeSet.getDataByIdAndLevel(static_cast<int>(stone.id), stone.level);
        if (!r) return;
        cocos2d::SpriteFrame* f = frameNamed(r->icon);
        // A stone whose picture is not loaded shows this one instead; if that is absent too, the
        // icon keeps what it had.
        if (!f) f = frameNamed("8001.png");
        if (f) m_iconSprite->setSpriteFrame(f);
    }
    if (!m_iconSprite->getParent()) m_baseNode->addChild(m_iconSprite);
    m_iconSprite->setLocalZOrder(20);
    // Set last, because from here on the cell refuses another fill until it is cleared.
    m_index = index;
}

// Colours run from 0 to 4, so 2 gives FramePurple.png; other values add nothing. The frame is a
// child of the icon, drawn behind it, and goes when the icon is cleared.
void SlotUIMediator::addEquipColor(int colour) {
    frames()->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
    static const char* const kFrames[] = {"FrameGreen.png", "FrameBlue.png", "FramePurple.png", "FrameOrange.png",
                                          "FrameYellow.png"};
    if (colour < 0 || colour > 4) return;
    cocos2d::SpriteFrame* f = frameNamed(kFrames[colour]);
    if (!f) return;
    cocos2d::Sprite* s = cocos2d::Sprite::createWithSpriteFrame(f);
    s->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_iconSprite->addChild(s, -1);
}

void SlotUIMediator::addCurItemNum(int count, bool withCross) {
    // The whole count is shown, however many digits it has.
    const std::string text = (withCross ? "x" : "") + std::to_string(count);
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 24, cocos2d::Size::ZERO,
                                                          cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    if (!label) return;
    m_iconSprite->addChild(label);
    label->setAnchorPoint(cocos2d::Vec2(0, 0));
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    // Right-aligns the count: a 90-wide cell and a 34-wide label give x = 56. A label as wide as
    // the cell or wider stays at 0.
    const int d = static_cast<int>(m_baseNode->getContentSize().width - label->getContentSize().width);
    if (d >= 1) label->setPosition(cocos2d::Vec2(static_cast<float>(d), 0));
    label->setLocalZOrder(1000);
    // The label is a child of the icon, so the icon's own offset is taken off to keep it aligned
    // with the cell: an inset of (7, 6) turns (56, 0) into (49, -6). Place the icon before adding
    // the count, as a later move would carry the label along.
    label->setPosition(label->getPosition() - m_iconSprite->getPosition());
    // Shrinking starts at 1001; a count of exactly 1000 keeps the full size.
    if (count > 1000) {
        label->setPosition(label->getPosition() + cocos2d::Vec2(3, 0));
        label->setScale(0.7f);
    }
}

void SlotUIMediator::addLabelStr(std::string text, cocos2d::Vec2 position) {
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 20, cocos2d::Size::ZERO,
                                                          cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    if (!label) return;
    label->setColor(cocos2d::Color3B(0, 255, 42));
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 2);
    label->setPosition(position);
    // Hangs on the base node, not on the icon, so clearing the icon leaves this text in place, and
    // each call adds another label.
    m_baseNode->addChild(label);
}

void SlotUIMediator::addLockIcon() {
    cocos2d::SpriteFrame* f = frameNamed("Lock.png");
    // Without the frame an empty sprite is added, which draws nothing. The lock shows only while
    // the icon is attached, and goes with the icon's other children on a clear.
    cocos2d::Sprite* lock = f ? cocos2d::Sprite::createWithSpriteFrame(f) : cocos2d::Sprite::create();
    const cocos2d::Size& s = m_baseNode->getContentSize();
    lock->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
    m_iconSprite->addChild(lock);
}

cocos2d::Animation* stoneIconAnimation(const tagMinggeSet& stone) {
    std::vector<cocos2d::SpriteFrame*> steps;
    char name[160];
    for (int k = 0; k < 12; ++k) {
        // Steps are numbered with two digits: an icon named "a" gives a_00.png to a_09.png, then
        // a_10.png and a_11.png. Twelve steps of 0.06 seconds make one turn last 0.72 seconds.
        std::snprintf(name, sizeof(name), k < 10 ? "%s_0%d.png" : "%s_%d.png", stone.icon, k);
        steps.push_back(frameNamed(name));
    }
    return cocos2d::Animation::createWithSpriteFrames(steps, 0.06f, 1);
}

// Shows a turning stone in an empty cell. Id and level come from the caller, and the index is only
// recorded to mark the cell as filled. The animation runs on a child of the icon, so clearing the
// icon's children ends it.
void SlotUIMediator::creatMingGeIcomAnim(int index, int id, int level) {
    if (m_index != -1) return;
    const tagMinggeSet* stone = GameConfigData::getInstance()->m_MinggeSet.getDataByIdAndLevel(id, level);
    if (!stone) return;
    cocos2d::Animation* animation = stoneIconAnimation(*stone);
    cocos2d::Sprite* turning = cocos2d::Sprite::create();
    turning->setScale(0.9f);
    turning->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(animation)));
    const cocos2d::Size& s = m_baseNode->getContentSize();
    turning->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
    m_iconSprite->addChild(turning);
    if (!m_iconSprite->getParent()) m_baseNode->addChild(m_iconSprite);
    m_iconSprite->setLocalZOrder(20);
    m_index = index;
}

void SlotUIMediator::ClearItemIcon() {
    if (m_index == -1) return;
    if (m_iconSprite->getParent()) {
        m_iconSprite->setPosition(cocos2d::Vec2(0, 0));
        // No cleanup for the icon, which is kept for the next fill; its children are removed for
        // good, with their running actions. The position reset above undoes an inset.
        m_iconSprite->removeFromParentAndCleanup(false);
        m_iconSprite->removeAllChildrenWithCleanup(true);
    }
    m_index = -1;
}

// Clears whatever m_index says, which suits icons placed without setting it. An attached icon also
// loses its picture, so a later fill whose frame is not loaded does not bring the old one back.
void SlotUIMediator::ClearItemIconIgnoreIndex() {
    m_iconSprite->setPosition(cocos2d::Vec2(0, 0));
    if (m_iconSprite->getParent()) {
        cocos2d::Sprite* empty = cocos2d::Sprite::create();
        m_iconSprite->setSpriteFrame(empty->getSpriteFrame());
        m_iconSprite->removeFromParentAndCleanup(false);
        m_iconSprite->removeAllChildrenWithCleanup(true);
    }
    m_index = -1;
}

// Turns a press and release inside the box into one onDown. A touch that starts inside sets
// m_state to 1, and its end inside fires; an end without an earlier hit fires nothing unless
// fireNow is set, which fires at once on any hit.
bool SlotUIMediator::isinTheSlot(cocos2d::Vec2 worldPoint, bool isTouchEnd, bool fireNow) {
    cocos2d::Node* parent = m_baseNode->getParent();
    // m_rect is kept in the coordinates of the base node's parent, so the point has to be
    // converted before the test.
    const cocos2d::Vec2 p = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    if (!m_rect.containsPoint(p)) {
        // Sliding out drops the pending press; moving back in before the end arms it again.
        m_state = 0;
        return false;
    }
    if (!isTouchEnd) m_state = 1;
    if (fireNow) onDown(worldPoint);
    if (isTouchEnd) {
        if (m_state == 1) onDown(worldPoint);
        m_state = 0;
    }
    return true;
}

Slot::Slot() {
    // The sheets go into the cache first, because the frames below are looked up there by name.
    frames()->addSpriteFramesWithFile("ui/allplist/EquipAttr.plist");
    frames()->addSpriteFramesWithFile("ui/allplist/ItemAttr.plist");
    frames()->addSpriteFramesWithFile("ui/allplist/ItemAttr1.plist");
    build(frameNamed("GreyFrame1.png"), 0, nullptr, frameNamed("LightIconFrame.png"));
}

Slot::Slot(cocos2d::SpriteFrame* frame, SlotType type) {
    // The given frame serves as both the cell's picture and its highlight.
    build(frame, type, nullptr, frame);
}

Slot::Slot(cocos2d::Sprite* placeholder) {
    // No sheet is loaded here, so both frames must already be in the cache; without them the slot
    // and its highlight have no picture.
    build(frameNamed("GreyFrame1.png"), 0, placeholder, frameNamed("LightIconFrame.png"));
}

void Slot::build(cocos2d::SpriteFrame* frame, SlotType type, cocos2d::Sprite* base, cocos2d::SpriteFrame* light) {
    if (frame) initWithSpriteFrame(frame);
    else init();
    m_mediator = new SlotUIMediator();
    m_mediator->registerTarget(this);
    m_mediator->m_index = -1;
    m_mediator->m_slotType = type;
    if (base) {
        setPosition(base->getPosition());
        const cocos2d::Size s = base->getTextureRect().size;
        const cocos2d::Vec2& a = base->getAnchorPoint();
        // The box starts at the placeholder's lower left corner: position (100, 50), anchor (0.5,
        // 0.5) and size 80 by 80 give a corner of (60, 10).
        m_mediator->m_rect = cocos2d::Rect(base->getPositionX() - a.x * s.width, base->getPositionY() - a.y * s.height,
                                           s.width, s.height);
        // Icon and highlight will hang on the placeholder. No reference is taken here, so it must
        // stay alive as long as the slot is used.
        m_mediator->m_baseNode = base;
    } else {
        // Where a fresh sprite of the frame would stand: the origin, its box centred on it.
        const cocos2d::Size s = frame ? frame->getRect().size : cocos2d::Size::ZERO;
        setPosition(cocos2d::Vec2(0, 0));
        m_mediator->m_rect = cocos2d::Rect(-0.5f * s.width, -0.5f * s.height, s.width, s.height);
        m_mediator->m_baseNode = this;
    }
    m_mediator->m_lightSprite = light ? cocos2d::Sprite::createWithSpriteFrame(light) : cocos2d::Sprite::create();
    m_mediator->m_lightSprite->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_mediator->m_lightSprite->setPosition(cocos2d::Vec2(-8, -8));
    m_mediator->m_lightSprite->setVisible(false);
    m_mediator->m_baseNode->addChild(m_mediator->m_lightSprite);
}

Slot::~Slot() {
    // Done while this sprite and its children still exist, so the mediator can detach its icon
    // from the base node.
    delete m_mediator;
}

// Moves the slot, the base node and the touch box together; setPosition alone would leave the box
// at the old place. With anchor (0.5, 0.5) and size 80 by 80, moving to (200, 100) puts the box's
// corner at (160, 60).
void Slot::reSetRectPosition(float x, float y) {
    setPosition(cocos2d::Vec2(x, y));
    m_mediator->m_baseNode->setPosition(cocos2d::Vec2(x, y));
    const cocos2d::Size s = getTextureRect().size;
    const cocos2d::Vec2& a = getAnchorPoint();
    m_mediator->m_rect = cocos2d::Rect(x - a.x * s.width, y - a.y * s.height, s.width, s.height);
}

}  // namespace fightNS
