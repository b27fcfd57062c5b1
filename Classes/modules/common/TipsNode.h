#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "modules/common/TipsButton.h"

namespace cocos2d {
class Label;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

struct tagEquipAttrSet;

namespace fightNS {

struct JewelyBase;
class Slot;

// The information panel shown when the player touches an item: equipment, recipe, jewel, fate
// stone, plain item, pet item, fashion piece or henchman equipment.
//
// Use: construct over a node; call exactly one content operation (the panel shows one thing;
// build a new panel for every touch); place it with setUiNodePA or setPosBySp; optionally add
// the worn piece beside it and the comparison arrow. Lines are laid out from the bottom up
// (`curY` grows), the frame is sized to the content, and a panel opened right of the screen's
// middle opens to the left of the point. A content operation whose record is missing leaves the
// panel empty; it can still be placed and deleted.
//
// Ownership: with `withTipsLayer` the first panel is handed to the tips layer (town screen 74),
// which closes it on a touch outside it, forwards touches to its buttons and deletes it when it
// closes; deleting such a panel earlier is allowed (the layer forgets it). A panel not taken by
// the layer is deleted by whoever built it. The panel owns its view (`uiNode`, added to the
// parent), the comparison panel, its buttons and their actions, and removes them when deleted.
// Main thread only.
class TipsNode : public cocos2d::Node {
public:
    // A null parent only initialises the members (nothing is built or placed).
    TipsNode(cocos2d::Node* parent, bool withTipsLayer);
    ~TipsNode() override;

    // Content operations; a zero id or a missing record builds nothing.
    void creatTheEquipTipsById(int equipId, int strengthenLevel, int starLevel, bool showEquipped, bool withButtons,
                               TipNodeEnum kind);
    // Levels from the bag (kind 2), from the worn piece (kind 1), else 0.
    void creatTheEquipCommentById(int equipId, bool showEquipped, bool withButtons, TipNodeEnum kind);
    void creatMapTip(int recipeItemId, int strengthenLevel, int starLevel, bool showEquipped, bool withButtons,
                     TipNodeEnum kind);
    void creatTheJewelryCommentById(JewelyBase& jewel, bool showEquipped, bool withButtons, TipNodeEnum kind);
    void creatMingGeTipById(int id, int level, int exp, bool locked, TipNodeEnum kind, bool withButtons);
    void creatTheItemCommentById(int itemId, bool withButtons);
    void creatPetCommentById(int petItemId, bool unused);
    void createFashionItemCommentById(int fashionId);
    void createMercenaryEquipmentTipById(int id);

    // Places the panel at a world point: right of the point, or left of it when the point lies
    // right of the screen's middle; never above y 640.
    void setUiNodePA(cocos2d::Vec2 point);
    // Beside the lower right corner of a centre-anchored sprite; nothing for null.
    void setPosBySp(cocos2d::Sprite* sprite);
    // Offers the world point to the shown buttons (pressing with `fire` false, firing with
    // `fire` true), then tells whether it lies on the panel. False while the view is detached.
    bool isInRect(cocos2d::Vec2 point, bool fire);

    // Layout advance after a line: by its height and 10 (or `gap`); the panel widens to it.
    void updateTheCurY(cocos2d::Label* label);
    void updateTheCurY(cocos2d::Label* label, int gap);
    cocos2d::Color3B GetColorByType(int quality);

    // Two equipment panels side by side (the second only for a non-zero id2).
    void creatTowEquipTip(unsigned id1, unsigned id2, unsigned short star1, unsigned short strengthen1,
                          unsigned short strengthen2, unsigned short star2, cocos2d::Vec2 point);
    // The worn piece's panel to the left; once only.
    void creatTheSelfEquipTipById(int wornEquipId);
    void creatTheSelfJewerlyTipById(int jewelId);
    // Green arrow when the compared piece is weaker, red when stronger, none when equal.
    void showZdlUpOrDownIcon();

    // Binds and lays out a button set; a kind outside 0 to 8 or an empty set changes nothing.
    void createBtn(TipNodeEnum kind, bool withUseAll);
    // World rectangle of a button's picture.
    cocos2d::Rect getTipBtnPositonByType(TipBtnType type);
    // Capacity of a piece at the given levels, as the equipment panel computes it; 0 without
    // its record, or without its strengthen row at a non-zero strengthen level.
    static int getEquipZDLby(int equipId, int strengthenLevel, int starLevel);
    // Divisor of a percentage attribute type (10 and 21 to 25); 0 for the others.
    static int getNumByAttributeType(int type);

    int buttonOverhang = 0;
    TipsNode* comparePanel = nullptr;
    cocos2d::Node* uiNode = nullptr;
    int zdl = 0;
    bool isLocked = false;
    bool canDecompose = false;
    bool canUse = false;
    int strengthenLevel = 0;
    int starLevel = 0;
    int shownId = 0;
    int panelWidth = 0;
    int textRight = 0;
    int curY = 0;
    cocos2d::ui::Scale9Sprite* background = nullptr;
    cocos2d::ui::Scale9Sprite* nameBar = nullptr;
    cocos2d::ui::Scale9Sprite* cutOffRule = nullptr;
    cocos2d::ui::Scale9Sprite* cutOffRule2 = nullptr;
    cocos2d::LayerColor* contentLayer = nullptr;
    Slot* iconSlot = nullptr;
    cocos2d::Sprite* equippedStamp = nullptr;
    cocos2d::Sprite* upArrow = nullptr;
    cocos2d::Sprite* downArrow = nullptr;
    std::vector<TipsButton*> shownButtons;
    std::vector<cocos2d::Sprite*> greyStars;
    std::vector<cocos2d::Sprite*> yellowStars;
    std::map<TipBtnType, TipsButton*> buttons;
    // Set only while the tips layer holds this panel.
    bool heldByTipsLayer = false;

    // The label kinds of the panel, for callers' own lines.
    cocos2d::Label* addText(const std::string& text, cocos2d::Color3B colour, float x, float y);

private:
    void build(cocos2d::Node* parent, bool withTipsLayer);
    void buildEquipLines(const tagEquipAttrSet& row, std::vector<float>& attrs, bool& complete);
    void placeEquipName(const char* name, int quality);
    void finishPanel();
    // Levels, the capacity and attribute lines and the base header; false (the panel left as
    // far as built) when a missing strengthen row stopped them.
    bool beginEquipPanel(const tagEquipAttrSet& row, TipNodeEnum kind, int strengthen, int star);
    void placeStarRow(const tagEquipAttrSet& row, int margin);
    // The required level beside the icon (none for 0); the x right after it.
    float placeLevelLine(int level);
    void placeStamp(float x, float iconY);
    cocos2d::Size iconSize() const;
    void addCompare(TipsNode* other, bool toTheRight);
    cocos2d::Sprite* iconSprite() const;

    cocos2d::Label* m_capacityValue = nullptr;
    cocos2d::Label* m_levelValue = nullptr;
    cocos2d::extension::ScrollView* m_attrView = nullptr;
    std::vector<std::unique_ptr<TipBtnDelegate>> m_actions;
};

}  // namespace fightNS
