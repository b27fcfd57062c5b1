#pragma once
#include <utility>
#include <vector>

#include "engine/Node.h"

class GUINode;

namespace fightNS {

// One tie's row: "[name]:", its bonuses (attribute name in yellow, "+n," in green) and the
// member names joined by the layout's separator; the background shows on even rows only. With
// `checkActive` the row greys out unless every member holds a support slot of its dan.
class FriendShipNode : public cocos2d::Node {
public:
    static FriendShipNode* create();
    ~FriendShipNode() override;
    bool init() override;

    void setData(int index, unsigned dan, unsigned tieId, std::vector<std::pair<unsigned, unsigned>>& effects,
                 bool checkActive);
    // The size of the row's background.
    const cocos2d::Size& getContentSize() const override;

    int index() const { return m_index; }
    unsigned dan() const { return m_dan; }
    GUINode* view() const { return m_view; }

private:
    GUINode* m_view = nullptr;  // a child of this node
    int m_index = 0;
    unsigned m_dan = 0;
};

}  // namespace fightNS
