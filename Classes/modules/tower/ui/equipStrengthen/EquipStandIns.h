#pragma once
#include "engine/Types.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// The material origin popup in its least form: an empty view when registered on a node, and
// the calls the workshop makes on it, doing nothing. It is replaced by its feature under the
// same name.
class MaterialOriginUIMediator : public PlainLayerMediator {
public:
    void loadItemID(int) {}
    void setReturnBtnVisible(bool) {}
    void setUiNodePA(cocos2d::Vec2) {}
    bool isInRect(cocos2d::Vec2) const { return false; }
};

}  // namespace fightNS
