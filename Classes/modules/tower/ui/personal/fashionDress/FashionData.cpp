/*
 * Builds the one-line text for a fashion effect by looking up its table row and letting the kind
 * of effect choose the wording.
 */
#include "modules/tower/ui/personal/fashionDress/FashionData.h"

#include "inc/GameConfigData.h"

namespace fightNS {

std::string getEffectStr(int effectId, int effectLevel, int value) {
    GameConfigData* tables = GameConfigData::getInstance();
    const tagFashionEffectSet* effect = tables->m_FashionEffectSet.getDataByIdAndLevel(effectId, effectLevel);
    if (effect == nullptr) return "";
    switch (fashionEffectShowOf(*effect)) {
        case FashionEffectShow::Attribute: {
            const tagTipAttribute* caption = tables->m_TipAttribute.getDataById(effect->attrType);
            // Without a caption row the number still shows: a value of 50 then gives " +50".
            return (caption ? recordText(caption->name) : std::string()) + " +" + std::to_string(value);
        }
        case FashionEffectShow::Text: return recordText(effect->text) + " " + std::to_string(value);
        default: return "";
    }
}

}  // namespace fightNS
