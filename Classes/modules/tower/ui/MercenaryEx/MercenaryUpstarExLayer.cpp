/*
 * Draws a henchman's star-up as a before-and-after view and turns touches into the request, the
 * chip sources or closing. init must succeed before setMercenary, which writes through the sprites
 * that init found and made. setMercenary draws once from the record and keeps only a reference, so
 * later clicks look the henchman up again. Closing goes through close(), whether a touch or the
 * callback held by m_starUp asks for it.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryUpstarExLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/tower/ui/MercenaryEx/HenchmanBar.h"
#include "modules/tower/ui/MercenaryEx/HenchmanFigures.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryUpgrade.ccbi";
constexpr int kAttrRows = 3;

const GameConfigData& store() { return *GameConfigData::getInstance(); }
// The format must hold exactly one %d: "stars1_%d" with 3 gives "stars1_3". The buffer cuts longer
// results to 31 characters.
std::string numbered(const char* format, int n) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}
std::string ratio(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

MercenaryUpstarExLayer* MercenaryUpstarExLayer::create() { return createInited<MercenaryUpstarExLayer>(); }

MercenaryUpstarExLayer::~MercenaryUpstarExLayer() {
    purgeHenchmanView(m_view);
}

bool MercenaryUpstarExLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = loadHenchmanView(this, kLayout, "prev");
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Size& size = m_view->getContentSize();
    m_view->setPosition(cocos2d::Vec2(window.width / 2 - size.width / 2, window.height / 2 - size.height / 2));
    const char* const icons[2] = {"icon1", "icon2"};
    const char* const frames[2] = {"iconFrame1", "fuck"};
    for (size_t i = 0; i < 2; ++i) {
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(icons[i]));
        cocos2d::Node* frame = node(frames[i]);
        // Checked once here because setMercenary later uses m_icons and m_qualities without a null
        // test.
        if (icon == nullptr || frame == nullptr || icon->getParent() == nullptr || node("frame") == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no %s, the star-up is not opened", kLayout, icons[i]);
            return false;
        }
        // The quality sprite goes between frame and icon: with the frame at order 3, quality gets
        // 4 and the icon 5.
        icon->setLocalZOrder(frame->getLocalZOrder() + 2);
        m_icons[i] = icon;
        m_qualities[i] = cocos2d::Sprite::create();
        m_qualities[i]->setPosition(icon->getPosition());
        icon->getParent()->addChild(m_qualities[i], frame->getLocalZOrder() + 1);
    }
    setShown(node("chipBt"), false);
    using U = MercenaryUpstarExLayer;
    // Bound last, so an init that fails on a missing node has bound no handlers.
    m_events.bindModal(m_view, this, &U::onTouchBegin, &U::onTouchEnd, {{"onUpClick", &U::onCertainClicked}});
    return true;
}

void MercenaryUpstarExLayer::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
}

cocos2d::Node* MercenaryUpstarExLayer::node(const std::string& name) const { return henchmanNode(m_view, name); }

void MercenaryUpstarExLayer::setMercenary(MercenaryInfoEx* r) {
    // Set before the null test: a null henchman clears the reference, while whatever was drawn
    // earlier stays on screen.
    m_mercenary = MercenaryRef(r);
    if (r == nullptr) return;
    for (int i = 0; i < EX_MERCENARY_MAX_STAR; ++i) {
        // With star_lv 2 the first row shows stars 1 and 2, and the second row, using <=, shows 1
        // to 3.
        setShown(node(numbered("stars1_%d", i + 1)), i < r->star_lv);
        setShown(node(numbered("stars2_%d", i + 1)), i <= r->star_lv);
    }
    float next[PLAYER_ATTR_MAX] = {};
    // Zeroed first, so an attribute the manager does not fill in reads as 0.
    MercenaryManagerEx::getInstance()->getNextStarAttr(r, next, PLAYER_ATTR_MAX);
    const tagMachaiStarUpExSet* now = store().m_MachaiStarUpExSet.getDataById(r->star_lv);
    const tagMachaiStarUpExSet* after = store().m_MachaiStarUpExSet.getDataById(r->star_lv + 1);
    // A missing row is only logged; its level cap is then drawn as 0, so level 30 reads "30/0".
    if (now == nullptr || after == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "MachaiStarUpExSet: no row for star %d or %d", r->star_lv, r->star_lv + 1);
    setText(node("life1"), ratio(r->lv, now != nullptr ? now->maxLevel : 0));
    setText(node("life2"), ratio(r->lv, after != nullptr ? after->maxLevel : 0));
    // Every row is hidden first, so a henchman with fewer attributes does not keep rows from an
    // earlier call.
    for (int i = 1; i <= kAttrRows; ++i)
        for (const char* f : {"at%d", "al%d", "ar%d"}) setShown(node(numbered(f, i)), false);
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
    // The count comes from table data, so it is clamped to the array's size before it bounds the
    // loop.
    const int listed = row != nullptr ? std::clamp(row->attrCount, 0, static_cast<int>(std::size(row->attrs))) : 0;
    int shownRows = 0;
    // i walks the table and shownRows the screen, so a skipped attribute leaves no gap: if the
    // second of three is unknown, the third lands in row 2.
    for (int i = 0; i < listed && shownRows < kAttrRows; ++i) {
        const int k = henchmanAttrId(row->attrs[i].type, PLAYER_ATTR_MAX);
        if (k < 0) continue;
        ++shownRows;
        const tagTipAttribute* name = store().m_TipAttribute.getDataById(k);
        setText(node(numbered("at%d", shownRows)), name != nullptr ? fieldText(name->name, sizeof(name->name)) : std::string());
        setText(node(numbered("al%d", shownRows)), henchmanFigure(r->attrs[k]));
        setText(node(numbered("ar%d", shownRows)), henchmanFigure(next[k]));
        for (const char* f : {"at%d", "al%d", "ar%d"}) setShown(node(numbered(f, shownRows)), true);
    }
    setText(node("exp2"), ratio(r->chipCount, r->needChip));
    showHenchmanBar(node("exp_green1"), node("light1"), henchmanBarShare(r->chipCount, r->needChip));
    const tagAvatarResSet* avatar = row != nullptr ? store().m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    cocos2d::SpriteFrame* sf =
        avatar != nullptr ? IconManager::getInstance()->getSpriteFrameByName(fieldText(avatar->icon, sizeof(avatar->icon)).c_str())
                          : nullptr;
    if (sf == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryUpstarExLayer: no avatar icon for %d", r->id);
    // Without an icon frame the sprites keep their previous picture, but the quality frame is
    // still updated.
    for (size_t i = 0; i < 2; ++i) {
        if (sf != nullptr) m_icons[i]->setSpriteFrame(sf);
        IconManager::getInstance()->setItemFrame(static_cast<unsigned>(r->id), m_qualities[i], m_qualities[i], -1);
    }
}

// Only records where the touch began; onTouchEnd acts when it ends in the same area. The close and
// chip flags are set only for touches inside the frame, and close wins where the two overlap.
void MercenaryUpstarExLayer::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_outside = !touchInBox(node("frame"), touch);
    m_onClose = m_onChips = false;
    if (m_outside) return;
    m_onClose = touchInBox(node("close"), touch);
    if (!m_onClose) m_onChips = touchInBox(node("chipRect"), touch);
}

void MercenaryUpstarExLayer::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Copied and cleared before acting, so no return path leaves a flag set for the next touch.
    const bool outside = m_outside, onClose = m_onClose, onChips = m_onChips;
    m_outside = m_onClose = m_onChips = false;
    if ((outside && !touchInBox(node("frame"), touch)) || (onClose && touchInBox(node("close"), touch))) {
        close();
        return;
    }
    if (onChips && touchInBox(node("chipRect"), touch)) onTouchChipNode();
}

void MercenaryUpstarExLayer::onTouchChipNode() {
    // Looked up at the time of the touch; if the manager no longer holds the henchman, nothing
    // opens.
    if (const MercenaryInfoEx* r = m_mercenary.get()) showChipSources(*r, this);
}

void MercenaryUpstarExLayer::onCertainClicked(TEvent*) { m_starUp.request(m_mercenary); }

void MercenaryUpstarExLayer::close() {
    // A second close request, such as a touch while the effect runs, must not start another effect
    // and removal.
    if (m_closing) return;
    m_closing = true;
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

}  // namespace fightNS
