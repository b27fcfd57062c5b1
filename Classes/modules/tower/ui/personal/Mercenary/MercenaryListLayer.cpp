/*
 * Lays the manager's three henchman lists out as one scrolling grid of cards. The fixed parts
 * (holder, caption divider, a marker for each support slot) are built once in init; reloadData
 * then takes pooled cards by one index that runs on through the lists, and sizes the scroll area
 * to the last row. Positions are in holder coordinates, with the first row at y 0 and later rows
 * at negative y. A level up changes a single card without a reload.
 */
#include "modules/tower/ui/personal/Mercenary/HenchmanGrid.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryListLayer.h"

#include <cmath>

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryListNode.h"

namespace fightNS {

namespace {

constexpr int kLevelUp = 1232;
constexpr int kCaptionText = 198;
constexpr float kDividerGap = 130.0f;
const char* const kMarkerFrames[MercenaryManager::kSupportSlots] = {"Help1.png", "Help2.png", "Help3.png", "Help4.png",
                                                                    "Help5.png"};

MercenaryManager* manager() { return MercenaryManager::getInstance(); }

// A frame missing from the cache gives an empty sprite, not null.
cocos2d::Sprite* frameSprite(const char* frame) {
    auto* s = cocos2d::Sprite::create();
    if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
        s->setSpriteFrame(f);
    return s;
}

}  // namespace

MercenaryListLayer::~MercenaryListLayer() {
    TMessage::getInstance()->removeMsg(kLevelUp, m_levelUp);
    if (m_view != nullptr) m_view->purge();
}

bool MercenaryListLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_holder = cocos2d::Node::create();
    m_scroll = openHenchmanGrid(this, m_view, m_holder);
    m_divider = cocos2d::Node::create();
    cocos2d::Label* caption = cocos2d::Label::createWithTTF(tableText(kCaptionText), "DroidSansFallback.ttf", 26);
    caption->setContentSize(cocos2d::Size(208, 32));
    caption->setPosition(cocos2d::Vec2(0, 0));
    caption->setTextColor(cocos2d::Color4B::BLACK);
    m_divider->addChild(caption);
    for (float x : {-275.0f, 275.0f}) {
        cocos2d::Sprite* line = frameSprite("GreyLine.png");
        line->setPosition(cocos2d::Vec2(x, 0));
        m_divider->addChild(line);
    }
    m_divider->setContentSize(caption->getContentSize());
    m_divider->setVisible(false);
    m_holder->addChild(m_divider);
    // -1 is what getOrderInFights returns for a henchman outside the line-up, and it maps to no
    // marker.
    m_markers[-1] = nullptr;
    cocos2d::Node* markerParent = m_scroll != nullptr ? m_scroll->getContainer() : m_holder;
    for (int i = 0; i < MercenaryManager::kSupportSlots; ++i) {
        cocos2d::Sprite* marker = frameSprite(kMarkerFrames[i]);
        marker->setVisible(false);
        markerParent->addChild(marker);
        m_markers[i] = marker;
    }
    TMessage::getInstance()->listenMsg(kLevelUp, m_levelUp);
    return true;
}

cocos2d::Node* MercenaryListLayer::supportMarker(int slot) const {
    auto it = m_markers.find(slot);
    return it == m_markers.end() ? nullptr : it->second;
}

// Grows the pool until the index exists; the index must be 0 or more. Null means a card could not
// be created, and reloadData then stops filling that list.
MercenaryEntryListNode* MercenaryListLayer::getCard(int index) {
    while (static_cast<int>(m_cards.size()) <= index) {
        MercenaryEntryListNode* card = MercenaryEntryListNode::create();
        if (card == nullptr) return nullptr;
        m_holder->addChild(card);
        m_cards.push_back(card);
    }
    return m_cards[static_cast<size_t>(index)];
}

// An empty slot holds 0, so an id of 0 would match the first empty slot.
int MercenaryListLayer::getOrderInFights(int henchmanId) {
    const MercenaryManager* m = manager();
    for (int i = 0; i < MercenaryManager::kSupportSlots; ++i)
        if (m->m_support[i] == henchmanId) return i;
    return -1;
}

// Swaps only the frame, so the sprite object keeps its place on the card.
void MercenaryListLayer::makeSpriteGray(cocos2d::Sprite* sprite) {
    if (sprite == nullptr) return;
    cocos2d::Sprite* grey = MakeSpiteGray(sprite);
    if (grey != nullptr && grey->getSpriteFrame() != nullptr) sprite->setSpriteFrame(grey->getSpriteFrame());
}

