/*
 * Compares a henchman at its present star with the same henchman one star higher, and leads on to
 * raising the star or finding more chips. Message 1231 reaches the model, which passes the record
 * to the mediator's fill; that reads the config tables and writes the two columns, told apart by a
 * position value. The controller turns touches and button events into actions on the record the
 * mediator holds. Closing, from a touch, a finished star-up or a record already at the top star,
 * runs through one static handler that releases the whole screen.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryStarUpPreviewMediator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/MercenaryInfoEx.h"
#include "game/MercenaryManager.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/HenchmanBar.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

namespace {

constexpr unsigned kScreen = 92;
constexpr int kFill = 1231;
constexpr const char* kLayout = "ui/Mercenary/MercenaryUpgrade.ccbi";

const GameConfigData& store() { return *GameConfigData::getInstance(); }
MercenaryStarUpPreviewMediator* previewOf(const CControler* c) {
    return static_cast<MercenaryStarUpPreviewMediator*>(c->getMediator());
}

}  // namespace

// ---- model

MercenaryStarUpPreviewModel::~MercenaryStarUpPreviewModel() { TMessage::getInstance()->removeMsg(kFill, m_fill); }

void MercenaryStarUpPreviewModel::inited() { TMessage::getInstance()->listenMsg(kFill, m_fill); }

void MercenaryStarUpPreviewModel::onEnter(TEvent* event) {
    if (m_mediator == nullptr) return;
    // A null event or null data is passed on as a null record, which fill accepts. Fill may
    // release the screen, and this model with it, so nothing may follow the call.
    static_cast<MercenaryStarUpPreviewMediator*>(m_mediator)->fill(event != nullptr ? static_cast<MercenaryInfoEx*>(event->data) : nullptr);
}

// ---- controller

void MercenaryStarUpPreviewControllor::initModle() { m_modle = new MercenaryStarUpPreviewModel(); }

void MercenaryStarUpPreviewControllor::inited() {
    GUILayer* view = previewOf(this)->getView();
    if (view == nullptr) return;
    // Swallowing works only in one-by-one dispatch, so the two settings belong together: a touch
    // this view claims is then not handed on to the listeners behind it.
    view->setSwallowsTouches(true);
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    using C = MercenaryStarUpPreviewControllor;
    m_events.on(view, kGUITouchBegan, this, &C::onTouchBegin);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchEnd);
    m_events.on(view, "onPlusClick", this, &C::onChipClicked);
    m_events.on(view, "onUpClick", this, &C::onTrainClicked);
}

// A missing or detached frame counts as not outside, so a layout without it cannot be closed by a
// stray touch.
bool MercenaryStarUpPreviewControllor::checkTouchOutFrame(cocos2d::Touch* touch) const {
    cocos2d::Node* frame = previewOf(this)->node("frame");
    return frame != nullptr && frame->getParent() != nullptr && !touchInBox(frame, touch);
}

bool MercenaryStarUpPreviewControllor::checkTouchChipRect(cocos2d::Touch* touch) const {
    return touchInBox(previewOf(this)->node("chipRect"), touch);
}

void MercenaryStarUpPreviewControllor::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // At most one of the two flags is set, because the chip area is only tested when the touch is
    // not outside the frame. The end of the touch is judged against these flags.
    m_outside = checkTouchOutFrame(touch);
    m_onChips = !m_outside && checkTouchChipRect(touch);
    if (m_onChips)
        if (cocos2d::Node* button = previewOf(this)->node("chipBt")) button->setScale(1.1f);
}

void MercenaryStarUpPreviewControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // The button shrinks back wherever the finger is lifted, so a press that slides off the chip
    // area does not leave it enlarged.
    if (cocos2d::Node* button = previewOf(this)->node("chipBt")) button->setScale(1.0f);
    // The flags are copied and cleared first: the next touch starts fresh, and no member has to be
    // written after onCloseHandler has destroyed the controller.
    const bool outside = m_outside, onChips = m_onChips;
    m_outside = m_onChips = false;
    if (outside && checkTouchOutFrame(touch)) {
        onCloseHandler();  // this controller is gone
        return;
    }
    if (onChips && checkTouchChipRect(touch)) onChipClicked();
}

void MercenaryStarUpPreviewControllor::onChipClicked(TEvent*) {
    MercenaryStarUpPreviewMediator* preview = previewOf(this);
    if (preview->mercenary() != nullptr) showChipSources(*preview->mercenary(), preview->getView());
}

// m_starUp was built with onCloseHandler as its callback, so a star-up can end in the release of
// this controller. It is given the held reference and not a bare record pointer.
void MercenaryStarUpPreviewControllor::onTrainClicked(TEvent*) { m_starUp.request(previewOf(this)->mercenaryRef()); }

// Static, so that fill and the star-up callback can close the screen without having a controller
// at hand.
void MercenaryStarUpPreviewControllor::onCloseHandler() { TowerMediatorManager::getInstance()->releaseMediator(kScreen); }

// ---- mediator

void MercenaryStarUpPreviewMediator::dispose() { CMediator::dispose(); }

MercenaryStarUpPreviewMediator::MercenaryStarUpPreviewMediator() : LayoutMediator(Leave::PurgeEffect) {}

void MercenaryStarUpPreviewMediator::initContorler() { m_controller = new MercenaryStarUpPreviewControllor(); }

// Walks up through the parents, since a node whose own flag is set is still not drawn when an
// ancestor is hidden.
bool MercenaryStarUpPreviewMediator::isVisiable() {
    if (!m_view) return false;
    for (const cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

cocos2d::Node* MercenaryStarUpPreviewMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void MercenaryStarUpPreviewMediator::inited() {
    loadLayout(kLayout, "prev");
    if (cocos2d::Node* close = node("close")) close->setVisible(false);
    initStarNodes();
}

// Keeps a null entry for each star the layout lacks, so that index i always means star i + 1;
// setStar relies on this and skips the nulls.
void MercenaryStarUpPreviewMediator::initStarNodes() {
    m_starsNow.clear();
    m_starsAfter.clear();
    for (int n = 1; n <= EX_MERCENARY_MAX_STAR; ++n) {
        m_starsNow.push_back(node("stars1_" + std::to_string(n)));
        m_starsAfter.push_back(node("stars2_" + std::to_string(n)));
    }
}

void MercenaryStarUpPreviewMediator::setVisible(bool visible) {
    if (!m_view) return;
    // Touches are switched along with visibility, because hiding a cocos2d node does not by itself
    // stop its touch listener.
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

void MercenaryStarUpPreviewMediator::setIcon(std::string frameName, MCStarUpPrevPositionEnum at) {
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node(at == kStarUpPrevNow ? "icon1" : "icon2"));
    cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameByName(frameName.c_str());
    // An unknown frame name keeps the picture the layout came with.
    if (icon != nullptr && sf != nullptr) icon->setSpriteFrame(sf);
}

void MercenaryStarUpPreviewMediator::setQuality(int quality, MCStarUpPrevPositionEnum at) {
    MercenaryManager::addEquipmentColorFrame(dynamic_cast<cocos2d::Sprite*>(node(at == kStarUpPrevNow ? "iconFrame1" : "fuck")), quality);
}

// Takes the node names of both columns and writes to the one chosen by the position, with two
// decimals: 12.5 becomes "12.50".
void MercenaryStarUpPreviewMediator::setValue(const char* now, const char* after, float value, MCStarUpPrevPositionEnum at) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
    if (auto* label = dynamic_cast<cocos2d::Label*>(node(at == kStarUpPrevNow ? now : after))) label->setString(text);
}
void MercenaryStarUpPreviewMediator::setHp(float value, MCStarUpPrevPositionEnum at) { setValue("life1", "life2", value, at); }
void MercenaryStarUpPreviewMediator::setAttack(float value, MCStarUpPrevPositionEnum at) { setValue("fight1", "fight2", value, at); }
void MercenaryStarUpPreviewMediator::setDefense(float value, MCStarUpPrevPositionEnum at) {
    setValue("defense1", "defense2", value, at);
}

// Shows the first n stars and hides the rest: n = 3 lights indices 0, 1 and 2. The clamp means at
// least one star is lit, even for a record at star 0.
void MercenaryStarUpPreviewMediator::setStar(int n, MCStarUpPrevPositionEnum at) {
    n = std::clamp(n, 1, EX_MERCENARY_MAX_STAR);
    std::vector<cocos2d::Node*>& stars = at == kStarUpPrevNow ? m_starsNow : m_starsAfter;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i] != nullptr) stars[i]->setVisible(static_cast<int>(i) < n);
}

void MercenaryStarUpPreviewMediator::setChipRatio(int owned, int needed) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("exp2")))
        label->setString(std::to_string(owned) + "/" + std::to_string(needed));
    // 30 chips of 40 give 0.75, while a need of zero counts as full and avoids dividing by it. The
    // looping animation is started only for a partly filled bar, so neither 0/40 nor 40/40 starts
    // it.
    const float r = needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1.0f;
    showHenchmanBar(node("exp_green1"), node("light1"), r);
    if (r > 0.0f && r < 1.0f && m_view) m_view->playAnimation("loopAni Timeline");
}

void MercenaryStarUpPreviewMediator::fill(MercenaryInfoEx* r) {
    // Stored before the null test, so a null record also replaces the henchman held from an
    // earlier fill and the buttons no longer act on that one.
    m_mercenary = MercenaryRef(r);
    if (r == nullptr) return;  // not owned: nothing to compare
    // Has to come before the rest, which assumes that a next star exists.
    if (r->star_lv >= EX_MERCENARY_MAX_STAR) {
        MercenaryStarUpPreviewControllor::onCloseHandler();  // this screen is gone
        return;
    }
    const tagMachaiStarUpExSet* starRow = store().m_MachaiStarUpExSet.getDataById(r->star_lv);
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
    const tagAvatarResSet* avatar = row != nullptr ? store().m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    // The star row is only checked for presence here. All three rows are tested before the first
    // label is written, so a gap in the data never leaves the columns half filled.
    if (starRow == nullptr || row == nullptr || avatar == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryStarUpPreviewMediator: no star, henchman or avatar row for %d", r->id);
        return;
    }
    // The record's own life, attack and defence at its star and one star higher.
    float next[PLAYER_ATTR_MAX] = {};
    MercenaryManagerEx::getInstance()->getNextStarAttr(r, next, PLAYER_ATTR_MAX);
    const std::string icon = fieldText(avatar->icon, sizeof(avatar->icon));
    for (MCStarUpPrevPositionEnum at : {kStarUpPrevNow, kStarUpPrevAfter}) {
        // Both arrays are indexed by attribute type: 1 is life, 2 attack and 3 defence, as the
        // setters below use them.
        const float* values = at == kStarUpPrevNow ? r->attrs : next;
        setIcon(icon, at);
        setQuality(row->quality, at);
        setStar(at == kStarUpPrevNow ? r->star_lv : r->star_lv + 1, at);
        setHp(values[1], at);
        setAttack(values[2], at);
        setDefense(values[3], at);
    }
    setChipRatio(r->chipCount, r->needChip);
}

}  // namespace fightNS
