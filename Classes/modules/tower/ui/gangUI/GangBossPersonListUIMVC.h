/*
 * Declares the three parts of the guild boss member list and how they reach one another. The
 * mediator keeps the widgets, the page number and the attacks used, the controller takes the
 * touches and clicks, and the model keeps the member entries. Controller and model both get at the
 * mediator through an unchecked cast of m_mediator, so they must be attached to this mediator type
 * and no other.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class GangBossPersonListUIModel;

// Town screen 213: the guild's members with their attacks on the current boss place and their
// encouragements, ten a page, the guild's attacks left and what the next guild level adds; a
// row's contact button opens a private chat with that member.
class GangBossPersonListUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 213;
    // Also sizes m_rows, so changing it changes the range that row() accepts.
    static constexpr int kRows = 10;
    static constexpr float kRowHeight = 115.0f;

    // The widgets of one row. Every pointer starts null, so an entry that was never filled can be
    // told from a filled one.
    struct uiItem {
        cocos2d::Sprite* head = nullptr;
        cocos2d::Node* node = nullptr;
        cocos2d::Label* name = nullptr;
        cocos2d::Label* vip = nullptr;
        cocos2d::Label* level = nullptr;
        cocos2d::Label* encouragements = nullptr;
        cocos2d::Label* attacks = nullptr;
        cocos2d::Label* office = nullptr;
    };

    GangBossPersonListUIMediator();
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    void upDataUI();
    bool isInTheBtn(cocos2d::Vec2 point) const;
    void setVisible(bool visible);

    int page() const { return m_page; }
    // Stores the page as given, with no clamping and no redraw, so the caller keeps it in range
    // and refreshes the view.
    void setPage(int page) { m_page = page; }
    int lastPage() const;
    void setAttacksUsed(int used) { m_used = used; }

    // The index is not checked: i must be 0 to 9. A negative i turns into a huge size_t and reads
    // outside the array.
    const uiItem& row(int i) const { return m_rows[static_cast<size_t>(i)]; }
    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::extension::ScrollView* getScrollView() const { return m_scroll; }
    GangBossPersonListUIModel* modle() const;

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_pageLabel = nullptr;
    cocos2d::Label* m_quota = nullptr;
    cocos2d::Label* m_nextLevel = nullptr;
    std::array<uiItem, kRows> m_rows{};
    int m_page = 0;
    int m_used = 0;
    uint32_t m_guildLevel = 0;  // of the guild when the view was built
};

class GangBossPersonListUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    // The body is empty, so a click event routed here changes nothing.
    void onCloseClick(TEvent* = nullptr) {}
    void onLianxi1CLick(TEvent* event);
    void onLeftClick(TEvent* = nullptr);
    void onRightClick(TEvent* = nullptr);
    void onFenpeiclick(TEvent* = nullptr);

private:
    GangBossPersonListUIMediator* screen() const { return static_cast<GangBossPersonListUIMediator*>(m_mediator); }
    bool m_closePressed = false;
    ViewEvents<GangBossPersonListUIController> m_events;
};

class GangBossPersonListUIModel : public CModle {
public:
    // One member's entry. The numbers start at 0, so a field left unset reads as zero and not as
    // garbage.
    struct personDaraItem {
        uint64_t playerId = 0;
        std::string name;
        int32_t level = 0, job = 0, office = 0, vip = 0, attackCount = 0, encourageCount = 0;
    };

    ~GangBossPersonListUIModel() override;
    void inited() override;

    void requestPersonList();
    void onAnswerList(TEvent* event);
    // Hands out the model's own vector. References into it end with the model, and changing the
    // list may invalidate them earlier.
    const std::vector<personDaraItem>& list() const { return m_list; }

private:
    GangBossPersonListUIMediator* screen() const { return static_cast<GangBossPersonListUIMediator*>(m_mediator); }
    std::vector<personDaraItem> m_list;
    // Bound to this very object, so it must not stay registered after the model is gone.
    TEventHandle<GangBossPersonListUIModel> m_answer{this, &GangBossPersonListUIModel::onAnswerList};
    bool m_listening = false;
};

}  // namespace fightNS
