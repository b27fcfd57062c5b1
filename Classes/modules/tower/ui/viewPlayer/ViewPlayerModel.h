#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

class ViewPlayerController;

// The player view's requests: the player detail (257, answered by 258), a friend request (276,
// 277) and a friend's removal (282, 283).
class ViewPlayerModel : public CModle {
public:
    ~ViewPlayerModel() override;
    void inited() override;

    void onPlayerInfoCall(uint64_t id);
    void onAddFriendCall(uint64_t id);
    void delFriendCall(uint64_t id);
    ViewPlayerController* getController() const;

    void onPlayerInfoBack(TEvent* event);
    void onAddFriendBack(TEvent* event);
    void onDelFriendBack(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<ViewPlayerModel> m_info{this, &ViewPlayerModel::onPlayerInfoBack};
    TEventHandle<ViewPlayerModel> m_added{this, &ViewPlayerModel::onAddFriendBack};
    TEventHandle<ViewPlayerModel> m_deleted{this, &ViewPlayerModel::onDelFriendBack};
};

}  // namespace fightNS
