/*
 * Shows one open room as a list row built from its own layout. bindData fills the labels and keeps
 * the room's id and seat counts, which the copy screen reads back to join the room or to tell that
 * it is full. clear blanks the labels but leaves those kept numbers alone.
 */
#include "modules/tower/ui/activitiesUI/RoomNode.h"

#include <string>

#include "TeamRoomRules.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {
}  // namespace

RoomNode* RoomNode::create() { return createInited<RoomNode>(); }

RoomNode::~RoomNode() = default;

bool RoomNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/TeamScrollviewNode1.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* RoomNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void RoomNode::bindData(const RoomData& room) {
    m_playerId = room.playerId;
    m_roomId = room.roomId;
    m_members = room.members;
    // A negative lock count is taken as 0, since the cast to unsigned would turn -1 into a huge
    // number. With one seat locked two are open, so two members read 2/2.
    m_capacity = static_cast<int>(roomCapacity(static_cast<uint32_t>(room.lockedSeats < 0 ? 0 : room.lockedSeats)));
    if (auto* job = dynamic_cast<cocos2d::Sprite*>(node("job1"))) {
        if (room.job != 0)
            if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getJobSf(room.job)) job->setSpriteFrame(frame);
        job->setVisible(room.job != 0);
    }
    setText(node("name1"), room.name);
    setText(node("lv1"), std::to_string(room.level));
    setText(node("num1"), std::to_string(m_members) + "/" + std::to_string(m_capacity));
}

void RoomNode::clear() {
    setShown(node("light"), false);
    setShown(node("job1"), false);
    for (const char* name : {"name1", "lv1", "num1"}) setText(node(name), "");
}

void RoomNode::selected() { setShown(node("light"), true); }

void RoomNode::unselected() { setShown(node("light"), false); }

}  // namespace fightNS