void MercenaryListLayer::reloadData() {
    for (auto& marker : m_markers)
        if (marker.second != nullptr) marker.second->setVisible(false);
    // Made only to measure a card; it is not added to the layer.
    MercenaryEntryListNode* templ = MercenaryEntryListNode::create();
    if (templ == nullptr) return;
    const float w = templ->getContentSize().width, h = templ->getContentSize().height;
    // Starting past the right limit makes the first card wrap at once, which takes y from h down
    // to 0.
    float x = kViewWidth, y = h;
    int index = 0;
    MercenaryEntryListNode* last = nullptr;
    auto place = [&](MercenaryEntryListNode* card) {
        const cocos2d::Size& c = card->getContentSize();
        // With cards 250 wide the step is 425 - 125 = 300 and the limit 850 - 375 = 475, so x runs
        // 0, 300, 600 and then wraps: three columns.
        if (static_cast<double>(x) >= 850.0 - 1.5 * static_cast<double>(c.width)) {
            x = 0;
            y -= c.height;
        } else {
            x += 425.0f - w / 2;
        }
        card->setPosition(cocos2d::Vec2(x, y));
        card->setVisible(true);
        last = card;
        ++index;
    };
    // Has to run before makeSpriteGray, which greys the icon set here. It also gives a pooled card
    // its coloured icon back when the card now shows an owned henchman.
    auto common = [&](MercenaryEntryListNode* card, const _MercenaryInfo* r) {
        card->setMercenaryID(r->configId);
        card->setNameAndQuality(r->name, static_cast<unsigned>(r->quality), static_cast<unsigned>(r->trainLevel));
        card->setHeadIcon(r->headIcon);
    };
    MercenaryManager* m = manager();
    for (const _MercenaryInfo* r : m->m_listB) {
        MercenaryEntryListNode* card = getCard(index);
        if (card == nullptr) break;
        common(card, r);
        card->setState(MercenaryEntryListNode::recruitable);
        card->setFightCap(r->fightingCapacity);
        // A pooled card may still carry a marker from the reload before.
        card->setSupportFlag(nullptr);
        makeSpriteGray(card->getHeadIcon());
        place(card);
    }
    for (const _MercenaryInfo* r : m->m_owned) {
        MercenaryEntryListNode* card = getCard(index);
        if (card == nullptr) break;
        common(card, r);
        card->setStars(static_cast<unsigned>(r->star < 0 ? 0 : r->star));
        card->setState(MercenaryEntryListNode::recruited);
        card->setSupportFlag(supportMarker(getOrderInFights(r->configId)));
        card->setLevel(static_cast<unsigned>(r->level < 0 ? 0 : r->level));
        // At 10 stars the dot is not set, however many chips there are.
        if (r->chips >= r->chipsToStar && r->star <= 9) card->setRedDot(true);
        place(card);
    }
    if (m->m_listC.empty()) {
        m_divider->setVisible(false);
    } else {
        // Leaves the gap both above and below the caption. With h 150 and the last row at -150,
        // the caption goes to -280 and y becomes -260; x is put past the limit again, so the next
        // card wraps to -410.
        y -= kDividerGap;
        m_divider->setPosition(cocos2d::Vec2(425.0f - w / 2, y));
        m_divider->setVisible(true);
        y += h - kDividerGap;
        x = kViewWidth;
    }
    for (const _MercenaryInfo* r : m->m_listC) {
        MercenaryEntryListNode* card = getCard(index);
        if (card == nullptr) break;
        common(card, r);
        card->setState(MercenaryEntryListNode::collecting);
        card->setExp(static_cast<unsigned>(r->chips), static_cast<unsigned>(r->chipsToRecruit));
        card->setFightCap(r->fightingCapacity);
        makeSpriteGray(card->getHeadIcon());
        card->setSupportFlag(nullptr);
        place(card);
    }
    // Cards of a longer list before stay pooled but out of sight.
    for (size_t i = static_cast<size_t>(index); i < m_cards.size(); ++i) m_cards[i]->setVisible(false);
    if (m_scroll == nullptr) return;
    const cocos2d::Size view = m_scroll->getViewSize();
    const float ch = last != nullptr ? last->getContentSize().height : 0.0f;
    // y is now the last row. With cards 150 high and y -450 the total is 450 + 75 + 75 = 600; in a
    // view 360 high the holder goes to 525, so the first row's top meets 600 and the last row's
    // bottom meets 0. A list that fits keeps the view's size and hangs 10 below its top.
    const float total = std::fabs(y) + h / 2 + ch / 2;
    if (last != nullptr && total > view.height) {
        m_scroll->setContentSize(cocos2d::Size(kViewWidth, total));
        m_holder->setPosition(cocos2d::Vec2(w / 2 + 5, std::fabs(y) + ch / 2));
    } else {
        m_scroll->setContentSize(view);
        m_holder->setPosition(cocos2d::Vec2(w / 2 + 5, view.height - h / 2 - 10));
    }
    showHenchmanGridTop(m_scroll);
}

bool MercenaryListLayer::checkTouchSV(cocos2d::Touch* touch) const { return touchInHenchmanGrid(m_scroll, touch); }

void MercenaryListLayer::onLevelUp(TEvent*) {
    MercenaryManager* m = manager();
    // Placed cards come first in the pool, so a hidden card that still has the current id is
    // reached only after them.
    for (MercenaryEntryListNode* card : m_cards) {
        const _MercenaryInfo* h = m->getMercenaryInfoInAll(card->getMercenaryID());
        if (h == nullptr || card->getMercenaryID() != m->currentId()) continue;
        card->setLevel(static_cast<unsigned>(h->level < 0 ? 0 : h->level));
        return;
    }
}

}  // namespace fightNS
