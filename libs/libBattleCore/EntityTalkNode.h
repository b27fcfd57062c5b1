#pragma once
#include "engine/Node.h"

namespace fightNS {

// A fighter's speech bubble. This one keeps the talk id it was told to show.
class EntityTalkNode : public cocos2d::Node {
public:
    virtual void setContentText(int talkId) { m_talkId = talkId; }
    // The second bubble style; true when the text was shown.
    virtual bool setContentText2(int talkId) {
        m_talkId2 = talkId;
        return true;
    }
    virtual void reset() { m_talkId = m_talkId2 = 0; }

    int m_talkId = 0;
    int m_talkId2 = 0;
};

}  // namespace fightNS
