#pragma once
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/active/ZhuanzhuanManage.h"

class GUINode;

namespace fightNS {

// One row of the carnival's item list: the winner, the item's name in its quality colour and
// the count right after it. Main thread.
class LSDataNode : public cocos2d::Node {
public:
    static LSDataNode* create();
    ~LSDataNode() override;
    bool init() override;

    void bindData(const LocalServerData& record);
    cocos2d::Node* node(const std::string& name) const;

private:
    LSDataNode() = default;
    HeldRef<GUINode> m_view;
};

}  // namespace fightNS
