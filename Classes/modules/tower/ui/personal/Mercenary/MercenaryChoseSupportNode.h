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

struct _MercenaryInfo;

// One card of the support chooser: head with quality frame, name with quality level, level,
// stars, and the shade and check of a henchman already placed. Setters mark it dirty; it
// redraws before it is drawn, only when something changed.
class MercenaryChoseSupportNode : public cocos2d::Node {
public:
    static MercenaryChoseSupportNode* create();
    ~MercenaryChoseSupportNode() override;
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
    int getMercenaryID() const { return m_mercenaryId; }
    bool isSelected() const { return m_selected; }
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
    std::vector<cocos2d::Node*> m_stars;
    int m_mercenaryId = -1;
    int m_level = -1;
    int m_star = -1;
    int m_quality = -1;
    int m_qualityLevel = -1;
    bool m_selected = false;
    std::string m_iconName;
    std::string m_henchmanName;
    bool m_dirty = true;
    cocos2d::Size m_size;
};

}  // namespace fightNS
