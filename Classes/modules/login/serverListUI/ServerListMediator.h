#pragma once
#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// Login screen 5, the server list: districts of ten servers on the left, the servers of the
// chosen district or the player's own servers on the right, the current (or a recommended)
// server on top. Shown on local message 5; a pick posts 6 and releases the screen.
class ServerListMediator : public LayoutMediator {
public:
    ServerListMediator();
    ~ServerListMediator() override;
    void inited() override;
    void initContorler() override;

    cocos2d::Node* getNode(const char* name) const;
    cocos2d::extension::ScrollView* districtScroll() const { return m_districts; }
    cocos2d::extension::ScrollView* serverScroll() const { return m_servers; }

private:
    cocos2d::extension::ScrollView* m_districts = nullptr;
    cocos2d::extension::ScrollView* m_servers = nullptr;
};

}  // namespace fightNS
