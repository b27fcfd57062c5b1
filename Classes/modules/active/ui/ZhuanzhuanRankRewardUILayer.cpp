/*
 * Shows what the ranges of places win as a scrolling list and opens an item's tips when its icon
 * is touched. init loads the layout, copies the configuration and attaches the touch listeners;
 * onEnter then builds the rows. Binding a row appends its prize icons to the shared zzRewardVec. A
 * touch is matched to a position in that list, and the icon's tag supplies the item id for the
 * tips. The list therefore has to be emptied before the rows are bound and rid of this pop-up's
 * icons when the pop-up is destroyed.
 */
#include "modules/active/ui/ZhuanzhuanRankRewardUILayer.h"

#include <algorithm>
#include <cmath>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/Utf8Text.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

// Plain pointers that keep no icon alive, so an icon must leave the list when its row dies.
// Position plus one is the touch index that touchedAt returns.
std::vector<cocos2d::Sprite*> zzRewardVec;

namespace {

constexpr const char* kLayout = "ui/login_system/Jiangli.ccbi";
constexpr const char* kRowLayout = "ui/login_system/JiangliNode.ccbi";
constexpr int kOneRankText = 616, kRankRangeText = 273;
constexpr int kTipsLayer = 74;
constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr size_t kTextBytes = 63;
// Size of the close button's touch area, used in place of the node's own size.
constexpr float kCloseWidth = 130, kCloseHeight = 35;
constexpr unsigned kTipRanges = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment;

// The text cut at `bytes` without splitting a character.
std::string cutText(const std::string& text, size_t bytes) {
    // Steps over whole characters and stops before the one that would pass the limit. With 63
    // bytes, 21 three-byte characters fit exactly; after 62 ASCII bytes a three-byte character
    // would end at 65, so the text stops at 62. A character left incomplete at the end of the
    // input is dropped too.
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + static_cast<size_t>(getUtf8CharLength(static_cast<unsigned char>(text[end])));
        if (next > bytes || next > text.size()) break;
        end = next;
    }
    return text.substr(0, end);
}

}  // namespace

// --- one bracket ---

ZhuanzhuanRankRewardNode::~ZhuanzhuanRankRewardNode() {
    // Null when init stopped before creating the view. Otherwise the release below gives back the
    // reference that came with new, which is separate from the one addChild took.
    if (m_view == nullptr) return;
    m_view->purge();
    m_view->release();
}

bool ZhuanzhuanRankRewardNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kRowLayout, "GUINode");
    addChild(m_view);
    m_label = node("label");
    return true;
}

cocos2d::Node* ZhuanzhuanRankRewardNode::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

void ZhuanzhuanRankRewardNode::bindData(const CarnivalRankRewardData& bracket) {
    const uint32_t a = bracket.startrank(), b = bracket.endrank();
    // A bracket from 1 to 1 takes the text with one number, a bracket from 4 to 10 the text with
    // both.
    const std::string text =
        a == b ? formatTableText(tableText(kOneRankText).c_str(), std::to_string(a))
               : formatTableText(tableText(kRankRangeText).c_str(), std::vector<std::string>{std::to_string(a), std::to_string(b)});
    if (auto* l = dynamic_cast<cocos2d::Label*>(m_label)) l->setString(cutText(text, kTextBytes));
    IconManager* icons = IconManager::getInstance();
    int k = 0;
    for (const ItemData& item : bracket.itemlist()) {
        ++k;
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(countText("Icon%d", k)));
        // Prizes past the row's places are left out.
        if (icon == nullptr) break;
        const int id = static_cast<int>(item.itemid());
        icon->setSpriteFrame(icons->getSpriteFrameById(id));
        icon->setVisible(true);
        // The tag carries the item id to onTouchEnd, which has nothing but the icon to go by.
        icon->setTag(id);
        zzRewardVec.push_back(icon);
        if (auto* frameNode = dynamic_cast<cocos2d::Sprite*>(node(countText("frame%d", k)))) {
            // The quality picture is a separate sprite laid over the frame. It starts from the
            // frame's own picture, or blank if there is none, and setItemFrame is given this child
            // rather than the layout's node.
            cocos2d::Sprite* quality = frameNode->getSpriteFrame() != nullptr
                                           ? cocos2d::Sprite::createWithSpriteFrame(frameNode->getSpriteFrame())
                                           : cocos2d::Sprite::create();
            quality->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            quality->setPosition(
                cocos2d::Vec2(frameNode->getContentSize().width / 2, frameNode->getContentSize().height / 2));
            frameNode->addChild(quality);
            frameNode->setVisible(true);
            icons->setItemFrame(id, quality, icon, -1);
        }
        if (auto* count = dynamic_cast<cocos2d::Label*>(node(countText("Num%d", k)))) {
            count->setString(countText("x%d", static_cast<int>(item.itemnum())));
            count->enableOutline(cocos2d::Color4B::BLACK, 1);
            count->setVisible(true);
        }
    }
}

