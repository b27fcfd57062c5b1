/*
 * Declares a rank list screen in three parts: a plain copy of one server record, a row node that
 * shows such a copy, and the layer that keeps the copies together with a fixed array of row nodes.
 * Events reach the layer through its three handle members, each tied to one of its methods. The
 * scroll view, the pinned node and the rows are plain pointers, while the view itself is held by a
 * counted reference.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"

class CarnivalDiamondRankData;
class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d::extension {
class ScrollView;
}

namespace fightNS {

// One ranked player of the carnival's diamond rank.
struct ZhuanzhuanRankData {
    uint64_t playerid = 0;
    uint32_t rank = 0;
    uint32_t job = 0;
    std::string name;
    std::string serverid;
    uint32_t level = 0;
    uint32_t hitcount = 0;
    uint32_t diamondnum = 0;

    // Takes the message type by reference, so a forward declaration is enough here and users of
    // the struct do not need the message's own header.
    static ZhuanzhuanRankData from(const CarnivalDiamondRankData& record);
};

// One row of the rank list.
class ZhuanzhuanRankNode : public cocos2d::Node {
public:
    CREATE_FUNC(ZhuanzhuanRankNode);
    ~ZhuanzhuanRankNode() override;
    bool init() override;

    void bindData(const ZhuanzhuanRankData& data);
    void setMyselfColor();
    uint64_t playerId() const { return m_playerId; }
    cocos2d::Node* node(const std::string& name) const;

private:
    // Holds five names, the same count as m_layoutColours; a name added here needs the other array
    // to grow with it.
    static constexpr std::array<const char*, 5> kColoured{"Guildname1", "Qufu", "guild_fighting1", "guild_grade1",
                                                          "rank_label"};
    ZhuanzhuanRankNode() = default;
    GUINode* m_view = nullptr;  // retained
    std::array<cocos2d::Color3B, 5> m_layoutColours{};
    uint64_t m_playerId = 0;
};

// The carnival's diamond rank: up to thirty ranked players asked of the game server on
// entering; the player's own row is green and repeated in a pinned row. Main thread.
class ZhuanzhuanRankUILayer : public cocos2d::Node {
public:
    // The slot count is one more than kLastShownRank; 31 rows of 48 would stack to a height of
    // 1488.
    static constexpr int kRowSlots = 31, kRowHeight = 48;
    static constexpr uint32_t kLastShownRank = 30;

    CREATE_FUNC(ZhuanzhuanRankUILayer);
    ~ZhuanzhuanRankUILayer() override;
    bool init() override;
    void onEnter() override;

    void onRankAnswer(TEvent* event);
    void onReturnClick(TEvent* event);
    void onCertainClick(TEvent* event);

    cocos2d::Node* node(const std::string& name) const;
    const std::vector<ZhuanzhuanRankData>& ranks() const { return m_ranks; }
    // Valid slots run from 0 to 30. Null comes back for an index outside that range and also for a
    // slot that has not been filled yet.
    ZhuanzhuanRankNode* row(int i) const { return i >= 0 && i < kRowSlots ? m_rows[i] : nullptr; }

private:
    ZhuanzhuanRankUILayer() = default;
    void layoutRows();

    HeldRef<GUILayer> m_view;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_myNode = nullptr;
    int32_t m_contentWidth = 860, m_viewHeight = 310;
    std::vector<ZhuanzhuanRankData> m_ranks;
    std::array<ZhuanzhuanRankNode*, kRowSlots> m_rows{};  // children of the scroll view's content
    // The handles carry this object's address, so no registration made with them may outlive the
    // layer.
    TEventHandle<ZhuanzhuanRankUILayer> m_rankHandle{this, &ZhuanzhuanRankUILayer::onRankAnswer};
    TEventHandle<ZhuanzhuanRankUILayer> m_returnHandle{this, &ZhuanzhuanRankUILayer::onReturnClick};
    TEventHandle<ZhuanzhuanRankUILayer> m_certainHandle{this, &ZhuanzhuanRankUILayer::onCertainClick};
};

}  // namespace fightNS
