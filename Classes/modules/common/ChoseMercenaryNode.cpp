/*
 * Shows one card whose values live in plain fields, apart from the widgets that display them.
 * init() loads the layout and looks its widgets up by name. Setters only store a value and mark
 * the card dirty when it differs, and visit() calls updateContent() on a dirty card just before
 * drawing, so several changes in one frame cost one redraw. The static layOutGrid() places
 * finished cards in a scroll view, and checkTouched() tests a touch against the card's frame.
 */
#include "modules/common/ChoseMercenaryNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "comm/GameAssert.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUINode.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/ScrollNode10.ccbi";
constexpr size_t kColumns = 4;

// Stores the value and tells whether it differed from the old one, which is what the setters add
// to the dirty flag.
template <class T>
bool change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

ChoseMercenaryNode* ChoseMercenaryNode::create() { return createInited<ChoseMercenaryNode>(); }

// The view is still a child here, because the Node destructor that lets the children go runs after
// this one.
ChoseMercenaryNode::~ChoseMercenaryNode() {
    if (m_view != nullptr) m_view->purge();
}

// Null before init() has built the view, or when the layout has no node of that name.
cocos2d::Node* ChoseMercenaryNode::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ChoseMercenaryNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kLayout, "GUINode");
    // A node that is missing or of another type gives null here, so later code tests each widget
    // before using it.
    m_icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    m_iconFrame = node("iconFrame");
    m_levelLabel = dynamic_cast<cocos2d::Label*>(node("lv_num"));
    m_nameLabel = dynamic_cast<cocos2d::Label*>(node("name"));
    m_frame = node("frame");
    m_shade = node("black");
    m_check = node("check");
    m_rest = node("rest");
    m_away = node("zhuizhai");
    // Drawing order is counted from the icon frame: with the frame at 3, the quality frame gets 4
    // and the icon, labels, shade, marks and stars get 5. Local order only counts among siblings,
    // so the quality frame joins the icon frame's own parent when there is one.
    const int z = m_iconFrame != nullptr ? m_iconFrame->getLocalZOrder() : 0;
    m_qualityFrame = cocos2d::Sprite::create();
    if (m_iconFrame != nullptr && m_iconFrame->getParent() != nullptr) {
        m_qualityFrame->setPosition(m_iconFrame->getPosition());
        m_iconFrame->getParent()->addChild(m_qualityFrame, z + 1);
    } else {
        m_view->addChild(m_qualityFrame, z + 1);
    }
    for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(m_icon), static_cast<cocos2d::Node*>(m_levelLabel),
                             static_cast<cocos2d::Node*>(m_nameLabel), m_shade, m_check, m_rest, m_away})
        if (n != nullptr) n->setLocalZOrder(z + 2);
    // The node colour multiplies the text colour, so white lets the quality colour set in
    // updateContent() appear unchanged.
    if (m_nameLabel != nullptr) m_nameLabel->setColor(cocos2d::Color3B::WHITE);
    for (int n = 1; n <= 10; ++n) {
        char name[48];
        std::snprintf(name, sizeof(name), "stars%d", n);
        // A star absent from the layout is skipped, so m_stars holds those found, in number order,
        // and its size is the most showStars() can light.
        if (cocos2d::Node* star = node(name)) {
            star->setLocalZOrder(z + 2);
            m_stars.push_back(star);
        }
    }
    addChild(m_view);
    // Drops the reference from new. It has to follow addChild(), whose reference then keeps the
    // view alive for as long as the card holds it.
    m_view->release();
    // The card is as large as its frame; without a frame the size stays zero. layOutGrid() and
    // getContentSize() rely on this value.
    if (m_frame != nullptr) m_size = m_frame->getContentSize();
    setContentSize(m_size);
    return true;
}

// Returns the size measured in init(); calling setContentSize() on the card later does not alter
// this result.
const cocos2d::Size& ChoseMercenaryNode::getContentSize() const { return m_size; }

void ChoseMercenaryNode::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform,
                                      uint32_t parentFlags) {
    // Has to come before Node::visit(), which draws the children, or the old values would show for
    // one more frame.
    if (m_dirty) updateContent();
    cocos2d::Node::visit(renderer, parentTransform, parentFlags);
}

// Copies the record into the fields and clears the selection. The hijacked and zhuizhai flags are
// left alone, so whoever rebinds a card sets those separately.
void ChoseMercenaryNode::bindMercenaryInfo(const _MercenaryInfo* info) {
    GAME_ASSERT(info);
    setMercenaryId(info->configId);
    setIcon(info->headIcon);
    setName(info->name);
    setLevel(info->level);
    setStar(info->star);
    setSelected(false);
    setQuality(info->quality);
    setQualityLv(info->trainLevel);
}

// The |= matters in all these setters: setting level 5 twice before a draw makes the second call
// report no change, and a plain assignment would then lose the pending redraw.
void ChoseMercenaryNode::setMercenaryId(int id) { m_dirty |= change(m_mercenaryId, id); }
void ChoseMercenaryNode::setIcon(const std::string& frameName) { m_dirty |= change(m_iconName, frameName); }
void ChoseMercenaryNode::setName(const std::string& name) { m_dirty |= change(m_henchmanName, name); }
void ChoseMercenaryNode::setLevel(int level) { m_dirty |= change(m_level, level); }
void ChoseMercenaryNode::setStar(int star) { m_dirty |= change(m_star, star); }
void ChoseMercenaryNode::setSelected(bool selected) { m_dirty |= change(m_selected, selected); }
void ChoseMercenaryNode::setQuality(int quality) { m_dirty |= change(m_quality, quality); }
void ChoseMercenaryNode::setQualityLv(int qualityLevel) { m_dirty |= change(m_qualityLevel, qualityLevel); }
void ChoseMercenaryNode::setHijacked(bool hijacked) { m_dirty |= change(m_hijacked, hijacked); }
void ChoseMercenaryNode::setZhuizhaiFlag(bool away) { m_dirty |= change(m_zhuizhai, away); }