// --- the pop-up ---

ZhuanzhuanRankRewardUILayer::~ZhuanzhuanRankRewardUILayer() {
    // The icons die with the rows; a later pop-up fills the list anew.
    zzRewardVec.erase(std::remove_if(zzRewardVec.begin(), zzRewardVec.end(),
                                     [this](cocos2d::Sprite* s) {
                                         // Compares against this pop-up's own icons, so entries
                                         // that another pop-up has put in the shared list since
                                         // then stay.
                                         return std::find(m_icons.begin(), m_icons.end(), s) != m_icons.end();
                                     }),
                      zzRewardVec.end());
    // The handles are members and die with this object, so they have to be detached first, while
    // the view can still supply its dispatcher.
    if (m_view && m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->removeEventListener(kTouchBegan, m_touchBeginHandle);
        m_view->getDispatcher()->removeEventListener(kTouchEnded, m_touchEndHandle);
    }
    // A tip still open stands on this pop-up's node: the tips layer lets it go with it, so
    // that the next pop-up's tips are taken again.
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    // Comparing the target with this pop-up's own node leaves tips opened from other screens
    // alone.
    if (auto* tips = dynamic_cast<TipNullLayerMediator*>(screens->getMediator(kTipsLayer, false));
        tips != nullptr && m_tipsParent != nullptr && tips->getTarget() == m_tipsParent)
        screens->releaseMediator(kTipsLayer);
    if (m_view) m_view->purge();
}

cocos2d::Node* ZhuanzhuanRankRewardUILayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ZhuanzhuanRankRewardUILayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "jiangliUI", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    // m_config is a value, so the rows are built from this copy even if the helper's data changes
    // later.
    m_config = ActivityHelper::getInstance()->getZhuanzhuanData_DTD();
    // Has to come after the view is created, since setListener quietly does nothing without one.
    setListener();
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    // The list still scrolls, and its prizes answer touches through the pop-up.
    if (m_scroll != nullptr) m_scroll->setSwallowsTouches(false);
    m_close = node("close");
    m_contentWidth = 470;
    m_viewHeight = 470;
    m_tips = nullptr;
    // Tips get a parent of their own, by which the destructor can tell them from those of other
    // screens.
    m_tipsParent = cocos2d::Node::create();
    m_view->addChild(m_tipsParent);
    m_rows.fill(nullptr);
    return true;
}

void ZhuanzhuanRankRewardUILayer::setListener() {
    if (!m_view || m_view->getDispatcher() == nullptr) return;
    m_view->getDispatcher()->addEventListener(kTouchBegan, m_touchBeginHandle);
    m_view->getDispatcher()->addEventListener(kTouchEnded, m_touchEndHandle);
}

void ZhuanzhuanRankRewardUILayer::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    initItemRewards();
}

