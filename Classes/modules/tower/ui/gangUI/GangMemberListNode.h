#pragma once
#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"

class GUILayer;
namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

struct GangMemberInfo;

// The green of the player's own name and of an online member (the engine's pure green).
inline const cocos2d::Color3B kGangGreen{0, 255, 0};

// What the "online" column says of a member: its text and whether it is shown green (online).
struct OnlineDesc {
    std::string text;
    bool green = false;
};
// The last-online state of a member who logged out at `logout` (0: online), seen at server time
// `now`: minutes, hours, days, months or "long ago". Under a minute, or a logout ahead of the
// clock, reads as zero minutes.
OnlineDesc onlineDescOf(uint32_t logout, uint64_t now);

// One row of the guild's member list. It keeps the member's id, not the record: the hub replaces
// its records on every current-guild answer, and a row must never read a dropped one.
class GangMemberListNode : public cocos2d::Node {
public:
    static GangMemberListNode* create();
    ~GangMemberListNode() override;
    bool init() override;
    // The size of the row's "frame".
    const cocos2d::Size& getContentSize() const override;

    void bindMemberInfo(const GangMemberInfo& member);
    // The bound member in the hub's current guild, looked up by id; null when unbound or gone.
    GangMemberInfo* getInfo() const;
    uint64_t getPlayerId() const { return m_playerId; }
    std::string getOnlineDesc() const;
    cocos2d::Color3B getOnlineDescColor() const;
    GUILayer* getView() const { return m_view; }

private:
    HeldRef<GUILayer> m_view;
    cocos2d::Sprite* m_voca = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Label* m_donate = nullptr;
    cocos2d::Label* m_post = nullptr;
    cocos2d::Label* m_online = nullptr;
    cocos2d::Label* m_vipNum = nullptr;
    cocos2d::Node* m_vip = nullptr;
    cocos2d::Node* m_frame = nullptr;
    cocos2d::Color3B m_nameColor;
    cocos2d::Vec2 m_namePosition;
    cocos2d::Color3B m_onlineColor;
    uint64_t m_playerId = 0;
    bool m_bound = false;
};

}  // namespace fightNS
