#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;
class TEvent;

namespace fightNS {

// One renown reward row: its threshold, up to four reward items, and the claim button, off while
// the renown is below the threshold and replaced by the claimed mark once claimed.
class PetFameAwardNode : public cocos2d::Node {
public:
    static constexpr int kSlots = 4;

    static PetFameAwardNode* create();
    bool init() override;
    ~PetFameAwardNode() override;

    // Shows the row `rowId` of the renown table (the row stays empty when the table lacks it),
    // striped or not; a row bound before is cleared first.
    void bindData(int rowId, bool striped);
    void setActualFame(int renown);
    void setAlreadyReceive();
    bool isAlreadyReceive() const { return m_claimed; }
    int getFameId() const { return m_rowId; }
    void onRecClick(TEvent* event);

    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    bool m_claimed = false;
    int m_rowId = 0;
    int m_renown = 0;
    TEventHandle<PetFameAwardNode> m_claim{this, &PetFameAwardNode::onRecClick};
};

}  // namespace fightNS
