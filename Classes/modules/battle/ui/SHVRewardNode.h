#pragma once
#include "engine/Node.h"

class GUINode;
class RewardData;
namespace cocos2d {
class Label;
}

namespace fightNS {

// Kind of a tower reward card.
enum SHVRewardEnum { SHV_REWARD_TEN_SECOND = 0, SHV_REWARD_ALWAYS_COMBO = 1, SHV_REWARD_UNHARMED = 2 };

// One card of the tower reward popup: the card layout with its title "Label1" and content
// "Label3", for one tower layer.
class SHVRewardNode : public cocos2d::Node {
public:
    SHVRewardNode();
    ~SHVRewardNode() override;

    void setSerial(int serial) { m_serial = serial; }
    // A star card: its title and the diamonds the layer gives for the star; other kinds
    // change nothing.
    void setTypeData(SHVRewardEnum kind);
    // The reward's items as one line: "name x" for items the item table knows, then each
    // count and a space; entries of id 0 add nothing.
    void bindData(const RewardData& reward);

    cocos2d::Label* getTitle() const { return m_title; }
    cocos2d::Label* getContent() const { return m_content; }

private:
    GUINode* m_view = nullptr;
    cocos2d::Label* m_title = nullptr;
    cocos2d::Label* m_content = nullptr;
    int m_serial = 0;
};

}  // namespace fightNS