void ChoseMercenaryNode::updateContent() {
    if (m_icon != nullptr) {
        // When no sprite frame has this name, the icon keeps the picture it had.
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(m_iconName.c_str()))
            m_icon->setSpriteFrame(f);
    }
    if (m_nameLabel != nullptr) {
        m_nameLabel->setTextColor(cocos2d::Color4B(MercenaryManager::getColorByQuality(m_quality), 255));
        // Level 3 writes the name followed by "+3"; 0 and the initial -1 write the name alone.
        if (m_qualityLevel >= 1) {
            char text[160];
            std::snprintf(text, sizeof(text), "%s+%u", m_henchmanName.c_str(), static_cast<unsigned>(m_qualityLevel));
            m_nameLabel->setString(text);
        } else {
            m_nameLabel->setString(m_henchmanName);
        }
    }
    // The id starts at -1, and the test keeps such a value from turning into a huge unsigned
    // number in the call below.
    if (m_mercenaryId > 0)
        IconManager::getInstance()->setItemFrame(static_cast<unsigned>(m_mercenaryId), m_qualityFrame, m_icon, -1);
    if (m_levelLabel != nullptr) m_levelLabel->setString(std::to_string(m_level));
    // Any one of the three states darkens the card, while each mark below follows its own flag.
    if (m_shade != nullptr) m_shade->setVisible(m_selected || m_hijacked || m_zhuizhai);
    if (m_check != nullptr) m_check->setVisible(m_selected);
    if (m_rest != nullptr) m_rest->setVisible(m_hijacked);
    if (m_away != nullptr) m_away->setVisible(m_zhuizhai);
    // showStars() only turns stars on, so all are hidden first; otherwise going from five stars to
    // three would leave the last two lit.
    hideAllStars();
    showStars(m_star);
    m_dirty = false;
}

void ChoseMercenaryNode::showStars(int count) {
    // Clamped at both ends: the initial -1 shows none, and 12 with ten stars found shows ten.
    const int n = std::min(std::max(count, 0), static_cast<int>(m_stars.size()));
    for (int i = 0; i < n; ++i) m_stars[static_cast<size_t>(i)]->setVisible(true);
}

void ChoseMercenaryNode::hideAllStars() {
    for (cocos2d::Node* s : m_stars) s->setVisible(false);
}

void ChoseMercenaryNode::layOutGrid(cocos2d::extension::ScrollView* grid, cocos2d::Node* holder,
                                    const std::vector<ChoseMercenaryNode*>& cards, size_t count) {
    if (grid == nullptr || holder == nullptr) return;
    // This card only serves for measuring, so the sizes are known even when `cards` is empty.
    ChoseMercenaryNode* templ = create();
    if (templ == nullptr) return;
    const cocos2d::Size view = grid->getViewSize();
    const float w = templ->getContentSize().width, h = templ->getContentSize().height;
    // Leaves 10 points at each side and shares the rest among the three gaps. A view 480 wide with
    // cards of 100 gives gaps of 20 and a step of 120, so the centres lie at 60, 180, 300 and 420.
    const float step = w + (view.width - 20 - kColumns * w) / 3;
    // Rows run downwards from the holder's origin, by card centre: with a height of 100 they lie
    // at -60, -170, -280.
    float y = -(h / 2 + 10);
    for (size_t i = 0; i < count && i < cards.size(); ++i) {
        // A new row starts at cards 4, 8 and so on; card 0 is excluded because y already stands at
        // the first row.
        if (i > 0 && i % kColumns == 0) y -= h + 10;
        cards[i]->setPosition(cocos2d::Vec2(w / 2 + 10 + static_cast<float>(i % kColumns) * step, y));
        cards[i]->setVisible(true);
    }
    for (size_t i = count; i < cards.size(); ++i) cards[i]->setVisible(false);
    // From the holder down to 10 points below the last row: two rows of height 100 end at y =
    // -170, which gives 230. With no cards the result is that of one row.
    const float total = std::fabs(y - h / 2 - 10);
    // The holder goes to the top edge of the content, since the cards hang below it; the content
    // is never made smaller than the view.
    if (total <= view.height) {
        holder->setPosition(cocos2d::Vec2(0, view.height));
        grid->setContentSize(view);
    } else {
        holder->setPosition(cocos2d::Vec2(0, total));
        grid->setContentSize(cocos2d::Size(view.width, total));
    }
    const cocos2d::Size content = grid->getContentSize();
    // Lines the top of the content up with the top of the view: a view 200 high with content of
    // 230 needs an offset of -30.
    grid->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
}

bool ChoseMercenaryNode::checkTouched(cocos2d::Touch* touch) const {
    // Cards beyond the count are hidden by layOutGrid() and so take no touches.
    if (touch == nullptr || !isVisible() || m_frame == nullptr || m_frame->getParent() == nullptr) return false;
    return touchInBox(m_frame, touch);
}

}  // namespace fightNS
