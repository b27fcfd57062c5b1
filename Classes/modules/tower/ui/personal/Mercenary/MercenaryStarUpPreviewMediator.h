#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/MercenaryEx/HenchmanStarUp.h"
#include "modules/tower/ui/MercenaryEx/MercenaryRef.h"

class GUILayer;
class TEvent;
struct MercenaryInfoEx;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

enum MCStarUpPrevPositionEnum { kStarUpPrevNow = 0, kStarUpPrevAfter = 1 };

// Hears 1231 (a pointer to the henchman's record, or null) while the preview lives.
class MercenaryStarUpPreviewModel : public CModle {
public:
    ~MercenaryStarUpPreviewModel() override;
    void inited() override;
    void onEnter(TEvent* event);

private:
    TEventHandle<MercenaryStarUpPreviewModel> m_fill{this, &MercenaryStarUpPreviewModel::onEnter};
};

// A touch begun and ended outside the frame closes the preview; one begun and ended on the chip
// area opens the chip sources. The star-up button raises the star as the star-up window does,
// and the preview closes once the star is taken.
class MercenaryStarUpPreviewControllor : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onChipClicked(TEvent* event = nullptr);
    void onTrainClicked(TEvent* event = nullptr);
    bool checkTouchOutFrame(cocos2d::Touch* touch) const;
    bool checkTouchChipRect(cocos2d::Touch* touch) const;
    static void onCloseHandler();

private:
    bool m_outside = false;
    bool m_onChips = false;
    HenchmanStarUp m_starUp{[] { onCloseHandler(); }};
    ViewEvents<MercenaryStarUpPreviewControllor> m_events;
};

// Town screen 92: a henchman of the newer generation at its star and one star higher (icon and
// quality frame, stars, life, attack and defence) and its chips against those the next star
// needs. Filled on 1231 with the record; a henchman at the maximum star closes it at once.
class MercenaryStarUpPreviewMediator : public LayoutMediator {
public:
    MercenaryStarUpPreviewMediator();
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;

    void initStarNodes();
    void setVisible(bool visible);
    void setIcon(std::string frameName, MCStarUpPrevPositionEnum at);
    void setQuality(int quality, MCStarUpPrevPositionEnum at);
    void setHp(float value, MCStarUpPrevPositionEnum at);
    void setAttack(float value, MCStarUpPrevPositionEnum at);
    void setDefense(float value, MCStarUpPrevPositionEnum at);
    void setStar(int n, MCStarUpPrevPositionEnum at);
    void setChipRatio(int owned, int needed);
    // Fills the preview; null shows nothing more.
    void fill(MercenaryInfoEx* r);

    cocos2d::Node* node(const std::string& name) const;
    MercenaryInfoEx* mercenary() const { return m_mercenary.get(); }
    const MercenaryRef& mercenaryRef() const { return m_mercenary; }

private:
    void setValue(const char* now, const char* after, float value, MCStarUpPrevPositionEnum at);

    MercenaryRef m_mercenary;
    std::vector<cocos2d::Node*> m_starsNow;
    std::vector<cocos2d::Node*> m_starsAfter;
};

}  // namespace fightNS
