/*
 * Loads the layout of one slot in the floor strip and fills it from a floor record. bindData goes
 * from the raid id to its map row, from there to the boss's monster row and to the tower row of
 * the map's chapter, then sets the three marks from the record. It can turn the reward box on but
 * never off, so a slot that is used again has to go through clear before the next bindData.
 */
#include "modules/tower/ui/thousandTowerUI/SHVMonsterNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/tables/RaidBossRecords.h"
#include "modules/common/Created.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SpriteImageEffects.h"

namespace fightNS {
namespace {
constexpr int kFloorText = 562;
const char* const kMarks[] = {"pic1", "pic2", "pic3"};

GameConfigData* tables() { return GameConfigData::getInstance(); }
}  // namespace

SHVMonsterNode* SHVMonsterNode::create() { return createInited<SHVMonsterNode>(); }

SHVMonsterNode::~SHVMonsterNode() {
    // The figure stands in the view's roleNode, so it is freed while that node still exists,
    // before the view is purged.
    m_figure.free();
    if (m_view) m_view->purge();
}

bool SHVMonsterNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/Mercenary/StorvaharnveltNode1.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* SHVMonsterNode::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void SHVMonsterNode::setMarkLit(cocos2d::Node* mark, bool lit) {
    if (mark == nullptr) return;
    if (lit) {
        mark->removeAllChildren();
        return;
    }
    // A child here means the grey copy is already in place, so unlighting a mark twice adds no
    // second one.
    if (mark->getChildrenCount() > 0) return;
    cocos2d::Sprite* grey = MakeSpiteGray(dynamic_cast<cocos2d::Sprite*>(mark));
    if (grey == nullptr) return;
    const cocos2d::Size size = mark->getContentSize();
    // Child positions count from the mark's lower left corner: a mark of 40 by 30 gets its copy at
    // (20, 15), right over it.
    grey->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    mark->addChild(grey);
}

void SHVMonsterNode::clear() {
    for (const char* mark : kMarks) setMarkLit(node(mark), false);
    m_figure.free();
    if (cocos2d::Node* role = node("roleNode")) role->removeAllChildren();
    setText(node("label"), "");
    if (cocos2d::Node* lock = node("Lock")) lock->setVisible(false);
    if (cocos2d::Node* box = node("box")) box->setVisible(false);
    if (cocos2d::Node* effect = node("effect")) effect->setOpacity(0);
}

void SHVMonsterNode::bindData(const SHVScoreData& record) {
    initUnlockData(record.raid);
    setRaid(record.raid);
    setMarkLit(node("pic1"), record.tenSecond != 0);
    setMarkLit(node("pic2"), record.unharmed != 0);
    setMarkLit(node("pic3"), record.combo != 0);
}

void SHVMonsterNode::initUnlockData(int raid) {
    const tagMapSet* map = tables()->m_MapSet.getDataById(raid);
    // Without a map row nothing below runs, so a freshly cleared slot keeps its empty look.
    if (map == nullptr) return;
    cocos2d::Node* role = node("roleNode");
    if (const tagMonsterSet* monster = tables()->m_MonsterSet.getDataById(map->bossId)) {
        InterfaceFigure::Look look;
        m_figure.show(role, monster->avatarId, 0, look);
    }
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("label")))
        label->setString(formatTableText(tableText(kFloorText).c_str(), std::to_string(map->chapter)));
    // The map's chapter serves as the floor number: chapter 35 puts 35 in the caption and picks
    // tower row 35 for the scale and the box.
    const tagThousandTowerSet* tower = tables()->m_ThousandTowerSet.getDataById(map->chapter);
    if (role != nullptr) role->setScale(towerMonsterScale(tower));
    if (tower != nullptr && tower->rewardFlag >= 1)
        if (cocos2d::Node* box = node("box")) box->setVisible(true);
}

}  // namespace fightNS
