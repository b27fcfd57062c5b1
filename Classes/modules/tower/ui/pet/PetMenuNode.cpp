/*
 * Fills one entry of the pet type menu from a layout loaded in init. bindData looks the type up in
 * the table and writes whichever named nodes the layout has, while selected and unselected toggle
 * the selection mark. Node access goes through node(), so a name the layout lacks is skipped.
 */
#include "modules/tower/ui/pet/PetMenuNode.h"

#include <cstdio>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"

namespace fightNS {

PetMenuNode* PetMenuNode::create() { return createInited<PetMenuNode>(); }

PetMenuNode::~PetMenuNode() = default;

bool PetMenuNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/ChongwuScroll0.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* PetMenuNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void PetMenuNode::bindData(int type) {
    // The row is checked before m_type is written, so after an unknown type getPetType still
    // agrees with what the entry shows.
    const tagPetTypeSet* row = GameConfigData::getInstance()->m_PetTypeSet.getDataById(type);
    if (row == nullptr) return;
    m_type = type;
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("actPic1")))
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(recordText(row->icon).c_str()))
            icon->setSpriteFrame(frame);
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("actName1"))) name->setString(recordText(row->name));
    PetManage* pets = GameServerData::getInstance()->getPetManage();
    if (auto* count = dynamic_cast<cocos2d::Label*>(node("label"))) {
        char text[32];
        // Three owned of twelve reads "3 / 12". Two ints of full length need 26 bytes with the
        // separator and terminator, so 32 are enough.
        std::snprintf(text, sizeof(text), "%d / %d", pets->getOwnPetNumByType(type), pets->getPetNumByType(type));
        count->setString(text);
    }
    if (cocos2d::Node* mark = node("mark1")) mark->setVisible(pets->checkPetRedPoint(type));
}

void PetMenuNode::selected() {
    if (cocos2d::Node* mark = node("sel1")) mark->setVisible(true);
}

void PetMenuNode::unselected() {
    if (cocos2d::Node* mark = node("sel1")) mark->setVisible(false);
}

}  // namespace fightNS
