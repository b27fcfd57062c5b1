/*
 * Shows a scrolling grid of prizes and opens tips for the one that is touched. Entering the scene
 * copies the configured items into a map ordered by grade, and sortData() walks that map backwards
 * to place one cell per item. Touches come in two halves: the press stores a target in m_touched,
 * and the release acts only if the press was accepted and still matches. The content height has to
 * be known before cells are placed, because their positions are measured down from it.
 */
#include "modules/active/ui/ZhuanzhuanRewardPreviewLayer.h"


#include "CarnivalConfigAnswer.pb.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"
#include "modules/tower/ui/randomAward/PreviewNode.h"
#include "modules/tower/ui/randomAward/PrizeTips.h"
#include "modules/tower/ui/randomAward/RewardNode.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/SignIn/Preview.ccbi";
constexpr float kRow = 110, kColumn = 115, kLeft = 60, kTop = 50;
// Henchmen are prizes here but open no card tip, unlike the treasure hunt's.
constexpr unsigned kTipRanges = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment | kTipsPetItems | kTipsFashion;

}  // namespace

ZhuanzhuanRewardPreviewLayer::~ZhuanzhuanRewardPreviewLayer() {
    if (!m_view) return;
    // The handles point at this object, so they leave the dispatcher before the view is purged.
    if (TEventDispathcher* d = m_view->getDispatcher()) {
        d->removeEventListener(kGUITouchBegan, m_downHandle);
        d->removeEventListener(kGUITouchEnded, m_upHandle);
    }
    m_view->purge();
}

cocos2d::Node* ZhuanzhuanRewardPreviewLayer::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ZhuanzhuanRewardPreviewLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "PreviewUI", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    setListener();
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("sc"));
    // The grid scrolls and its prizes are touched: the view hears the touches the scroll takes.
    if (m_scroll != nullptr) m_scroll->setSwallowsTouches(false);
    m_close = node("close");
    for (const char* name : {"mazaiMenu", "itemMenu", "mazai_grey", "material_grey", "diamond_grey"}) setShown(node(name), false);
    setShown(node("zhuanzhuan_grey"), true);
    m_contentWidth = kContentWidth;
    m_shownHeight = kShownHeight;
    m_count = 0;
    m_tips = nullptr;
    m_tipsParent = cocos2d::Node::create();
    m_view->addChild(m_tipsParent);
    return true;
}

void ZhuanzhuanRewardPreviewLayer::setListener() {
    if (TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr) {
        d->addEventListener(kGUITouchBegan, m_downHandle);
        d->addEventListener(kGUITouchEnded, m_upHandle);
    }
}

void ZhuanzhuanRewardPreviewLayer::onEnter() {
    cocos2d::Node::onEnter();
    if (m_view) m_view->runAction(OpenEffect::create());
    initItemRewards();
}

int ZhuanzhuanRewardPreviewLayer::getItemColorById(int itemId) { return PreviewNode::getItemColorById(itemId); }

void ZhuanzhuanRewardPreviewLayer::initItemRewards() {
    // Entering again (a re-parented layer) builds the grid afresh rather than twice.
    if (m_scroll != nullptr && m_scroll->getContainer() != nullptr) m_scroll->getContainer()->removeAllChildren();
    // These are plain pointers to sprites in the cells just removed; keeping them would let a
    // touch test read dead nodes.
    m_icons.clear();
    m_items.clear();
    const CarnivalConfigAnswer config = ActivityHelper::getInstance()->getZhuanzhuanData_DTD();
    const int n = config.itemshow_size();
    // Rounds up to whole rows. 25 items give (25 + 5) / 6 = 5 rows and a height of 550; 13 items
    // give 3 rows and 330, which the next line raises to the shown 380.
    const float rows = n < 1 ? kRow : kRow * static_cast<float>((n + kColumns - 1) / kColumns);
    m_contentHeight = rows > m_shownHeight ? rows : m_shownHeight;
    if (m_scroll != nullptr) {
        m_scroll->setContentSize(cocos2d::Size(m_contentWidth, m_contentHeight));
        // Content is placed from its lower edge, so a negative offset brings the first row into
        // sight: a height of 550 gives 380 - 550 = -170.
        m_scroll->setContentOffset(cocos2d::Vec2(0, m_shownHeight - m_contentHeight), false);
    }
    for (const CarnivalItemShowData& item : config.itemshow()) {
        const int id = static_cast<int>(item.itemid());
        m_items.emplace(getItemColorById(id), id);
    }
    sortData();
}

