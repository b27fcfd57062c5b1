#pragma once
#include <string>
#include <vector>

#include "engine/Node.h"

class GUINode;
namespace cocos2d {
class Label;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// One henchman card of the main screen's list: head, name with quality level, and then by
// state the chip bar with the fighting capacity (recruitable, collecting) or the level, stars,
// the six equipment slots and the support mark (recruited). Reads the henchman manager and the
// equipment rows; sends nothing. Its view is purged with it.
class MercenaryEntryListNode : public cocos2d::Node {
public:
    enum RecruitStateEnum { recruitable = 0, collecting = 1, recruited = 2 };
    static constexpr int kStars = 10;
    static constexpr int kSlots = 6;

    static MercenaryEntryListNode* create();
    static MercenaryEntryListNode* create(const std::string& file, const std::string& ownerClass);
    ~MercenaryEntryListNode() override;

    const cocos2d::Size& getContentSize() const override;
    virtual bool initWithCCBI(const std::string& file, const std::string& ownerClass);

    void setMercenaryID(int id) { m_mercenaryId = id; }
    int getMercenaryID() const { return m_mercenaryId; }
    RecruitStateEnum getState() const { return m_state; }

    void setState(RecruitStateEnum state);
    // The bare name at quality level 0, else "name +level".
    void setNameAndQuality(const std::string& name, unsigned int quality, unsigned int qualityLevel);
    // Left unchanged when the frame is not found.
    void setHeadIcon(const std::string& frameName);
    cocos2d::Sprite* getHeadIcon() const { return m_head; }
    void setStars(unsigned int stars);
    void setLevel(unsigned int level);
    void setFightCap(int fc);
    void setExp(unsigned int owned, unsigned int needed);
    void setShowExp(bool on);
    void setShowLevel(bool on);
    void setShowEquipSlots(bool on);
    void setShowFight(bool on);
    void setEquips();
    void setRedDot(bool on);
    bool isRedDotVisible() const;
    // A copy of the marker's frame goes under "supNode"; null or a non-sprite leaves it empty.
    void setSupportFlag(cocos2d::Node* marker);

    // Whether the henchman bag holds `count` of the item or its recipes can make them: each
    // material is checked against the whole bag, nothing reserved between materials. A cycle
    // in the recipes, or a chain deeper than the bound, counts as not composable.
    static bool checkCanBeCompose(int itemId, int count);
    bool checkTouched(cocos2d::Touch* touch) const;

    cocos2d::Node* node(const std::string& name) const;

private:
    GUINode* m_view = nullptr;
    cocos2d::Node* m_opt = nullptr;
    cocos2d::Sprite* m_head = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Node* m_levelPrefix = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Node* m_red = nullptr;
    cocos2d::Node* m_supportHolder = nullptr;
    cocos2d::Node* m_expBg = nullptr;
    cocos2d::Sprite* m_expBar = nullptr;
    cocos2d::Label* m_rec = nullptr;
    cocos2d::Label* m_exp = nullptr;
    cocos2d::Node* m_light = nullptr;
    cocos2d::Node* m_fight = nullptr;
    cocos2d::Label* m_fightLabel = nullptr;
    std::vector<cocos2d::Sprite*> m_stars;
    std::vector<cocos2d::Sprite*> m_slotFrames;
    std::vector<cocos2d::Sprite*> m_plus;
    std::vector<cocos2d::Sprite*> m_levelPlus;
    std::vector<cocos2d::Sprite*> m_empty;
    std::vector<cocos2d::Sprite*> m_equipIcons;
    RecruitStateEnum m_state = collecting;
    int m_mercenaryId = 0;
    cocos2d::Size m_size;
};

}  // namespace fightNS
