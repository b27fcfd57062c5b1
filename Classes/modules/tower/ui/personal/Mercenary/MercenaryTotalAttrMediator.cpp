/*
 * Lays out the text of a popup that adds up the support henchmen's life, attack and defence and
 * lists their skills and open passives. genContentLayer places labels from the top down, and
 * m_contentHeight is its cursor: it starts at 0 and grows more negative with each row.
 * getContentLayerHeigth hands out the size of that cursor, so it means something only after
 * genContentLayer has run. The captions and descriptions come from the config tables, the henchmen
 * from MercenaryManager.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryTotalAttrMediator.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrameCache.h"
#include "game/MercenaryManager.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

namespace {

constexpr unsigned kScreen = 90;
constexpr int kTitleText = 213, kHeadText = 304, kNoneText = 216, kLifeText = 166, kAttackText = 167,
              kDefenceText = 168, kSkillText = 169, kPassiveText = 170;
constexpr float kX = 20, kGap = 10;
const cocos2d::Color4B kInk(223, 191, 141, 255);

// The anchor is the label's top left corner, so y is the top edge of the row; the caller subtracts
// the label's height to find the next one.
cocos2d::Label* line(cocos2d::Node* parent, const std::string& text, float size, float x, float y) {
    cocos2d::Label* l = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", size);
    l->setTextColor(kInk);
    l->setAnchorPoint(cocos2d::Vec2(0, 1));
    l->setPosition(x, y);
    parent->addChild(l);
    return l;
}

// The format must take a string and then an int, in that order. A result longer than 255 bytes is
// cut to fit the buffer.
std::string formatted(const char* format, const std::string& text, int value) {
    char buf[256];
    std::snprintf(buf, sizeof(buf), format, text.c_str(), value);
    return buf;
}

// The owned henchmen of the support places, in place order; an id owned by no one is skipped.
std::vector<const _MercenaryInfo*> supportHenchmen() {
    std::vector<const _MercenaryInfo*> placed;
    const MercenaryManager* m = MercenaryManager::getInstance();
    // Id 0 is an empty place and is dropped without a lookup.
    for (int32_t id : m->m_support)
        if (const _MercenaryInfo* h = id != 0 ? m->getMercenaryInfo(id) : nullptr) placed.push_back(h);
    return placed;
}

}  // namespace

std::string MercenaryTotalAttrMediator::getTitle() { return tableText(kTitleText); }

float MercenaryTotalAttrMediator::getContentLayerHeigth() { return std::fabs(m_contentHeight); }

cocos2d::Layer* MercenaryTotalAttrMediator::genContentLayer() {
    m_closeAction = [] { TowerMediatorManager::getInstance()->releaseMediator(kScreen); };
    cocos2d::Layer* layer = cocos2d::Layer::create();
    cocos2d::Node* node = cocos2d::Node::create();
    // A reference to the member: each subtraction below also changes the height reported later. It
    // is reset first so that a second call does not add to the first.
    float& y = m_contentHeight;
    y = 0;
    y -= 20;
    cocos2d::Label* head = line(node, tableText(kHeadText), 24, kX, y);
    y -= head->getContentSize().height + kGap;
    // The view less 40 leaves 20 points free on both sides, to match kX.
    const float width = getScrollView() != nullptr ? getScrollView()->getViewSize().width - 40 : 0;
    // The frames must be in the cache before a sprite can be made from a frame name.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/EquipTips.plist");
    cocos2d::extension::Scale9Sprite* rule = cocos2d::extension::Scale9Sprite::createWithSpriteFrameName("CutOffRule1.png");
    // A rule that could not be made takes up no height.
    if (rule != nullptr) {
        rule->setPreferredSize(cocos2d::Size(width, rule->getContentSize().height));
        rule->setAnchorPoint(cocos2d::Vec2(0, 1));
        rule->setPosition(kX, y);
        node->addChild(rule);
        y -= rule->getContentSize().height + kGap;
    }
    const std::vector<const _MercenaryInfo*> placed = supportHenchmen();
    if (placed.empty()) {
        line(node, "\n" + tableText(kNoneText), 22, kX, y);
    } else {
        int life = 0, attack = 0, defence = 0;
        for (const _MercenaryInfo* h : placed) {
            life += h->attrs[0];
            attack += h->attrs[1];
            defence += h->attrs[2];
        }
        float x = kX;
        float first = 0;
        for (const auto& sum : {std::make_pair(kLifeText, life), std::make_pair(kAttackText, attack),
                                std::make_pair(kDefenceText, defence)}) {
            cocos2d::Label* l = line(node, formatted("%s: %d", tableText(sum.first), sum.second), 24, x, y);
            // The three sums share one row, so the cursor drops once, by the height of the first
            // label, while x moves on by each label's width plus 50.
            if (first == 0) first = l->getContentSize().height;
            x += l->getContentSize().width + 50;
        }
        y -= first + kGap;
        const GameConfigData& t = *GameConfigData::getInstance();
        cocos2d::Label* skills = line(node, "\n" + tableText(kSkillText) + ": ", 24, kX, y);
        y -= skills->getContentSize().height + kGap;
        // A missing skill or passive row leaves its entry out.
        auto entry = [&](const std::string& name, int level, const std::string& desc, float maxWidth) {
            // The two trailing spaces widen the label, which leaves a gap before the level placed
            // at its right edge.
            cocos2d::Label* n = line(node, name + "  ", 22, kX, y);
            line(node, "Lv." + std::to_string(level), 22, n->getContentSize().width + kX, y);
            y -= n->getContentSize().height + kGap;
            cocos2d::Label* d = line(node, desc, 22, kX, y);
            // The wrap width must be set before the height is read, or a description of several
            // lines would count as one. Skills pass 0 and get no wrap width; passives wrap at 700.
            if (maxWidth > 0) d->setMaxLineWidth(maxWidth);
            y -= d->getContentSize().height + kGap;
        };
        for (const _MercenaryInfo* h : placed)
            if (const tagMaChaiSkillSet* s = t.m_MaChaiSkillSet.getDataById(h->skillId))
                entry(recordText(s->name), s->level, recordText(s->desc), 0);
        bool anyPassive = false;
        // Looked through beforehand so that the heading is left out when every passive is locked.
        for (const _MercenaryInfo* h : placed) anyPassive |= !h->passiveLocked;
        if (anyPassive) {
            cocos2d::Label* passives = line(node, "\n" + tableText(kPassiveText) + ": ", 24, kX, y);
            y -= passives->getContentSize().height + kGap;
            for (const _MercenaryInfo* h : placed)
                if (!h->passiveLocked)
                    if (const tagMaChaiBuffSet* b = t.m_MaChaiBuffSet.getDataById(h->passiveId))
                        entry(recordText(b->name), b->level, recordText(b->desc), 700);
        }
    }
    // Lifts the rows, which all hang below 0, into the layer: with y at -340 the node stands at
    // 340, and the heading placed at -20 shows at 320.
    node->setPosition(0, std::fabs(y));
    layer->addChild(node);
    return layer;
}

}  // namespace fightNS
