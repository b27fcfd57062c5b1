/*
 * Builds one henchman card from a layout and fills it for a recruited, a recruitable or a still
 * locked henchman. initWithCCBI looks the widgets up once by name, and the setters then only
 * change those widgets, so a card can be filled again for another henchman. setState decides which
 * groups are visible and, for a recruited henchman, calls setEquips, which reads the equipment
 * from MercenaryManager by m_mercenaryId; the id therefore has to be set before the state. Several
 * setters show or hide the same widgets, so the order of calls matters.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryListNode.h"

#include <cstdio>

#include "comm/GameDebugger.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

namespace {

constexpr const char* kCard = "ui/Mercenary/ScrollNode1.ccbi";
constexpr const char* kLevelPlusFrame = "LittlePlus1.png";
// Stands in for the icon of a worn item whose row or picture cannot be found.
constexpr const char* kMissingEquipFrame = "53204.png";
// Recipes are a few levels deep; a deeper chain is a cycle in the data.
constexpr int kRecipeDepth = 8;

std::string numbered(const char* format, int n) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}
MercenaryManager* manager() { return MercenaryManager::getInstance(); }

// True when the bag holds enough of the item, or when each material of its recipe passes the same
// test. Needs multiply on the way down: 2 of an item that takes 3 of a material asks for 6 of that
// material, and if one of those takes 2 of another, for 12.
bool composable(int itemId, int count, int depth) {
    if (manager()->getChipCount(itemId) >= count) return true;
    const tagMaChaiEquipSet* row = GameConfigData::getInstance()->m_MaChaiEquipSet.getDataById(itemId);
    // Rows are opened at depths 0 to 7; at depth 8 only the stock in the bag can still answer yes,
    // which ends a cyclic recipe.
    if (row == nullptr || depth >= kRecipeDepth) return false;
    bool any = false;
    for (const tagMaChaiMaterial& m : row->materials) {
        const int id = m.itemId, need = m.count;  // copies: the row is packed
        if (id == 0) continue;
        any = true;
        if (!composable(id, count * need, depth + 1)) return false;
    }
    // A row whose material ids are all 0 has no recipe, so the item cannot be made; without this
    // flag the empty loop would count as success.
    return any;
}

}  // namespace

MercenaryEntryListNode* MercenaryEntryListNode::create() { return create(kCard, "GUINode"); }

MercenaryEntryListNode* MercenaryEntryListNode::create(const std::string& file, const std::string& ownerClass) {
    auto* card = new MercenaryEntryListNode();
    if (!card->init() || !card->initWithCCBI(file, ownerClass)) {
        // Nothing else holds the card yet, so a plain delete is right. The destructor copes with a
        // view that was not created.
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

MercenaryEntryListNode::~MercenaryEntryListNode() {
    if (m_view != nullptr) m_view->purge();
}

const cocos2d::Size& MercenaryEntryListNode::getContentSize() const { return m_size; }

cocos2d::Node* MercenaryEntryListNode::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool MercenaryEntryListNode::initWithCCBI(const std::string& file, const std::string& ownerClass) {
    m_view = new GUINode();
    m_view->loadCCBI(file.c_str(), ownerClass.c_str());
    addChild(m_view);
    // The child list now owns the view, and m_view stays valid as long as the card keeps it as a
    // child.
    m_view->release();
    m_opt = node("opt");
    m_head = dynamic_cast<cocos2d::Sprite*>(node("head"));
    m_name = dynamic_cast<cocos2d::Label*>(node("name"));
    m_levelPrefix = node("levelprev");
    m_level = dynamic_cast<cocos2d::Label*>(node("lv"));
    m_red = node("red");
    m_supportHolder = node("supNode");
    m_expBg = node("expBg");
    m_expBar = dynamic_cast<cocos2d::Sprite*>(node("expBar"));
    m_rec = dynamic_cast<cocos2d::Label*>(node("rec"));
    m_exp = dynamic_cast<cocos2d::Label*>(node("exp"));
    m_light = node("light");
    m_fight = node("warNode");
    m_fightLabel = dynamic_cast<cocos2d::Label*>(node("WarNum"));
    for (int d = 0; d < kStars; ++d) m_stars.push_back(dynamic_cast<cocos2d::Sprite*>(node(numbered("star%d", d))));
    for (int d = 0; d < kSlots; ++d) {
        m_empty.push_back(dynamic_cast<cocos2d::Sprite*>(node(numbered("empty%d", d))));
        m_slotFrames.push_back(dynamic_cast<cocos2d::Sprite*>(node(numbered("bframe%d", d))));
        m_equipIcons.push_back(dynamic_cast<cocos2d::Sprite*>(node(numbered("eq%d", d))));
        cocos2d::Sprite* plus = dynamic_cast<cocos2d::Sprite*>(node(numbered("plus%d", d)));
        // The lists take a null for a widget the layout lacks, so that index d means the same slot
        // in each of them.
        m_plus.push_back(plus);
        cocos2d::Sprite* levelPlus = nullptr;
        if (plus != nullptr && plus->getParent() != nullptr) {
            // The layout has no widget for this second plus, so it is made here on the same spot
            // as the first. It marks an item that is at hand but needs a higher henchman level.
            levelPlus = cocos2d::Sprite::create();
            if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kLevelPlusFrame))
                levelPlus->setSpriteFrame(f);
            levelPlus->setAnchorPoint(plus->getAnchorPoint());
            levelPlus->setPosition(plus->getPosition());
            levelPlus->setVisible(false);
            plus->getParent()->addChild(levelPlus);
        }
        m_levelPlus.push_back(levelPlus);
    }
    if (m_rec != nullptr) {
        // Moves the layout's colour from the node tint to the text colour. The tint would colour
        // the outline as well, and white leaves the outline pure green.
        const cocos2d::Color3B c = m_rec->getColor();
        m_rec->setColor(cocos2d::Color3B::WHITE);
        m_rec->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
        m_rec->enableOutline(cocos2d::Color4B(0, 255, 0, 255), 1);
    }
    if (m_opt != nullptr) {
        m_size = m_opt->getContentSize();
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no opt, the card has no size", file.c_str());
    }
    setContentSize(m_size);
    return true;
}

void MercenaryEntryListNode::setState(RecruitStateEnum state) {
    m_state = state;
    // Must come before setEquips, which can only switch the dot on: a recruited henchman starts
    // with it off and gets it back if an item can be worn now.
    setRedDot(state == recruitable);
    if (state != recruited) setStars(0);
    if (state == recruited) {
        setShowExp(false);
    } else {
        setShowExp(true);
        // Fills the bar completely. Since setExp also shows the numbers and the light and hides
        // m_rec, those three are corrected further down, after this call.
        if (state == recruitable) setExp(1, 1);
    }
    setShowLevel(state == recruited);
    setShowEquipSlots(state == recruited);
    if (state == recruited) setEquips();
    if (state == recruitable) setShown(m_exp, false);
    setShown(m_rec, state == recruitable);
    if (state == recruitable) setShown(m_light, false);
    setShowFight(state != recruited);
}

void MercenaryEntryListNode::setNameAndQuality(const std::string& name, unsigned int quality, unsigned int qualityLevel) {
    if (m_name == nullptr) return;
    m_name->setColor(MercenaryManager::getColorByQuality(static_cast<int>(quality)));
    // Level 0 adds no suffix, while level 2 gives the name followed by "+2". Text with a suffix is
    // cut at 159 bytes by the buffer.
    if (qualityLevel == 0) {
        m_name->setString(name);
        return;
    }
    char text[160];
    std::snprintf(text, sizeof(text), "%s +%u", name.c_str(), qualityLevel);
    m_name->setString(text);
}

void MercenaryEntryListNode::setHeadIcon(const std::string& frameName) {
    if (m_head == nullptr) return;
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(frameName.c_str()))
        m_head->setSpriteFrame(f);
}

void MercenaryEntryListNode::setStars(unsigned int stars) {
    // Stars fill from index 0: a value of 3 shows star0 to star2 and hides the rest, and a value
    // above the list size shows them all.
    for (size_t i = 0; i < m_stars.size(); ++i) setShown(m_stars[i], i < stars);
}

void MercenaryEntryListNode::setLevel(unsigned int level) {
    if (m_level != nullptr) m_level->setString(std::to_string(level));
}

void MercenaryEntryListNode::setFightCap(int fc) {
    if (m_fightLabel != nullptr) m_fightLabel->setString(std::to_string(fc));
}

void MercenaryEntryListNode::setExp(unsigned int owned, unsigned int needed) {
    // This turns the light on as well, so the range checks below only need to switch it off.
    setShowExp(true);
    setShown(m_rec, false);
    if (m_exp != nullptr) {
        char text[32];
        std::snprintf(text, sizeof(text), "%u/%u", owned, needed);
        m_exp->setString(text);
        // A reused card starts from the layout's colour again.
        m_exp->setColor(owned == needed ? cocos2d::Color3B(0, 255, 0) : cocos2d::Color3B::WHITE);
    }
    // Nothing needed counts as full, so the bar never divides by zero.
    float r = needed == 0 ? (owned == 0 ? 1.0f : 2.0f) : static_cast<float>(owned) / static_cast<float>(needed);
    // The light stays on above 0 and up to exactly 1. 30 of 80 gives 0.375 with light, 80 of 80 a
    // full bar with light, 90 of 80 gives 1.125, which is cut to 1 without light.
    if (r > 1.0f) {
        setShown(m_light, false);
        r = 1.0f;
    } else if (r <= 0.0f) {
        setShown(m_light, false);
        r = 0.0f;
    }
    if (m_expBar == nullptr) return;
    // The scale has to be set before the conversion below, which includes it: a bar 200 wide at
    // 0.375 ends 75 units from its left edge, and the light goes there.
    m_expBar->setScaleX(r);
    if (m_light != nullptr && m_light->getParent() != nullptr) {
        const cocos2d::Size& s = m_expBar->getContentSize();
        const cocos2d::Vec2 end = m_expBar->convertToWorldSpace(cocos2d::Vec2(s.width, s.height / 2));
        // Passing through world space works even when the bar and the light have different
        // parents.
        m_light->setPosition(m_light->getParent()->convertToNodeSpace(end));
    }
}

void MercenaryEntryListNode::setShowExp(bool on) {
    setShown(m_expBar, on);
    setShown(m_expBg, on);
    setShown(m_exp, on);
    setShown(m_light, on);
}

void MercenaryEntryListNode::setShowLevel(bool on) {
    setShown(m_levelPrefix, on);
    setShown(m_level, on);
}

void MercenaryEntryListNode::setShowEquipSlots(bool on) {
    for (int d = 0; d < kSlots; ++d) {
        const size_t i = static_cast<size_t>(d);
        setShown(m_slotFrames[i], on);
        setShown(m_plus[i], on);
        setShown(m_levelPlus[i], on);
        setShown(m_empty[i], on);
        setShown(m_equipIcons[i], on);
    }
}

void MercenaryEntryListNode::setShowFight(bool on) { setShown(m_fight, on); }

void MercenaryEntryListNode::setEquips() {
    setShowEquipSlots(true);
    MercenaryManager* m = manager();
    const _MercenaryInfo* h = m->getMercenaryInfo(m_mercenaryId);
    // An unknown henchman counts as level 0, so an item with a level requirement above 0 shows as
    // too high for it.
    const int level = h != nullptr ? h->level : 0;
    const auto range = m->m_equipments2.equal_range(m_mercenaryId);
    size_t n = 0;
    // n follows the order of the entries and picks the widgets; the slot number stored in the
    // entry serves only the ownership query. The limit keeps n inside the six-element lists.
    for (auto it = range.first; it != range.second && n < static_cast<size_t>(kSlots); ++it, ++n) {
        const int slot = it->second.first, item = it->second.second;
        const tagMaChaiEquipSet* row = GameConfigData::getInstance()->m_MaChaiEquipSet.getDataById(item);
        if (m->isInOwnerEquipments(m_mercenaryId, slot, item)) {
            cocos2d::SpriteFrame* f =
                row != nullptr ? IconManager::getInstance()->getSpriteFrameByName(recordText(row->icon).c_str()) : nullptr;
            if (f == nullptr) f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kMissingEquipFrame);
            if (m_equipIcons[n] != nullptr && f != nullptr) m_equipIcons[n]->setSpriteFrame(f);
            setShown(m_equipIcons[n], true);
            setShown(m_plus[n], false);
            setShown(m_levelPlus[n], false);
            setShown(m_empty[n], false);
            setShown(m_slotFrames[n], true);
            continue;
        }
        setShown(m_equipIcons[n], false);
        setShown(m_slotFrames[n], false);
        setShown(m_empty[n], true);
        if (m->getChipCount(item) >= 1 || checkCanBeCompose(item, 1)) {
            // At level 12 an item of level 15 gets the level plus and no red dot; from level 15 on
            // it gets the normal plus and lights the dot. An item without a row has no level
            // limit.
            const bool tooLow = row != nullptr && level < row->level;
            setShown(m_levelPlus[n], tooLow);
            setShown(m_plus[n], !tooLow);
            if (!tooLow) setRedDot(true);
        } else {
            setShown(m_plus[n], false);
            setShown(m_levelPlus[n], false);
        }
    }
}

void MercenaryEntryListNode::setRedDot(bool on) { setShown(m_red, on); }

bool MercenaryEntryListNode::isRedDotVisible() const { return m_red != nullptr && m_red->isVisible(); }

void MercenaryEntryListNode::setSupportFlag(cocos2d::Node* marker) {
    if (m_supportHolder == nullptr) return;
    // The old mark goes first, so a null marker, or one that is not a sprite with a frame, simply
    // clears the flag.
    m_supportHolder->removeAllChildren();
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(marker);
    // A new sprite is made from the marker's frame because a node can have only one parent; the
    // caller's marker stays where it is and can serve several cards.
    if (sprite != nullptr && sprite->getSpriteFrame() != nullptr)
        m_supportHolder->addChild(cocos2d::Sprite::createWithSpriteFrame(sprite->getSpriteFrame()));
}

bool MercenaryEntryListNode::checkCanBeCompose(int itemId, int count) { return composable(itemId, count, 0); }

bool MercenaryEntryListNode::checkTouched(cocos2d::Touch* touch) const {
    if (touch == nullptr || !isVisible() || m_opt == nullptr || m_opt->getParent() == nullptr) return false;
    // The touch area is the same opt node that gave the card its size.
    return touchInBox(m_opt, touch);
}

}  // namespace fightNS
