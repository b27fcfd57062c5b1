#pragma once
#include <cstdint>

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/active/ZhuanzhuanManage.h"

class GUINode;

namespace fightNS {

// One row of the carnival's jackpot list: the winner, their server, the diamonds won and how
// long ago, against the server clock. Main thread.
class CSDataNode : public cocos2d::Node {
public:
    static CSDataNode* create();
    ~CSDataNode() override;
    bool init() override;

    void bindData(const CrossServerData& record);
    cocos2d::Node* node(const std::string& name) const;

private:
    CSDataNode() = default;
    HeldRef<GUINode> m_view;
};

// The age label's text: minutes, hours, days, months or a year and more ago; a record younger
// than a minute, or stamped after `now`, reads as 0 minutes.
std::string carnivalRecordAge(uint32_t now, uint32_t stamp);

}  // namespace fightNS
