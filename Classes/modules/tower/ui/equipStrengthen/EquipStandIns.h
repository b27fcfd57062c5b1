#pragma once
#include "engine/Types.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Equipment workshop screens in their least form: an empty view when registered on a node, and
// the calls the workshop makes on them, doing nothing. Each is replaced by its feature under the
// same name.
class MaterialOriginUIMediator : public PlainLayerMediator {
public:
    void loadItemID(int) {}
    void setReturnBtnVisible(bool) {}
    void setUiNodePA(cocos2d::Vec2) {}
    bool isInRect(cocos2d::Vec2) const { return false; }
};
class MakeGemUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
