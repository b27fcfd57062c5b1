/*
 * Draws one henchman record into a loaded layout and lets the player act on it or page to its
 * neighbours. Paging and the redraw messages both end in setMercenary, which stores the record
 * first because showAttr and showTieRows read it back through self(). That reference may resolve
 * to null later, so the handlers that use the record look it up again. init has to succeed before
 * a record is set, since the view and the two icon sprites are made there. Level-up and star-up
 * open sibling layers, while putting the henchman on duty changes the manager and announces it,
 * which closes this node too.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/FriendShipNode.h"
#include "modules/tower/ui/MercenaryEx/HenchmanBar.h"
#include "modules/tower/ui/MercenaryEx/HenchmanFigures.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryLevelUpEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryUpstarExLayer.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryInterface.ccbi";
// MercenaryLevelUpEx sends 2006 after a successful swallow and 2005 when it closes, so a detail
// left open beside it picks up the new level and experience.
constexpr int kRedraws[] = {2005, 2006};
constexpr int kLineUpChanged = 2007;
constexpr int kLevelCapText = 614, kLevelUpCapText = 615, kKindPlacedText = 598, kNoOpenSlotText = 627;
constexpr int kHelpTopic = 4;
constexpr unsigned kCityScreen = 0;
constexpr int kAttrRows = 5, kTieRows = 6;
// The figure column's labels and the attribute each shows: maximum life, attack, defence.
constexpr std::pair<const char*, int> kFigureColumn[] = {{"life", 1}, {"fight", 2}, {"defense", 3}};
constexpr float kTieRowX = 270.0f;
constexpr int kSlots = MercenaryManagerEx::kSlotCount;
// Indexed by dan - 1, so it serves dan 1 to 3.
const char* const kDanEmblems[3] = {"Sijiu.png", "Baishan.png", "Honggun.png"};

MercenaryManagerEx* hub() { return MercenaryManagerEx::getInstance(); }
const GameConfigData& store() { return *GameConfigData::getInstance(); }
// Builds a node name from a number, as "star%d" and 3 give star3. snprintf cuts off anything past
// 31 characters, so keep the patterns short.
std::string numbered(const char* format, int n) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}
std::string ratio(int have, int need) { return std::to_string(have) + "/" + std::to_string(need); }
void logMissing(const char* what, int id) { GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryDetailEx: no %s for %d", what, id); }

}  // namespace

MercenaryDetailEx* MercenaryDetailEx::create() { return createInited<MercenaryDetailEx>(); }

// m_redraw and m_changed point at this node, so they must leave TMessage before its memory goes; a
// later 2005 would otherwise call into a destroyed object.
MercenaryDetailEx::~MercenaryDetailEx() {
    releaseListeners();
    m_figure.free();
    purgeHenchmanView(m_view);
}

bool MercenaryDetailEx::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = loadHenchmanView(this, kLayout, "PersonalEquip");
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    // The layout's centre sits on the detail's position.
    m_view->setPosition(cocos2d::Vec2(-window.width / 2, -window.height / 2));
    // icon_frame1 gives the two new sprites their position, parent and drawing order, so init
    // fails without it. That happens before setListeners, so a failed detail has registered
    // nothing.
    cocos2d::Node* frame = node("icon_frame1");
    if (frame == nullptr || frame->getParent() == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no icon_frame1, the detail is not opened", kLayout);
        return false;
    }
    m_icon = cocos2d::Sprite::create();
    m_frame = cocos2d::Sprite::create();
    for (cocos2d::Sprite* s : {m_icon, m_frame}) s->setPosition(frame->getPosition());
    // With the layout's frame at order 3, the quality frame lands at 4, the icon at 5 and the
    // raised nodes at 7.
    frame->getParent()->addChild(m_icon, frame->getLocalZOrder() + 2);
    frame->getParent()->addChild(m_frame, frame->getLocalZOrder() + 1);
    for (const char* raised : {"help1", "m_name"})
        if (cocos2d::Node* n = node(raised)) n->setLocalZOrder(frame->getLocalZOrder() + 4);
    setListeners();
    return true;
}

void MercenaryDetailEx::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    onAttrMenuClicked();
}

cocos2d::Node* MercenaryDetailEx::node(const std::string& name) const { return henchmanNode(m_view, name); }

// Whatever is registered with TMessage here needs its counterpart in releaseListeners.
void MercenaryDetailEx::setListeners() {
    using D = MercenaryDetailEx;
    m_events.bindModal(m_view, this, &D::onTouchBegin, &D::onTouchEnd,
                       {{"onPlusClick", &D::onChipNodeClicked},
                        {"onReturnClick", &D::onCloseClicked},
                        {"onQuesClick", &D::onHelpClicked},
                        {"onShengjiClick", &D::onLevelUpClicked},
                        {"onChange1Click", &D::onChangeClicked},
                        {"onUpClick", &D::onStarUpClicked},
                        {"onLeftArrowClick", &D::onPrevClicked},
                        {"onRightArrowClick", &D::onNextClicked},
                        {"onShuxingClick", &D::onAttrMenuClicked},
                        {"onQingyiCLick", &D::onFriendMenuClicked}});
    for (int id : kRedraws) TMessage::getInstance()->listenMsg(id, m_redraw);
    TMessage::getInstance()->listenMsg(kLineUpChanged, m_changed);
}

void MercenaryDetailEx::releaseListeners() {
    for (int id : kRedraws) TMessage::getInstance()->removeMsg(id, m_redraw);
    TMessage::getInstance()->removeMsg(kLineUpChanged, m_changed);
}

// setMercenary sets sz_label and gh_label again from the state, so call this after it, not before.
void MercenaryDetailEx::hideButtons() {
    for (const char* name : {"qualityBt1", "sz_label", "gh_label"}) setShown(node(name), false);
}

void MercenaryDetailEx::setMercenary(MercenaryInfoEx* r) {
    // Null leaves the present record and picture in place. redraw relies on this when the manager
    // has forgotten the record and self() gives null.
    if (r == nullptr) return;
    m_mercenary = MercenaryRef(r);
    MercenaryManagerEx* m = hub();
    // Either table row may be missing. Without the henchman row there is no avatar row either: the
    // name becomes empty, the lack is logged and the record's own figures are still drawn.
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
    const tagAvatarResSet* avatar = row != nullptr ? store().m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    // Figure and icon.
    m_figure.free();
    if (cocos2d::Node* logo = node("logoNode")) {
        logo->removeAllChildren();
        if (avatar != nullptr) m_figure.show(logo, row->avatarId, 0);
    }
    if (avatar != nullptr) {
        const std::string iconName = fieldText(avatar->icon, sizeof(avatar->icon));
        if (cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameByName(iconName.c_str()))
            m_icon->setSpriteFrame(sf);
        else
            logMissing("icon frame", r->id);
        IconManager::getInstance()->setItemFrame(static_cast<unsigned>(r->id), m_frame, m_icon, -1);
    } else {
        logMissing("avatar row", r->id);
    }
    // A star_lv of 3 shows star1 to star3 and hides the rest, which matters when paging here from
    // a henchman with more stars.
    for (int k = 1; k <= EX_MERCENARY_MAX_STAR; ++k) setShown(node(numbered("star%d", k)), k <= r->star_lv);
    // Names and level.
    const cocos2d::Color3B colour = IconManager::getInstance()->getItemColorById(static_cast<uint64_t>(r->id));
    const std::string name = row != nullptr ? fieldText(row->name, sizeof(row->name)) : std::string();
    for (const char* n : {"name1", "name"}) {
        if (auto* label = dynamic_cast<cocos2d::Label*>(node(n))) {
            label->setString(name);
            label->setColor(colour);
        }
    }
    for (const char* n : {"lv1", "lv"})
        if (auto* label = dynamic_cast<cocos2d::Label*>(node(n))) label->setString("Lv." + std::to_string(r->lv));
    // Stars and chips.
    auto* chips = dynamic_cast<cocos2d::Label*>(node("exp2"));
    // Both branches set the same nodes, because one detail is reused for records below and at the
    // star limit. With 30 chips of 20 needed the bar is held at full while the text still reads
    // 30/20.
    if (m->canStarup(r)) {
        const bool ready = r->chipCount >= r->needChip;
        setShown(node("texiao2"), ready);
        showHenchmanBar(node("exp_green1"), node("light1"), ready ? 1.0f : henchmanBarShare(r->chipCount, r->needChip));
        if (chips != nullptr) chips->setString(ratio(r->chipCount, r->needChip));
        setShown(chips, true);
        setShown(node("RaiseStarButton"), true);
        setShown(node("textStar"), true);
        setShown(node("man_text"), false);
    } else {
        for (const char* n : {"RaiseStarButton", "textStar", "exp2", "texiao2"}) setShown(node(n), false);
        setShown(node("man_text"), true);
        showHenchmanBar(node("exp_green1"), node("light1"), 1.0f);
    }
    // Dan emblem: the sheet holds the three.
    if (auto* emblem = dynamic_cast<cocos2d::Sprite*>(node("m_name"))) {
        // A dan outside 1 to 3 must not reach the array. It gives no frame, so the emblem keeps
        // its last picture and the value is logged.
        cocos2d::SpriteFrame* sf =
            r->dan >= 1 && r->dan <= 3 ? IconManager::getInstance()->getSpriteFrameByName(kDanEmblems[r->dan - 1]) : nullptr;
        if (sf != nullptr)
            emblem->setSpriteFrame(sf);
        else
            logMissing("dan emblem", r->dan);
    }
    // The state alone is not enough: the manager must also find the record among its supports.
    setShown(node("help1"), r->state == 1 && m->getSupportIndex(r) >= 0);
    // Level and experience.
    auto* exp = dynamic_cast<cocos2d::Label*>(node("exp1"));
    if (m->canLevelUp(r)) {
        if (exp != nullptr) exp->setString(ratio(r->curExp, r->needExp));
        showHenchmanBar(node("exp_green2"), node("light2"), henchmanBarShare(r->curExp, r->needExp));
    } else {
        if (exp != nullptr) exp->setString(tableText(kLevelCapText));
        showHenchmanBar(node("exp_green2"), node("light2"), 1.0f);
    }
    showAttr();
    if (auto* fc = dynamic_cast<cocos2d::Label*>(node("fightCap"))) fc->setString(std::to_string(r->fc));
    // The support button's caption follows the state even while the button is hidden.
    setShown(node("sz_label"), r->state == 0);
    setShown(node("gh_label"), r->state == 1 || r->state == 2);
    showTieRows();
    // canLevelUp comes first, so at the level cap the mark stays off whatever checkHaveMix would
    // say.
    setShown(node("red"), m->canLevelUp(r) && m->checkHaveMix());
}

void MercenaryDetailEx::showAttr() {
    // The rows are hidden first, so a henchman with fewer attributes than the last one leaves no
    // old lines behind.
    for (int k = 1; k <= kAttrRows; ++k) {
        setShown(node(numbered("attrTitle%d", k)), false);
        setShown(node(numbered("attr%d", k)), false);
    }
    // The layout's life, attack and defence column, which the older henchman screens fill from
    // the same layout, shows this record's own figures rather than the layout's zeros.
    if (self() != nullptr)
        for (const auto& [name, attr] : kFigureColumn)
            if (auto* figure = dynamic_cast<cocos2d::Label*>(node(name)))
                figure->setString(henchmanFigure(self()->attrs[attr]));
    const tagMachaiExSet* row = self() != nullptr ? store().m_MachaiExSet.getDataById(self()->id) : nullptr;
    if (row == nullptr) return;
    // The table's count is clamped to the array before the row limit applies: -1 gives 0, and a
    // count above the array's size cannot read past its end.
    const int count = std::min<int>(std::clamp(row->attrCount, 0, static_cast<int>(std::size(row->attrs))), kAttrRows);
    int k = 0;
    for (int i = 0; i < count; ++i) {
        // k advances only for types that fit the record, so the entries valid, invalid, valid fill
        // rows 1 and 2 without a gap.
        const int type = henchmanAttrId(row->attrs[i].type, PLAYER_ATTR_MAX);
        if (type < 0) continue;  // outside the record's attributes
        ++k;
        const tagTipAttribute* title = store().m_TipAttribute.getDataById(type);
        auto* t = dynamic_cast<cocos2d::Label*>(node(numbered("attrTitle%d", k)));
        auto* v = dynamic_cast<cocos2d::Label*>(node(numbered("attr%d", k)));
        if (t != nullptr) t->setString(title != nullptr ? fieldText(title->name, sizeof(title->name)) : std::string());
        if (v != nullptr) v->setString(henchmanFigure(self()->attrs[type]));
        setShown(t, true);
        setShown(v, true);
    }
}

void MercenaryDetailEx::showTieRows() {
    // m_tieRows holds plain pointers, so removing the rows and clearing the list go together;
    // otherwise the next call would touch rows already removed.
    for (FriendShipNode* row : m_tieRows) row->removeFromParent();
    m_tieRows.clear();
    cocos2d::Node* first = node("fn1");
    if (first == nullptr || first->getParent() == nullptr) return;
    std::vector<unsigned> ties;
    MercenaryManagerEx::TieEffects effects;
    hub()->getTies(self(), ties, effects);
    // A row is made for each place found, even when there are fewer ties. With six places and two
    // ties, rows 0 and 1 get data and the other four are hidden but kept for the next cleanup.
    for (int i = 0; i < kTieRows; ++i) {
        cocos2d::Node* place = node(numbered("fn%d", i + 1));
        FriendShipNode* row = FriendShipNode::create();
        if (place == nullptr || row == nullptr) continue;
        row->setPosition(cocos2d::Vec2(kTieRowX, place->getPositionY()));
        first->getParent()->addChild(row);
        m_tieRows.push_back(row);
        if (static_cast<size_t>(i) < ties.size()) {
            row->setData(i, static_cast<unsigned>(self()->dan), ties[static_cast<size_t>(i)], effects[ties[static_cast<size_t>(i)]], true);
        } else {
            row->setVisible(false);
        }
    }
}

void MercenaryDetailEx::onAttrMenuClicked(TEvent*) { showTab(true); }

void MercenaryDetailEx::onFriendMenuClicked(TEvent*) { showTab(false); }

void MercenaryDetailEx::showTab(bool attributes) {
    showHenchmanTab(m_view, attributes, {"shuxingNode", "YellowShuxing", "GreyQingyi"}, {"qingyiNode", "GreyShuxing", "YellowQingyi"});
}

void MercenaryDetailEx::onLevelUpClicked(TEvent*) {
    // The layer is added to this node's parent, beside the detail, so a detail without a parent
    // cannot open it. It gets its record before it is added.
    if (self() == nullptr || getParent() == nullptr) return;
    if (!hub()->canLevelUp(self())) {
        CommonTipsManage::getInstance()->playAnimTipsText(kLevelUpCapText);
        return;
    }
    MercenaryLevelUpEx* layer = MercenaryLevelUpEx::create();
    if (layer == nullptr) return;
    layer->setMercenary(self(), true);
    getParent()->addChild(layer);
}

void MercenaryDetailEx::onStarUpClicked(TEvent*) {
    if (self() == nullptr || getParent() == nullptr) return;
    // The limit is checked before the layer is made. As a sibling, the layer is not removed along
    // with the detail.
    if (!hub()->canStarup(self())) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString("Star FULL");
        return;
    }
    MercenaryUpstarExLayer* layer = MercenaryUpstarExLayer::create();
    if (layer == nullptr) return;
    layer->setMercenary(self());
    getParent()->addChild(layer);
}

void MercenaryDetailEx::onChangeClicked(TEvent*) {
    MercenaryInfoEx* r = self();
    if (r == nullptr) return;
    MercenaryManagerEx* m = hub();
    const MercenaryManagerEx::SupportSlots& slots = m->getSupportList(r->dan);
    // Empty slots are null entries, so the filled ones have to be counted.
    const int filled = static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const MercenaryInfoEx* s) { return s != nullptr; }));
    // A full line-up, or a henchman whose state is not 0, goes to the chooser instead of direct
    // placement. setChange receives true when this henchman still has state 0.
    if (filled == kSlots || r->state != 0) {
        MercenaryChooseEx* chooser = MercenaryChooseEx::create(r->dan);
        if (chooser == nullptr) return;
        chooser->setChange(r->state == 0);
        chooser->setTarget(r);
        addChild(chooser);
        return;
    }
    // A dan's line-up takes one record per id, so a second henchman with the same id is refused
    // even with a slot free.
    if (std::any_of(slots.begin(), slots.end(), [r](const MercenaryInfoEx* s) { return s != nullptr && s->id == r->id; })) {
        CommonTipsManage::getInstance()->playAnimTipsText(kKindPlacedText);
        return;
    }
    const auto empty = std::find(slots.begin(), slots.end(), nullptr);
    const int index = static_cast<int>(empty - slots.begin());
    // index counts from 0: with 2 open slots, 0 and 1 pass and 2 is refused.
    if (index >= m->getOpenSlotCount(r->dan)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoOpenSlotText);
        return;
    }
    // Slot numbers run on through the dans, which count from 1: dan 1 starts at 0 and dan 2 at
    // kSlots, so dan 2 with index 1 gives kSlots + 1.
    const unsigned slot = static_cast<unsigned>((r->dan - 1) * kSlots + index);
    m->sendPlay(slot, static_cast<unsigned>(r->id), static_cast<unsigned>(r->pos), 0, 0);
    m->addSupport(r, slot);
    // Sent after addSupport, so that listeners reading the line-up find the henchman in it. This
    // detail listens too and begins to close.
    TMessage::getInstance()->sendMsg(kLineUpChanged);
}

void MercenaryDetailEx::step(int by) {
    if (self() == nullptr) return;
    const std::vector<MercenaryInfoEx*> list = hub()->getMercenaryInfoList(self()->dan);
    const auto it = std::find(list.begin(), list.end(), self());
    if (it == list.end()) return;
    const long n = static_cast<long>(list.size());
    // Adding n keeps the sum from going negative before the remainder: in a list of 5, one back
    // from 0 gives 4 and one on from 4 gives 0. n cannot be zero, because the record was just
    // found in the list.
    const long at = ((it - list.begin()) + by + n) % n;
    setMercenary(list[static_cast<size_t>(at)]);
}

void MercenaryDetailEx::onPrevClicked(TEvent*) { step(-1); }
void MercenaryDetailEx::onNextClicked(TEvent*) { step(1); }

void MercenaryDetailEx::onTouchBegin(TEvent* event) {
    cocos2d::Node* area = node("chipRect");
    // The press is remembered so that onTouchEnd opens the chip sources only when press and
    // release both fall inside the area.
    m_chipTouched = area != nullptr && area->isVisible() && touchInBox(area, touchOfEvent(event));
    if (cocos2d::Node* button = node("chipBt")) button->setScale(1.1f);
}

void MercenaryDetailEx::onTouchEnd(TEvent* event) {
    if (cocos2d::Node* button = node("chipBt")) button->setScale(1.0f);
    const bool began = m_chipTouched;
    m_chipTouched = false;
    if (began && touchInBox(node("chipRect"), touchOfEvent(event))) onChipNodeClicked();
}

void MercenaryDetailEx::onChipNodeClicked(TEvent*) {
    if (self() != nullptr) showChipSources(*self());
}

void MercenaryDetailEx::onHelpClicked(TEvent*) {
    // Help is opened on the city screen's node, not on this one; without that mediator or its
    // target nothing opens.
    CMediator* city = TowerMediatorManager::getInstance()->getMediator(kCityScreen, false);
    auto* parent = city != nullptr ? static_cast<cocos2d::Node*>(city->getTarget()) : nullptr;
    if (parent != nullptr) CommonHelpMediator::openHelp(kHelpTopic, parent);
}

void MercenaryDetailEx::redraw(TEvent*) { setMercenary(self()); }

void MercenaryDetailEx::onChangeBack(TEvent*) { onCloseClicked(); }

void MercenaryDetailEx::onCloseClicked(TEvent*) {
    // A second tap, or a 2007 arriving during the effect, must not start another close. The node
    // is removed only from the effect's callback.
    if (m_closing) return;
    m_closing = true;
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

}  // namespace fightNS