void ZhuanzhuanRankRewardUILayer::initItemRewards() {
    // bindData only appends, so entering the scene again would otherwise list the icons of reused
    // rows twice.
    zzRewardVec.clear();
    // The rows number twenty; brackets past them are left out.
    const int n = std::min(m_config.rankrewardlist_size(), kRowSlots);
    // The content is never shorter than the view. Five brackets give 750, and the offset 470 - 750
    // = -280 shows the top of the list first; three need 450, so the height stays 470 and the
    // offset is 0.
    const int h = std::max(kRowHeight * n, m_viewHeight);
    if (m_scroll != nullptr) {
        m_scroll->setContentSize(cocos2d::Size(static_cast<float>(m_contentWidth), static_cast<float>(h)));
        m_scroll->setContentOffset(cocos2d::Vec2(0, static_cast<float>(m_viewHeight - h)), false);
    }
    // y is the middle of a row, counted from the bottom of the content: with five rows it runs
    // 675, 525, 375, 225, 75.
    int y = h - kRowHeight / 2;
    for (int i = 0; i < n; ++i, y -= kRowHeight) {
        ZhuanzhuanRankRewardNode*& row = m_rows[i];
        if (row == nullptr) {
            row = ZhuanzhuanRankRewardNode::create();
            if (row == nullptr) continue;
            if (m_scroll != nullptr) m_scroll->addChild(row);
            else addChild(row);
        }
        row->bindData(m_config.rankrewardlist(i));
        row->setPosition(cocos2d::Vec2(static_cast<float>(m_contentWidth / 2), static_cast<float>(y)));
        row->setVisible(true);
    }
    // Remembers which entries are this pop-up's, for the destructor to remove.
    m_icons = zzRewardVec;
}

int ZhuanzhuanRankRewardUILayer::touchedAt(const cocos2d::Vec2& at) const {
    // The close button is tested before the icons, so it wins where they overlap. Its area reaches
    // 65 to either side of the centre and 17.5 above and below.
    if (m_close != nullptr && m_close->getParent() != nullptr) {
        const cocos2d::Vec2 centre = worldPositionOf(m_close);
        if (std::abs(at.x - centre.x) <= kCloseWidth / 2 && std::abs(at.y - centre.y) <= kCloseHeight / 2) return kCloseIndex;
    }
    // Indices start at 1 so that 0 can mean nothing was hit.
    for (size_t i = 0; i < zzRewardVec.size(); ++i) {
        cocos2d::Sprite* icon = zzRewardVec[i];
        if (icon != nullptr && icon->isVisible() && worldBox(icon).containsPoint(at)) return static_cast<int>(i) + 1;
    }
    return 0;
}

void ZhuanzhuanRankRewardUILayer::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_touchAccepted = false;
    if (touch == nullptr) return;
    m_touchIndex = touchedAt(touch->getLocation());
    m_touchAccepted = m_touchIndex != 0;
    // touchedAt returns kCloseIndex only when m_close is set, so the pointer needs no test here.
    if (m_touchIndex == kCloseIndex) m_close->setScale(1.1f);
}

void ZhuanzhuanRankRewardUILayer::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Done before the early returns, so the button shrinks back even if the finger is lifted
    // elsewhere.
    if (m_close != nullptr) m_close->setScale(1.0f);
    if (!m_touchAccepted || touch == nullptr) return;
    m_touchAccepted = false;
    // Press and release must hit the same target, otherwise nothing happens.
    const int found = touchedAt(touch->getLocation());
    if (found != m_touchIndex) return;
    if (found == kCloseIndex) {
        close();
        return;
    }
    // An accepted touch has a nonzero index and found equals it, so the subtraction cannot go
    // below zero; touchedAt has just taken the index from this same list.
    cocos2d::Sprite* icon = zzRewardVec[static_cast<size_t>(found) - 1];
    showRewardTips(icon->getTag(), icon);
}

void ZhuanzhuanRankRewardUILayer::close() {
    // Stops an opening effect that may still be running, so that it does not work against the
    // closing one.
    stopAllActions();
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

void ZhuanzhuanRankRewardUILayer::showRewardTips(int itemId, cocos2d::Sprite* icon) {
    // Items whose tips fall outside the ranges handled here get no tips, and m_tips keeps its
    // former value.
    if (icon == nullptr || m_tipsParent == nullptr || itemTipsRangeOf(itemId) == 0 || (itemTipsRangeOf(itemId) & kTipRanges) == 0)
        return;
    m_tipsParent->setLocalZOrder(icon->getLocalZOrder() + 2);
    m_tips = showItemTipsBeside(itemId, icon, m_tipsParent, kTipRanges);
}

}  // namespace fightNS
