/*
 * Shows a record deque of the carnival store in a vertical table and keeps it current. The table
 * pulls its data from here: it asks for the number of cells, their size and a cell per index, and
 * each of the first and last of these reads the store afresh. Message 380 triggers a reload, which
 * makes the table ask again. The subclass supplies the getter that picks the deque; `Row` needs
 * create() and bindData(), and has to be a node.
 */
#pragma once
#include <deque>

#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "modules/active/ActivityHelper.h"

class TEvent;

namespace fightNS {

// A list of the carnival's record store in a table of `viewSize`, one `Row` per record (index
// 0 the oldest), reloaded whenever the store posts 380. Without a store the list is empty.
// Touching a row does nothing. Main thread.
template <class Row, class Data>
class CarnivalRecordList : public cocos2d::Node,
                           public cocos2d::extension::TableViewDelegate,
                           public cocos2d::extension::TableViewDataSource {
public:
    // Marks the row inside its cell, so that a recycled cell's row can be found again.
    static constexpr int kRowTag = 255;

    using Getter = const std::deque<Data>& (ZhuanzhuanManage::*)() const;

    // The table questions its data source while it is being created and reloaded, so m_records and
    // m_rowSize are set in the initialiser list, before the body. Those calls arrive during
    // construction, when a subclass's overrides are not yet in force: the versions in this class
    // answer.
    CarnivalRecordList(Getter records, cocos2d::Size viewSize, cocos2d::Size rowSize) : m_records(records), m_rowSize(rowSize) {
        init();
        auto* holder = cocos2d::Node::create();
        addChild(holder);
        m_table = cocos2d::extension::TableView::create(this, viewSize);
        m_table->setAnchorPoint(cocos2d::Vec2::ZERO);
        m_table->setDelegate(this);
        m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_table->setBounceable(true);
        m_table->setClippingToBounds(true);
        m_table->setPosition(cocos2d::Vec2::ZERO);
        holder->addChild(m_table);
        m_table->reloadData();
        // Comes last, as the handler uses m_table without a null test.
        TMessage::getInstance()->listenMsg(kChanged, m_changedHandle);
    }
    // The table is released with the children in Node's destructor, after this body. Its two
    // pointers back to this object are cleared first, so it cannot call a half-destroyed list, and
    // the message is dropped before that, so no reload starts in between.
    ~CarnivalRecordList() override {
        TMessage::getInstance()->removeMsg(kChanged, m_changedHandle);
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }

    void onCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*, cocos2d::Touch*) {}
    void tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override {
        cocos2d::extension::TableViewCell* cell = table->dequeueCell();
        // A recycled cell brings its row along, and a new pair is made when there is no cell or
        // its child is not a `Row`. bindData() therefore has to overwrite what the former record
        // left.
        Row* row = cell != nullptr ? dynamic_cast<Row*>(cell->getChildByTag(kRowTag)) : nullptr;
        if (row == nullptr) {
            cell = cocos2d::extension::TableViewCell::create();
            row = Row::create();
            row->setTag(kRowTag);
            cell->addChild(row);
        }
        const std::deque<Data>* list = records();
        // The index is checked against the deque as it is now, which may differ from the one the
        // table last counted.
        if (list != nullptr && idx >= 0 && static_cast<size_t>(idx) < list->size()) row->bindData((*list)[static_cast<size_t>(idx)]);
        return cell;
    }
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView*) override {
        const std::deque<Data>* list = records();
        return list != nullptr ? static_cast<ssize_t>(list->size()) : 0;
    }
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) override { return m_rowSize; }

    void onRecordsChanged(TEvent*) { m_table->reloadData(); }
    cocos2d::extension::TableView* table() const { return m_table; }

private:
    static constexpr int kChanged = 380;
    // Looked up on each call and not kept, so the list holds no pointer to a store that may be
    // replaced. The result is good for the current call.
    const std::deque<Data>* records() const {
        const ZhuanzhuanManage* store = ActivityHelper::getInstance()->_zhuanzhuanManage.get();
        return store != nullptr ? &(store->*m_records)() : nullptr;
    }

    Getter m_records;
    cocos2d::Size m_rowSize;
    cocos2d::extension::TableView* m_table = nullptr;  // a child of the holder, which this node owns
    TEventHandle<CarnivalRecordList> m_changedHandle{this, &CarnivalRecordList::onRecordsChanged};
};

}  // namespace fightNS
