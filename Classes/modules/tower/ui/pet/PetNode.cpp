/*
 * Draws one pet cell and works out whether its red point shows. bindData stores the pet's id and
 * degree, fills the layout's named nodes, then calls checkRedPoint, which reads those two fields
 * back. Attribute lines go through petAttrNumber, which picks the kind and scales the value, and
 * attrText, which adds the name. Material checks end in petMaterialHeld, which chooses the bag to
 * count in.
 */
#include "modules/tower/ui/pet/PetNode.h"

#include <cstdio>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"

namespace fightNS {
namespace {

constexpr int kDegreeText = 693;
constexpr int kDivisorRow = 7;

GameConfigData& tables() { return *GameConfigData::getInstance(); }

// The divisor of a percentage attribute: d4 of the row for attribute 10, d5 to d9 for 21 to 25.
float divisor(int k) {
    const tagFormulaConstantSet* row = tables().m_FormulaConstant.getDataById(kDivisorRow);
    // The 0 for a missing row is the value share() tests for before it divides.
    return row != nullptr ? row->floatValue(k) : 0.0f;
}

// A missing divisor row would print "nan": the share counts as none instead.
float share(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

// An empty list counts as held: with count 0 the loop does not run and the answer is true.
bool holdsAll(const tagPetMaterial* items, int count) {
    for (int i = 0; i < count; ++i)
        if (petMaterialHeld(items[i].itemId) < items[i].count) return false;
    return true;
}

}  // namespace

int petMaterialHeld(int itemId) {
    GameServerData* data = GameServerData::getInstance();
    if (isPetBagItem(itemId)) return data->getPetManage()->getPieceNumById(itemId);
    return data->getBagItems()->getNumByTypeAndID(itemId, 1);
}

PetNode* PetNode::create() { return createInited<PetNode>(); }

PetNode::~PetNode() = default;

bool PetNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/ChongwuScroll1.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* PetNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

PetAttrKind petAttrNumber(int attributeId, int value, float& shown) {
    const float v = static_cast<float>(value);
    switch (attributeId) {
        case 1: case 2: case 3: case 6: case 7: case 8: case 9: shown = v; return PetAttrKind::Plain;
        // Attribute 10 is shown on top of a base of 200: with a divisor of 1000, a value of 500
        // gives 0.5 * 100 + 200 = 250.0. Without the divisor row it reads 200.0.
        case 10: shown = share(v, divisor(4)) * 100.0f + 200.0f; return PetAttrKind::Percent;
        case 21: case 22: case 23: case 24: case 25:
            // Subtracting 16 maps ids 21 to 25 onto floats 5 to 9. Value 30 over a divisor of 200
            // gives 3000 / 200 = 15.0.
            shown = share(v * 100.0f, divisor(attributeId - 16));
            return PetAttrKind::Percent;
        // `shown` is not written here, so a caller has to test the kind before using it; attrText
        // starts it at 0.
        default: return PetAttrKind::None;
    }
}

std::string PetNode::attrText(int attributeId, int value) {
    const tagTipAttribute* row = tables().m_TipAttribute.getDataById(attributeId);
    if (row == nullptr) return "";
    const std::string name = recordText(row->name);
    float shown = 0;
    char text[160];
    switch (petAttrNumber(attributeId, value, shown)) {
        case PetAttrKind::Plain: std::snprintf(text, sizeof(text), "%s+%d", name.c_str(), value); return text;
        case PetAttrKind::Percent:
            std::snprintf(text, sizeof(text), "%s+%0.1f%%", name.c_str(), static_cast<double>(shown));
            return text;
        default: return "";
    }
}

void PetNode::setAttrValue(int attributeId, int value, cocos2d::Label* label) {
    const std::string text = attrText(attributeId, value);
    // An empty text leaves the label with whatever it showed before.
    if (label != nullptr && !text.empty()) label->setString(text);
}

int PetNode::checkRedPoint(int activated) {
    const tagPetSet* pet = tables().m_PetSet.getDataById(m_petId);
    if (pet == nullptr) return 0;
    // A pet that is not activated is measured against its activation items, and its degree plays
    // no part.
    if (activated != 1) return holdsAll(pet->activateItems, petActivateItemCount(*pet)) ? 1 : 0;
    // The maximum is tested before the upgrade row is looked up, so a pet at its top degree shows
    // no red point even if a row exists for that degree.
    if (m_degree >= GameServerData::getInstance()->getPetManage()->getMaxLevelByPetId(m_petId)) return 0;
    const tagPetUpgradeSet* step = tables().m_PetUpgradeSet.getDataByIdAndLevel(m_petId, m_degree);
    // No row for the degree: nothing to raise it to.
    if (step == nullptr) return 0;
    return holdsAll(step->items, petUpgradeItemCount(*step)) ? 1 : 0;
}

void PetNode::bindData(const PetInfo& info) {
    const tagPetSet* row = tables().m_PetSet.getDataById(info.id);
    if (row == nullptr) return;
    // Both fields must be set before checkRedPoint runs further down, since it takes the pet and
    // degree from them and not from `info`.
    m_petId = info.id;
    m_degree = info.degree;
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) {
        name->setString(recordText(row->name));
        name->setColor(GetEquipColorByType(info.quality));
    }
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("actPic1")))
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(recordText(row->icon).c_str()))
            icon->setSpriteFrame(frame);
    if (auto* degree = dynamic_cast<cocos2d::Label*>(node("label5")))
        degree->setString(formatTableText(tableText(kDegreeText).c_str(), std::to_string(info.degree)));
    const bool activated = info.owned == 1;
    if (cocos2d::Node* lock = node("lock")) lock->setVisible(!activated);
    // The labels are numbered from 1 and the arrays from 0: "label1_2" takes attrIds[1]. An
    // activated pet shows the values in `info`, one not activated the starting values of its
    // PetSet row.
    for (int i = 1; i <= PetInfo::kAttrSlots; ++i) {
        auto* label = dynamic_cast<cocos2d::Label*>(node(("label1_" + std::to_string(i)).c_str()));
        if (activated) {
            if (tables().m_TipAttribute.getDataById(info.attrIds[i - 1]) != nullptr)
                setAttrValue(info.attrIds[i - 1], info.attrValues[i - 1], label);
        } else if (i <= petAttrCount(*row)) {
            setAttrValue(row->attrs[i - 1].type, row->attrs[i - 1].value, label);
        }
    }
    if (cocos2d::Node* mark = node("mark1")) mark->setVisible(checkRedPoint(info.owned) == 1);
    if (cocos2d::Node* frame = node("frame1")) {
        // The cell can be bound again, so the old frame sprite goes first; otherwise frames would
        // pile up.
        frame->removeAllChildren();
        if (cocos2d::SpriteFrame* quality = IconManager::getInstance()->getFrameColorByType(info.quality)) {
            cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(quality);
            sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            const cocos2d::Size& s = frame->getContentSize();
            sprite->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
            frame->addChild(sprite);
        }
    }
}

}  // namespace fightNS