void ZhuanzhuanRewardPreviewLayer::sortData() {
    m_count = 0;
    // Walking backwards also reverses items of equal grade: of two added as A, then B, B is placed
    // first.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) initItemData(it->second);
}

void ZhuanzhuanRewardPreviewLayer::initItemData(int id) {
    ++m_count;
    cocos2d::Node* holder = cocos2d::Node::create();
    auto* cell = new RewardNode(holder);
    // A cell without an icon still takes its place in the grid but cannot be touched, so an index
    // in m_icons may differ from the cell's position.
    if (cocos2d::Sprite* icon = showPrizeInCell(cell, id)) m_icons.push_back(icon);
    // m_count already includes this cell, hence the minus one. The eighth cell gets column 1 and
    // row 1, which at a content height of 550 puts it at x 175 and y 390.
    const int c = (m_count - 1) % kColumns, r = (m_count - 1) / kColumns;
    holder->setPosition(cocos2d::Vec2(kLeft + kColumn * c, m_contentHeight - kTop - kRow * r));
    if (auto* name = dynamic_cast<cocos2d::Label*>(cell->node("name"))) name->setString("");
    if (m_scroll != nullptr && m_scroll->getContainer() != nullptr) m_scroll->getContainer()->addChild(holder);
}

void ZhuanzhuanRewardPreviewLayer::onTouchBegin(TEvent* event) {
    // Cleared first, so a press that hits nothing cannot leave an earlier press accepted.
    m_accepted = false;
    if (cocos2d::Touch* touch = touchOfEvent(event); touch != nullptr && checkTouchDown(touch)) m_accepted = true;
}

bool ZhuanzhuanRewardPreviewLayer::checkTouchDown(cocos2d::Touch* touch) {
    // Zero means nothing was hit; otherwise the value is kCloseTarget or the icon's position in
    // m_icons counted from one.
    const int picked = previewPressAt(m_close, m_icons, touch->getLocation());
    if (picked == 0) return false;
    m_touched = picked;
    return true;
}

void ZhuanzhuanRewardPreviewLayer::onTouchEnd(TEvent* event) {
    if (!m_accepted) return;
    m_accepted = false;
    // Done before the release is judged, so the button has its normal size again even when the
    // finger lifts elsewhere.
    if (m_close != nullptr) m_close->setScale(1.0f);
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchUp(touch);
}

void ZhuanzhuanRewardPreviewLayer::checkTouchUp(cocos2d::Touch* touch) {
    if (!previewReleaseOn(m_touched, m_close, m_icons, touch->getLocation())) return;
    if (m_touched == kCloseTarget) {
        close();
        return;
    }
    // Icon targets count from one, so target 1 is m_icons[0]. The icon's tag serves as the item id
    // below.
    cocos2d::Sprite* icon = m_icons[static_cast<size_t>(m_touched - 1)];
    showRewardTips(icon->getTag(), icon);
}

void ZhuanzhuanRewardPreviewLayer::close() {
    // A second call during the closing effect stops the first one, leaving a single pending
    // removal.
    stopAllActions();
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

void ZhuanzhuanRewardPreviewLayer::showRewardTips(int id, cocos2d::Sprite* icon) {
    if (icon == nullptr) return;
    // Ids from 101000 to 101999, both ends included, open no tip; only the tips parent is moved
    // two z-orders above the icon.
    if (id >= 101000 && id <= 101999) {
        if (m_tipsParent != nullptr) m_tipsParent->setLocalZOrder(icon->getLocalZOrder() + 2);
        return;
    }
    // When no tip is made, m_tips keeps the previous one.
    if (TipsNode* tips = showPrizeTips(id, icon, m_tipsParent, nullptr, kTipRanges)) m_tips = tips;
}

}  // namespace fightNS
