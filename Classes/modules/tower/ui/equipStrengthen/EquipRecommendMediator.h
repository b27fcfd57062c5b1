#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The equipment recommendation (town screen 62) in its least form: the operations the item cells call, recorded.
class EquipRecommendMediator : public RecordingLayerMediator {
public:
    void creatTIp(cocos2d::Vec2 point) { record("creatTIp", point); }
    void loadId(unsigned long long itemId, int pos, int inherit, int bagType) {
        record("loadId", itemId, pos, inherit, bagType);
        m_curItemId = itemId;
    }
    unsigned long long getcurItemId() const { return m_curItemId; }

private:
    unsigned long long m_curItemId = 0;
};

}  // namespace fightNS
