#pragma once
#include "engine/Types.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The equipment recipe screen (town screen 60) in its least form: the operations the item cells call, recorded.
class MakeEquipMapTipUIMediator : public RecordingLayerMediator {
public:
    void creatEquipTip(cocos2d::Vec2 point) { record("creatEquipTip", point); }
    void creatMapTip(cocos2d::Vec2 point) { record("creatMapTip", point); }
    void OpenMapTip() { record("OpenMapTip"); }
    void OpenMaterialTip() { record("OpenMaterialTip"); }
    void loadTheMapById(int id) { record("loadTheMapById", id); }
};

}  // namespace fightNS
