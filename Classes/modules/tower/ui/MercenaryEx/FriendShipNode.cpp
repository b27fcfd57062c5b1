/*
 * Builds one row of text from configuration tables inside a loaded layout. setData writes the
 * title, then lays the bonuses out behind it and the member names on a second line, each word a
 * new label that starts where the previous one ended. The layout's own labels give the starting
 * points, the separator text and the parents for these words. Whether all members are in the
 * support list is settled first, because it decides the colours of both lines.
 */
#include "modules/tower/ui/MercenaryEx/FriendShipNode.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "comm/GameDebugger.h"
#include "engine/Label.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUINode1.ccbi";
constexpr const char* kFont = "DroidSansFallback.ttf";
constexpr float kFontSize = 20.0f;
const cocos2d::Color3B kYellow(255, 255, 0), kGreen(0, 255, 0), kGrey(128, 128, 128);

const GameConfigData& store() { return *GameConfigData::getInstance(); }

// A label of the row's font starting at `x` on the line of `y`; returns where it ends.
float addWord(cocos2d::Node* parent, const std::string& text, const cocos2d::Color3B& colour, float x, float y) {
    cocos2d::Label* word = cocos2d::Label::createWithTTF(text, kFont, kFontSize);
    // Without a label or a parent the position comes back unchanged, so the next word simply takes
    // this one's place.
    if (word == nullptr || parent == nullptr) return x;
    // The anchor at the lower left makes x the word's left edge, so adding the width gives the
    // right edge: a word 30 wide placed at 90 returns 120.
    word->setAnchorPoint(cocos2d::Vec2(0, 0));
    word->setPosition(cocos2d::Vec2(x, y));
    word->setColor(colour);
    parent->addChild(word);
    return x + word->getContentSize().width;
}

cocos2d::Label* labelOf(GUINode* view, const char* name) {
    return dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name));
}

}  // namespace

FriendShipNode* FriendShipNode::create() { return createInited<FriendShipNode>(); }

FriendShipNode::~FriendShipNode() {
    // The child is still alive here; the base destructor, which lets go of the children, runs
    // after this body.
    if (m_view != nullptr) m_view->purge();
}

bool FriendShipNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kLayout, "GUINode");
    addChild(m_view);
    // Creating the view gave one reference and addChild a second; dropping the first leaves the
    // view to live exactly as long as it stays a child.
    m_view->release();  // this node holds it
    return true;
}

const cocos2d::Size& FriendShipNode::getContentSize() const {
    // Before init there is no view, and a layout may lack "bg"; in both cases the node's own size
    // is used.
    cocos2d::Node* bg = m_view != nullptr ? m_view->getRegisterNodeByName("bg") : nullptr;
    return bg != nullptr ? bg->getContentSize() : cocos2d::Node::getContentSize();
}

void FriendShipNode::setData(int index, unsigned dan, unsigned tieId, std::vector<std::pair<unsigned, unsigned>>& effects,
                             bool checkActive) {
    m_index = index;
    m_dan = dan;
    const tagMachaiQingyiExSet* qySet = store().m_MachaiQingyiExSet.getDataById(static_cast<int>(tieId));
    if (qySet == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MachaiQingyiExSet: no tie %u", tieId);
        return;
    }
    cocos2d::Label* title = labelOf(m_view, "label1");
    cocos2d::Label* start = labelOf(m_view, "label6");
    cocos2d::Label* separator = labelOf(m_view, "label7");
    cocos2d::Node* tail = m_view->getRegisterNodeByName("label9");
    cocos2d::Node* bg = m_view->getRegisterNodeByName("bg");
    // These two give the positions and parents for everything below, so the row cannot be built
    // without them. The separator, tail and background are optional and tested where they are
    // used.
    if (title == nullptr || start == nullptr) return;
    title->setString("[" + fieldText(qySet->name, sizeof(qySet->name)) + "]:");

    // Keeps a count from the table within 0 to 5 before it is used to index the members: 7 becomes
    // 5, and a negative count becomes 0.
    const int members = std::clamp(qySet->memberCount, 0, 5);
    // Stays true for a tie without members and when no check is asked for. The loop below stops at
    // the first member not found in the support list.
    bool active = true;
    if (checkActive) {
        const auto& slots = MercenaryManagerEx::getInstance()->getSupportList(static_cast<int>(dan));
        for (int i = 0; i < members && active; ++i)
            active = std::any_of(slots.begin(), slots.end(), [&](const MercenaryInfoEx* r) {
                // Slots can be null, so the pointer is tested before the id is read.
                return r != nullptr && r->id == qySet->members[i];
            });
    }
    const bool grey = checkActive && !active;

    // Read after setString, since the width depends on the text just written: a title at 10 that
    // is 80 wide puts the first bonus at 90.
    float x = title->getPositionX() + title->getContentSize().width;
    const float bonusY = title->getPositionY();
    for (const auto& [attr, bonus] : effects) {
        const tagTipAttribute* attrSet = store().m_TipAttribute.getDataById(static_cast<int>(attr));
        if (attrSet == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "TipAttribute: no attribute %u", attr);
            // An unknown attribute is logged and takes no room; the next bonus closes up to the
            // last one written.
            continue;
        }
        x = addWord(title->getParent(), fieldText(attrSet->name, sizeof(attrSet->name)), grey ? kGrey : kYellow, x, bonusY);
        x = addWord(title->getParent(), "+" + std::to_string(bonus) + ",", grey ? kGrey : kGreen, x, bonusY);
    }

    // The layout's label only marks where the names start; the words added below are what is seen.
    start->setVisible(false);
    // The separator's text is copied, then its label hidden, because the text is repeated as a new
    // label between names.
    const std::string between = separator != nullptr ? separator->getString() : std::string();
    if (separator != nullptr) separator->setVisible(false);
    float mx = start->getPositionX();
    const float memberY = start->getPositionY();
    for (int i = 0; i < members; ++i) {
        const tagMachaiExSet* machaiSet = store().m_MachaiExSet.getDataById(qySet->members[i]);
        if (machaiSet == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "MachaiExSet: no henchman %d", qySet->members[i]);
            continue;
        }
        cocos2d::Color3B colour = kYellow;
        // With the check on, a complete tie shows each name in the colour of its quality and an
        // incomplete one shows them all in grey; without the check they stay yellow.
        if (checkActive) colour = active ? MercenaryManagerEx::getColorByQuality(machaiSet->quality) : kGrey;
        mx = addWord(start->getParent(), fieldText(machaiSet->name, sizeof(machaiSet->name)), colour, mx, memberY);
        // The separator follows every name but the one in the last position, in the colour of the
        // name before it: three members get two.
        if (i + 1 < members) mx = addWord(start->getParent(), between, colour, mx, memberY);
    }
    // The tail label moves to the end of the names, wherever their total width puts it.
    if (tail != nullptr) tail->setPositionX(mx);
    if (bg != nullptr) bg->setVisible(index % 2 == 0);
}

}  // namespace fightNS
