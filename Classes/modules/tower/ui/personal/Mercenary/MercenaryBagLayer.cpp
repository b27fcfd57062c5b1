/*
 * Fills a scrolling grid with the contents of the henchman bag. reloadData reads four stores of
 * the manager in turn and hands each accepted entry to one placing step, which takes the next
 * pooled slot and the next cell. Blank slots then fill the rows the view can show, and pooled
 * slots beyond the last cell are hidden. Cells run downwards from y = -10, so the holder is raised
 * at the end to bring them into the scroll content.
 */
#include "modules/tower/ui/personal/Mercenary/HenchmanGrid.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryBagLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryBagSlot.h"

namespace fightNS {

namespace {


using Pair = std::pair<int32_t, int32_t>;

// A chip without an item row sorts after every chip that has one.
int chipQuality(int id) {
    const tagItemAttrSet* r = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(id);
    return r != nullptr ? r->quality : -1;
}

}  // namespace

MercenaryBagLayer::~MercenaryBagLayer() {
    if (m_view != nullptr) m_view->purge();
}

bool MercenaryBagLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_holder = cocos2d::Node::create();
    m_scroll = openHenchmanGrid(this, m_view, m_holder);
    m_margin = 5.0f;
    m_gap = 5.0f;
    return true;
}

MercenaryEntryBagSlot* MercenaryBagLayer::getSlot(int index) {
    // Grows the pool up to the index asked for: index 5 on a pool of 3 creates three slots. Slots
    // join the holder and the list together, so an index keeps naming the same slot across
    // reloads.
    while (static_cast<int>(m_slots.size()) <= index) {
        MercenaryEntryBagSlot* slot = MercenaryEntryBagSlot::create();
        if (slot == nullptr) return nullptr;
        m_holder->addChild(slot);
        m_slots.push_back(slot);
    }
    return m_slots[static_cast<size_t>(index)];
}

void MercenaryBagLayer::reloadData() {
    if (m_scroll == nullptr) return;
    // This slot serves for measuring and is not added to the grid.
    MercenaryEntryBagSlot* templ = MercenaryEntryBagSlot::create();
    if (templ == nullptr) return;
    const cocos2d::Size view = m_scroll->getViewSize();
    const float sw = templ->getContentSize().width, sh = templ->getContentSize().height;
    if (sw <= 0 || sh <= 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryBagLayer: a slot of no size, the bag stays empty");
        return;
    }
    // A slot wider than the view still takes a column of its own.
    const int columns = std::max(1, static_cast<int>((view.width - 2 * m_margin + m_gap) / (sw + m_gap)));
    // Whole rows that fit, used for the blank filling below: a view 360 high with slots of 85 and
    // a gap of 5 gives 360 / 90 = 4.
    const int rows = static_cast<int>(view.height / (sh + m_gap));
    float x = 0, y = -10;
    int column = 0, row = 0, index = 0;
    // The cursor is captured by reference, so the four stores run on without a break between them.
    // With three columns the third entry moves the cursor to x = 0 one row down. Id 0 stands for a
    // blank cell.
    auto place = [&](int id, int count) {
        MercenaryEntryBagSlot* slot = getSlot(index);
        if (slot == nullptr) return;
        slot->setVisible(true);
        if (id == 0) {
            slot->setEmpty();
        } else {
            slot->setItem(id);
            slot->setNum(count);
        }
        slot->setPosition(cocos2d::Vec2(x, y));
        ++index;
        if (++column >= columns) {
            ++row;
            column = 0;
            x = 0;
            y -= sh + m_gap;
        } else {
            x += sw + m_gap;
        }
    };
    const MercenaryManager* m = MercenaryManager::getInstance();
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    for (const auto& e : m->getTimeLimitItems()) {
        const TimeLimitItem& t = e.second;
        // The sign is tested before the cast, because a negative expiry cast to unsigned would be
        // huge and pass as still valid.
        if (e.first != 0 && t.count != 0 && t.expiry > 0 && static_cast<uint64_t>(t.expiry) > now) place(e.first, t.count);
    }
    for (const auto& e : m->getMixtures())
        if (e.second != 0) place(e.first, e.second);
    std::vector<Pair> chips(m->getChips().begin(), m->getChips().end());
    std::stable_sort(chips.begin(), chips.end(),
                     [](const Pair& a, const Pair& b) { return chipQuality(a.first) > chipQuality(b.first); });
    for (const Pair& c : chips) place(c.first, c.second);
    struct Piece {
        int id, count, quality, level;
    };
    std::vector<Piece> pieces;
    const GameConfigData& t = *GameConfigData::getInstance();
    // A piece without a table row is left out here, unlike a chip, which is still shown at the end
    // of its group.
    for (const auto& e : m->getBagEquips()) {
        if (const tagMaChaiEquipSet* r = t.m_MaChaiEquipSet.getDataById(e.first))
            pieces.push_back(Piece{e.first, e.second, r->quality, r->level});
    }
    // Quality decides before level: quality 4 at level 1 comes before quality 3 at level 9.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.quality != b.quality ? a.quality > b.quality : a.level > b.level;
    });
    for (const Piece& p : pieces)
        if (p.count != 0) place(p.id, p.count);
    while (row < rows) place(0, 0);
    // Slots left from a fuller load are cleared and kept for reuse; placing an entry in one shows
    // it again.
    for (size_t i = static_cast<size_t>(index); i < m_slots.size(); ++i) {
        m_slots[i]->setEmpty();
        m_slots[i]->setVisible(false);
    }
    // y now stands one row below the last full row. Five full rows of slots 100 high with a gap of
    // 5 leave y = -10 - 5 * 105 = -535, so the holder goes to 585 and the first row to 575.
    m_holder->setPosition(cocos2d::Vec2(m_margin + sw / 2 + 20, std::fabs(y) + sh / 2));
    const float used = std::fabs(y);
    // In that example the content becomes 535 + 100 = 635 high; a grid shorter than the view takes
    // the view's size instead.
    m_scroll->setContentSize(used < view.height ? view : cocos2d::Size(view.width, used + sh));
    showHenchmanGridTop(m_scroll);
}

bool MercenaryBagLayer::checkTouchSV(cocos2d::Touch* touch) const { return touchInHenchmanGrid(m_scroll, touch); }

}  // namespace fightNS
