#pragma once
#include "engine/Node.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace cocos2d {
class Label;
}  // namespace cocos2d

namespace fightNS {

// A full gang screen listing `Row`s in a table over its "sv", with a close button and the
// player's purse: the rows are as high as a prototype row plus a gap, and the table lets go of
// the screen when the screen goes. The screen fills the table and the rows itself.
template <class Row>
class GangTableScreen : public LayoutMediator,
                        public cocos2d::extension::TableViewDataSource,
                        public cocos2d::extension::TableViewDelegate {
public:
    static constexpr int kRowTag = 1;

    ~GangTableScreen() override {
        if (m_table != nullptr) {
            m_table->setDataSource(nullptr);
            m_table->setDelegate(nullptr);
        }
    }
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override { return shownWithAncestors(m_view); }
    cocos2d::Size cellSizeForTable(cocos2d::extension::TableView* table) override {
        const float height = m_prototype != nullptr ? m_prototype->getContentSize().height : 0;
        return cocos2d::Size(table->getViewSize().width, height + kRowGap);
    }

    // Visibility and touches together, no effect.
    void setVisible(bool visible) { setScreenShown(m_view, visible); }
    void setGold(int gold) { setCommaLabel(m_gold, gold); }
    void setDiamond(int diamonds) { setCommaLabel(m_diamonds, diamonds); }
    void refreshPurse() { setPurseLabels(m_gold, m_diamonds); }

    cocos2d::Node* getCloseButton() const { return m_close; }
    cocos2d::extension::TableView* getTable() const { return m_table; }

protected:
    GangTableScreen() : LayoutMediator(Leave::Purge) { m_prototype.hold(Row::create()); }
    // The close button and the purse of the loaded layout.
    void findCloseAndPurse() {
        m_close = node("close");
        m_gold = labelNamed(m_view, "goldNum");
        m_diamonds = labelNamed(m_view, "diamondNum");
    }

    HeldRef<Row> m_prototype;
    cocos2d::extension::TableView* m_table = nullptr;  // in the view
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_gold = nullptr;
    cocos2d::Label* m_diamonds = nullptr;

private:
    static constexpr int kRowGap = 7;
};

}  // namespace fightNS
