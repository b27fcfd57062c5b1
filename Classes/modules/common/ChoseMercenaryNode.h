#pragma once
#include <string>
#include <vector>

#include "engine/Node.h"

class GUINode;
namespace cocos2d {
class Label;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

struct _MercenaryInfo;

// One henchman card of the pickers of the older henchmen (the support chooser, the debt
// collection's picker): head with quality frame, name with quality level, level, stars, and the
// shade with the check, rest or collection mark of a henchman that cannot be picked. Setters
// mark it dirty; it redraws before it is drawn, only when something changed.
class ChoseMercenaryNode : public cocos2d::Node {
public:
    static ChoseMercenaryNode* create();
    // Lays `count` cards out in rows of four from the top of `grid`, whose content then shows its
    // first row: the cards' holder `holder` sits in the grid's container.
    static void layOutGrid(cocos2d::extension::ScrollView* grid, cocos2d::Node* holder,
                           const std::vector<ChoseMercenaryNode*>& cards, size_t count);
    ~ChoseMercenaryNode() override;
    bool init() override;
    const cocos2d::Size& getContentSize() const override;
    // The henchman's name, not the node's.
    void setName(const std::string& name);
    void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;

    void bindMercenaryInfo(const _MercenaryInfo* info);
    void setMercenaryId(int id);
    void setIcon(const std::string& frameName);
    void setLevel(int level);
    void setStar(int star);
    void setSelected(bool selected);
    void setQuality(int quality);
    void setQualityLv(int qualityLevel);
    void setHijacked(bool hijacked);
    void setZhuizhaiFlag(bool away);
    int getMercenaryID() const { return m_mercenaryId; }
    bool isSelected() const { return m_selected; }
    bool isHijacked() const { return m_hijacked; }
    bool isZhuizhai() const { return m_zhuizhai; }
    void updateContent();
    void showStars(int count);
    void hideAllStars();
    bool checkTouched(cocos2d::Touch* touch) const;

    cocos2d::Node* node(const std::string& name) const;
    cocos2d::Label* nameLabel() const { return m_nameLabel; }
    bool isDirty() const { return m_dirty; }

private:
    GUINode* m_view = nullptr;
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Node* m_iconFrame = nullptr;
    cocos2d::Sprite* m_qualityFrame = nullptr;
    cocos2d::Label* m_levelLabel = nullptr;
    cocos2d::Label* m_nameLabel = nullptr;
    cocos2d::Node* m_frame = nullptr;
    cocos2d::Node* m_shade = nullptr;
    cocos2d::Node* m_check = nullptr;
    cocos2d::Node* m_rest = nullptr;
    cocos2d::Node* m_away = nullptr;
    std::vector<cocos2d::Node*> m_stars;
    int m_mercenaryId = -1;
    int m_level = -1;
    int m_star = -1;
    int m_quality = -1;
    int m_qualityLevel = -1;
    bool m_selected = false;
    bool m_hijacked = false;
    bool m_zhuizhai = false;
    std::string m_iconName;
    std::string m_henchmanName;
    bool m_dirty = true;
    cocos2d::Size m_size;
};

}  // namespace fightNS
