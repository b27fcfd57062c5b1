#pragma once
#include <string>

#include "inc/CMediator.h"
#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Login screen 1, the start screen: the version, the server the player will enter with its
// state, the touch area that opens the server list, the login button, and a progress bar in
// its place while an update runs. Main thread only.
class IndexUIMediator : public LayoutMediator {
public:
    static constexpr float kBarSeconds = 0.3f;

    IndexUIMediator();
    void inited() override;
    void initContorler() override;

    void initProgress(cocos2d::Sprite* picture);
    void setVersion(std::string text);
    // Shows the chosen server, or with none chosen the first new one (state 2), and makes it
    // the connection's target; nothing changes when no entry qualifies.
    void initServer();
    void setProgress(int percent);

    cocos2d::Node* getNode(const char* name) const;
    cocos2d::ProgressTimer* getProgressBar() const { return m_bar; }
    int getShownServerId() const { return m_serverId; }

private:
    void startBarMove(int percent);

    cocos2d::ProgressTimer* m_bar = nullptr;
    int m_serverId = -1;
};

}  // namespace fightNS
