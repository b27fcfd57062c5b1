/*
 * Fills one reusable grid cell from two sources: the pet's table row gives name and icon, the
 * player's own pet record gives the lock and the frame quality. The parts are looked up by name in
 * a loaded layout, and a part the layout lacks is skipped. setPet and setEmpty may follow one
 * another on the same cell, so setPet shows again what setEmpty hid. The selection light is left
 * alone by both and changes through selected and unselected.
 */
#include "modules/tower/ui/pet/PetConfiNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"

namespace fightNS {

PetConfiNode* PetConfiNode::create() { return createInited<PetConfiNode>(); }

PetConfiNode::~PetConfiNode() = default;

bool PetConfiNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/Chongwu4node.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* PetConfiNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

// The result is a reference, so the sum is kept in the mutable m_size and worked out anew on each
// call. A frame 100 by 100 with a name 20 high gives 100 by 120. Without a frame the node's own
// size is returned.
const cocos2d::Size& PetConfiNode::getContentSize() const {
    cocos2d::Node* frame = node("frame1");
    cocos2d::Node* name = node("name");
    if (frame == nullptr) return cocos2d::Node::getContentSize();
    m_size = cocos2d::Size(frame->getContentSize().width,
                           frame->getContentSize().height + (name != nullptr ? name->getContentSize().height : 0));
    return m_size;
}

void PetConfiNode::setPet(int petId) {
    const tagPetSet* row = GameConfigData::getInstance()->m_PetSet.getDataById(petId);
    if (row == nullptr) return;
    const PetInfo* pet = GameServerData::getInstance()->getPetManage()->getPetById(petId);
    m_petId = petId;
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) {
        name->setString(recordText(row->name));
        name->setColor(GetEquipColorByType(row->quality));
        name->setVisible(true);
    }
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("actPic1"))) {
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(recordText(row->icon).c_str()))
            icon->setSpriteFrame(frame);
        icon->setVisible(true);
    }
    // A pet without a record counts as locked, just like one whose owned value is anything but 1.
    m_locked = pet == nullptr || pet->owned != 1;
    if (cocos2d::Node* lock = node("lock")) lock->setVisible(m_locked);
    const bool follows = GameServerData::getInstance()->getPlayerMyself()->getPet() == static_cast<uint32_t>(petId);
    if (cocos2d::Node* mark = node("gensui")) mark->setVisible(follows);
    if (cocos2d::Node* frame = node("frame1")) {
        // The old quality sprite has to go first, or refilling the cell would stack a new one on
        // top of it.
        frame->removeAllChildren();
        // The record's quality wins over the table's here, while the name's colour above is taken
        // from the table row in both cases.
        if (cocos2d::SpriteFrame* quality = IconManager::getInstance()->getFrameColorByType(pet != nullptr ? pet->quality : row->quality)) {
            cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(quality);
            sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            const cocos2d::Size& s = frame->getContentSize();
            sprite->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
            frame->addChild(sprite);
        }
    }
}

void PetConfiNode::setEmpty() {
    // The quality sprite is a child added by setPet, so it is removed; the named parts belong to
    // the layout and are merely hidden for the next setPet.
    if (cocos2d::Node* frame = node("frame1")) frame->removeAllChildren();
    for (const char* name : {"actPic1", "lock", "name", "gensui"})
        if (cocos2d::Node* n = node(name)) n->setVisible(false);
}

void PetConfiNode::selected() {
    if (cocos2d::Node* light = node("light")) light->setVisible(true);
}

void PetConfiNode::unselected() {
    if (cocos2d::Node* light = node("light")) light->setVisible(false);
}

}  // namespace fightNS
