/*
 * Fills the donation popup from the donation table and takes a press on a row through to the
 * request sent by GangManager. A press stores the row's id, then passes the chances check, the cap
 * warning and the cost check in that order. The cap warning comes back through a callback into
 * donate(), while the cost confirmation sits on the running scene and sends the donation itself.
 * Message 1532 refreshes the contribution and the chances, and message 900 refreshes the purse.
 * Two ticks silence the dialogs: the confirmation's is stored in UserDefault, the warning's in
 * GangManager's config.
 */
#include "modules/tower/ui/gangUI/GangDonateLayer.h"

#include <algorithm>
#include <cstdio>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/PopupEffects.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr int kMsgChances = 1532, kMsgAttrs = 900;
// 84 and 85 are the currency names put into text 235, while 18 and 19 are the shortage prompts.
constexpr int kTextGoldShort = 18, kTextDiamondShort = 19, kTextGold = 84, kTextDiamond = 85;
constexpr int kTextConfirm = 235, kTextNoChances = 261;
constexpr int kFormulaContributionCap = 50;
constexpr unsigned kGoldPromptScreen = 95, kGuildMainScreen = 102;
// Upper limit on the rows built. A shorter donation table gives fewer rows, and kinds after the
// third are not shown.
constexpr int kRows = 3;

// Null for an id the table does not hold, so callers check the result before reading a price.
const tagGuildDonateSet* kindOf(int id) { return GameConfigData::getInstance()->m_GuildDonateSet.getDataById(id); }

// A missing row gives 0. setPersonalDonate() then shows "0/0" with an empty bar, and
// checkDonationFull() holds for a member with any contribution.
int contributionCap() {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kFormulaContributionCap);
    return row != nullptr ? static_cast<int>(row->floatValue(2)) : 0;  // the float at byte 8
}

// Gives 0 both when the player's own member record is absent and when it has no entry for this
// kind, so a press in either state is refused as having no chances left.
unsigned chancesLeft(int id) {
    const GangMemberInfo* me = GangManager::getInstance()->getMyselfGangMemberInfo();
    if (me == nullptr) return 0;
    auto it = me->donateChances.find(id);
    return it != me->donateChances.end() ? it->second : 0;
}

// Prefers the scene GameSceneManage knows and falls back to the director's. Both can be null, so
// donate() checks the result before adding a dialog to it.
cocos2d::Node* runningScene() {
    if (cocos2d::Node* scene = GameSceneManage::getInstance()->getCurrentScene()) return scene;
    return cocos2d::Director::getInstance()->getRunningScene();
}

// In world coordinates, origin included: an origin of (0, 40) with a size of 960 by 560 gives
// (480, 320). Convert it to the parent's space before using it as a position.
cocos2d::Vec2 visibleCentre() {
    const cocos2d::Director* director = cocos2d::Director::getInstance();
    const cocos2d::Vec2 origin = director->getVisibleOrigin();
    const cocos2d::Size size = director->getVisibleSize();
    return cocos2d::Vec2(origin.x + size.width / 2, origin.y + size.height / 2);
}

// A node is hit when it is shown and the touch lies in its box.
bool hits(cocos2d::Node* node, cocos2d::Touch* touch) {
    return node != nullptr && node->isVisible() && touchInBox(node, touch);
}

}  // namespace

// ---------------------------------------------------------------- a row

DonateNode::DonateNode(GUILayer* view, int index) {
    // Rows count from 0 but the layout's names count from 1, so index 0 looks up "t1", "gd1" and
    // "tuijian1". A name that is missing, or a node that is not a label, leaves its pointer null.
    const int n = index + 1;
    auto named = [view, n](const char* pattern) {
        char name[24] = {};
        std::snprintf(name, sizeof name, pattern, n);
        return view != nullptr ? view->getRegisterNodeByName(name) : nullptr;
    };
    m_times_ = dynamic_cast<cocos2d::Label*>(named("t%d"));
    m_guild = dynamic_cast<cocos2d::Label*>(named("gd%d"));
    m_personal = dynamic_cast<cocos2d::Label*>(named("pd%d"));
    m_cost = dynamic_cast<cocos2d::Label*>(named("cost%d"));
    m_icon = named("i%d");
    m_button = named("btn%d");
    m_recommended = named("tuijian%d");
}

// The row pointer is kept, not copied, so the table entry must outlive this node. Null unbinds the
// kind, after which setTimes() does nothing, but the texts already shown stay.
void DonateNode::setData(const tagGuildDonateSet* row) {
    m_row = row;
    if (row == nullptr) return;
    // The tag carries the kind's id to onDonateHandler(), which knows the pressed row by nothing
    // else.
    if (m_button != nullptr) m_button->setTag(row->id);
    const bool gold = guildDonatePaidInGold(*row);
    setLabelText(m_cost, concatChar("x%d", gold ? row->goldCost : row->diamondCost));
    setLabelText(m_guild, concatChar("+%d", row->guildGain));
    setLabelText(m_personal, concatChar("+%d", row->personalGain));
    if (m_recommended != nullptr) m_recommended->setVisible(row->recommended != 0);
    setFrameIfAny(m_icon, gold ? "GoldCoin.png" : "BigDemond.png");
}

// With 2 chances left of a daily count of 3 the label reads "2/3". The limit comes from the bound
// row, which is why setData() has to run first.
void DonateNode::setTimes(int remaining) {
    if (m_row == nullptr) return;
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d/%d", remaining, m_row->dailyCount);
    setLabelText(m_times_, text);
    m_times = remaining;
}

// ---------------------------------------------------------------- the layer

GangDonateLayer::~GangDonateLayer() {
    // Both handles are members of this layer, so they are unregistered here while they still
    // exist.
    TMessage::getInstance()->removeMsg(kMsgChances, m_chances);
    TMessage::getInstance()->removeMsg(kMsgAttrs, m_attrs);
}

// The order matters: the rows and the purse look up their nodes in the loaded view, and the
// message handlers write to those rows, so listening starts last.
bool GangDonateLayer::init() {
    if (!cocos2d::Node::init()) return false;
    loadView("ui/Guild/GuildJuanxian.ccbi", "ChatMVC");
    initDonateNodes();
    showPurse();
    using L = GangDonateLayer;
    m_events.bindModal(m_view, this, &L::onTouchBegin, &L::onTouchEnd,
                       {{"onDonateClick", &L::onDonateHandler}, {"onPlus02Click", &L::onGoldClicked},
                        {"onPlus01Click", &L::onDiamondClicked}});
    TMessage::getInstance()->listenMsg(kMsgChances, m_chances);
    TMessage::getInstance()->listenMsg(kMsgAttrs, m_attrs);
    return true;
}

// Each row starts at 0 chances and keeps that until onDonateChanceAnswer() fills in the real
// number. Table order decides which kind lands in which row.
void GangDonateLayer::initDonateNodes() {
    const auto& kinds = GameConfigData::getInstance()->m_GuildDonateSet;
    for (int i = 0; i < kRows && i < kinds.getCount(); ++i) {
        m_rows.emplace_back(m_view, i);
        m_rows.back().setData(&kinds.getData()[i]);
        m_rows.back().setTimes(0);
    }
}

void GangDonateLayer::showPurse() {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    setText("goldNum", std::to_string(me->getGold()));
    setText("diamondNum", std::to_string(me->getDiamond()));
}

// Shows the contribution already known, then asks for the chances. The request is repeated each
// time the layer enters the scene.
void GangDonateLayer::onEnter() {
    GangPopupLayer::onEnter();
    const GangMemberInfo* me = GangManager::getInstance()->getMyselfGangMemberInfo();
    setPersonalDonate(me != nullptr ? static_cast<int>(me->contribute) : 0);
    GangManager::getInstance()->sendGetDonateChances();
}

// The value is clamped to the range 0 to cap for both the text and the bar. With a cap of 1000, a
// value of 1200 shows "1000/1000" at full width and 250 shows "250/1000" at a quarter. A cap of 0
// takes the 0.0f branch, which avoids a division by zero.
void GangDonateLayer::setPersonalDonate(int value) {
    const int cap = contributionCap();
    const int shown = std::max(std::min(value, cap), 0);
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d/%d", shown, cap);
    setText("expNum", text);
    if (cocos2d::Node* bar = named("expBar")) bar->setScaleX(cap > 0 ? static_cast<float>(shown) / cap : 0.0f);
}

// Re-reads the member record instead of the event, so the record must be up to date before the
// message is sent out.
void GangDonateLayer::onDonateChanceAnswer(TEvent*) {
    const GangMemberInfo* me = GangManager::getInstance()->getMyselfGangMemberInfo();
    setPersonalDonate(me != nullptr ? static_cast<int>(me->contribute) : 0);
    for (DonateNode& row : m_rows)
        if (row.getBinData() != nullptr) row.setTimes(static_cast<int>(chancesLeft(row.getBinData()->id)));
}

void GangDonateLayer::onDonateHandler(TEvent* event) {
    // The sender's pointer travels as untyped data and is read as a Ref first, then cast down to
    // Node. Going straight to Node could give a wrong address if the base does not sit at the
    // start of the object.
    auto* button = event != nullptr ? static_cast<cocos2d::Node*>(static_cast<cocos2d::Ref*>(event->data)) : nullptr;
    if (button == nullptr) return;
    // Stored before the checks because the cap warning returns here and its callback,
    // onDonationFullOK(), later donates this same id.
    m_selected = button->getTag();
    if (chancesLeft(m_selected) == 0) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(tableText(kTextNoChances));
        return;
    }
    // The warning replaces the donation for this press. With the reminder switched off, a donation
    // at the cap goes straight on to donate().
    if (GangManager::getInstance()->getConfig()->remindDonateFull && checkDonationFull()) {
        showFullWarning();
        return;
    }
    donate(m_selected);
}

// Both balances must cover their cost. A kind priced in one currency has 0 for the other, which
// any balance meets. An unknown id counts as not affordable.
bool GangDonateLayer::checkRequiredCond(int id) const {
    const tagGuildDonateSet* kind = kindOf(id);
    if (kind == nullptr) return false;
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    // Unsigned on purpose: a cost read as negative is never affordable.
    return static_cast<uint32_t>(me->getGold()) >= static_cast<uint32_t>(kind->goldCost) &&
           static_cast<uint32_t>(me->getDiamond()) >= static_cast<uint32_t>(kind->diamondCost);
}

// Reaching the cap is enough: with a cap of 1000, 1000 is full and 999 is not. Without a member
// record the answer is false, so no warning appears.
bool GangDonateLayer::checkDonationFull() const {
    const GangMemberInfo* me = GangManager::getInstance()->getMyselfGangMemberInfo();
    const int cap = contributionCap();
    return me != nullptr && cap >= 0 && me->contribute >= static_cast<uint32_t>(cap);
}

void GangDonateLayer::showFullWarning() {
    GangDonateFullDialog* warning = GangDonateFullDialog::create();
    if (warning == nullptr) return;
    // The callback holds a bare pointer to this layer. The dialog is added as this layer's child,
    // so it leaves the scene together with the layer.
    warning->setCertainCallback([this] { onDonationFullOK(); });
    addChild(warning);
}

// An affordable kind is either confirmed or sent at once, depending on the stored tick. One that
// is not affordable opens a recharge prompt and sends nothing.
void GangDonateLayer::donate(int id) {
    const tagGuildDonateSet* kind = kindOf(id);
    if (kind == nullptr) return;  // the rows come from this table: a stray tag is ignored
    if (checkRequiredCond(id)) {
        // The default of true makes the confirmation appear until the player has ticked it away
        // and confirmed.
        if (cocos2d::UserDefault::getInstance()->getBoolForKey(GangDonateConfirmLayer::kAskKey, true)) {
            const int cost = kind->goldCost != 0 ? kind->goldCost : kind->diamondCost;
            const std::string currency = tableText(guildDonatePaidInGold(*kind) ? kTextGold : kTextDiamond);
            // The amount goes in first and the currency name second, so a price of 500 gold passes
            // "500" and then text 84.
            const std::string message =
                formatTableText(tableText(kTextConfirm).c_str(), std::vector<std::string>{std::to_string(cost), currency});
            cocos2d::Node* scene = runningScene();
            GangDonateConfirmLayer* confirm = GangDonateConfirmLayer::create();
            if (scene == nullptr || confirm == nullptr) return;
            // The dialog becomes a child of the scene, so the world centre is converted into the
            // scene's space.
            confirm->setPosition(scene->convertToNodeSpace(visibleCentre()));
            scene->addChild(confirm);
            confirm->setContent(message);
            // Type 0 marks a donation, the one type whose confirmation is stored and sent. The id
            // travels with the dialog, which sends it without coming back to this layer.
            confirm->setType(0, id);
        } else {
            GangManager::getInstance()->sendDonate(static_cast<uint32_t>(m_selected));
        }
        return;
    }
    // The prompt follows the kind's price: a diamond cost of 1 or more opens the diamond prompt,
    // otherwise a gold cost of 1 or more opens the gold one.
    if (kind->diamondCost >= 1) {
        DiamondRechargeMediator::showShortage(tableText(kTextDiamondShort).c_str(), cityTarget(), cityTarget());
    } else if (kind->goldCost >= 1) {
        auto* prompt = dynamic_cast<GoldRechargeMediator*>(TowerMediatorManager::getInstance()->getMediator(kGoldPromptScreen, true));
        if (prompt == nullptr) return;
        targetIfNone(prompt, runningScene());
        // Held in a named string so that the pointer given to setContent() stays valid until the
        // prompt has been shown.
        std::string text = tableText(kTextGoldShort);
        prompt->setContent(text.data(), nullptr);
        prompt->setVisible(true);
    }
}

// The top-ups hang on the guild main screen's node.
cocos2d::Node* GangDonateLayer::mainTarget() {
    CMediator* main = TowerMediatorManager::getInstance()->getMediator(kGuildMainScreen, false);
    return main != nullptr ? static_cast<cocos2d::Node*>(main->getTarget()) : nullptr;
}
void GangDonateLayer::onGoldClicked(TEvent*) { openGoldExchange(mainTarget()); }
void GangDonateLayer::onDiamondClicked(TEvent*) { openRecharge(mainTarget()); }

void GangDonateLayer::onTouchBegin(TEvent* event) { m_closeArea.began(named("close"), event); }

void GangDonateLayer::onTouchEnd(TEvent* event) {
    if (m_closeArea.ended(named("close"), event)) closeLayer();
}

// ---------------------------------------------------------------- the confirmation

bool GangDonateConfirmLayer::init() {
    if (!cocos2d::Node::init()) return false;
    loadView("ui/PromptInterface/GUILayer36.ccbi", "GUILayer");
    if (cocos2d::Node* n = named("node1")) n->setVisible(false);
    if (cocos2d::Node* n = named("node3")) n->setVisible(true);
    using C = GangDonateConfirmLayer;
    m_events.bindModal(m_view, this, &C::onTouchBegin, &C::onTouchEnd,
                       {{"onCancelClick", &C::onCancelClicked}, {"onCertainClick", &C::onCertainClicked}});
    return true;
}

void GangDonateConfirmLayer::setContent(const std::string& text) { setText("desc", text); }

// The tick starts hidden, which stands for "keep asking". That matches the stored setting, since
// donate() opens this dialog only while that setting is true.
void GangDonateConfirmLayer::setType(int type, int value) {
    m_type = type;
    m_value = value;
    if (cocos2d::Node* check = named("check")) check->setVisible(false);
    m_ask = getConfig(type);
}

// Read with the same default as the donation layer: an untouched tick keeps asking.
bool GangDonateConfirmLayer::getConfig(int type) {
    return type == 0 && cocos2d::UserDefault::getInstance()->getBoolForKey(kAskKey, true);
}

// Called from the confirm button alone, so a tick set before cancelling is dropped. The flush
// writes the setting out at once.
void GangDonateConfirmLayer::saveConfig(int type) const {
    if (type != 0) return;
    cocos2d::UserDefault::getInstance()->setBoolForKey(kAskKey, m_ask);
    cocos2d::UserDefault::getInstance()->flush();
}

void GangDonateConfirmLayer::onCertainClicked(TEvent*) {
    saveConfig(m_type);
    if (m_type == 0) GangManager::getInstance()->sendDonate(static_cast<uint32_t>(m_value));
    onCloseClicked();
}

// Removal from the parent can drop the last reference while this object's own handler is still
// running. The retain and autorelease pair delays the destruction until the pool is drained, so
// onTouchEnd() can still write its flags afterwards.
void GangDonateConfirmLayer::onCloseClicked() {
    retain();
    autorelease();
    removeFromParent();
}

// Remembers which node the press began on, the close button before the tick frame, for
// onTouchEnd() to compare. hits() is false for a null node, so the lookups inside the branches
// find one.
void GangDonateConfirmLayer::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_onClose = m_onCheck = false;
    if (hits(named("close"), touch)) {
        m_onClose = true;
        named("close")->setScale(1.1f);
    } else if (hits(named("checkFrame"), touch)) {
        m_onCheck = true;
        named("checkFrame")->setScale(1.1f);
    }
}

// A press counts only if it ends on the node it began on. Both scales are reset first, so a finger
// that slid away leaves nothing enlarged.
void GangDonateConfirmLayer::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (cocos2d::Node* n = named("checkFrame")) n->setScale(1.0f);
    if (cocos2d::Node* n = named("close")) n->setScale(1.0f);
    if (m_onClose && hits(named("close"), touch)) {
        onCloseClicked();
    } else if (m_onCheck && hits(named("checkFrame"), touch)) {
        if (cocos2d::Node* check = named("check")) {
            check->setVisible(!check->isVisible());
            // A visible tick means "stop asking", so the flag is the opposite of the tick.
            m_ask = !check->isVisible();
        }
    }
    m_onClose = m_onCheck = false;
}

// ---------------------------------------------------------------- the full warning

bool GangDonateFullDialog::init() {
    if (!cocos2d::Node::init()) return false;
    loadView("ui/Guild/Juanxiantips.ccbi", "GUILayer");
    using D = GangDonateFullDialog;
    m_events.bindModal(m_view, this, &D::onTouchBegin, &D::onTouchEnd,
                       {{"onCertainClick", &D::onCertainClicked}, {"onCancelClick", &D::onCancelClicked}});
    return true;
}

void GangDonateFullDialog::onEnter() {
    GangPopupLayer::onEnter();
    // The tick shows the reminder's opposite: it is visible once the warning has been switched
    // off.
    if (cocos2d::Node* check = named("check")) check->setVisible(!GangManager::getInstance()->getConfig()->remindDonateFull);
}

// Takes effect at once, without waiting for the confirm button, so the new setting also holds
// after a cancel. The flag flips even if the layout has no tick node.
void GangDonateFullDialog::onHookClicked() {
    if (cocos2d::Node* check = named("check")) check->setVisible(!check->isVisible());
    bool& remind = GangManager::getInstance()->getConfig()->remindDonateFull;
    remind = !remind;
}

void GangDonateFullDialog::onCertainClicked(TEvent*) {
    // A press that arrives while the dialog is closing stops here, so it does not run the donation
    // callback again.
    if (isClosing()) return;
    if (m_certain) m_certain();
    closeLayer();
}

void GangDonateFullDialog::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_onClose = m_outside = m_onCheck = false;
    // The order decides the meaning of a press. The close button comes first because it may reach
    // past the frame, and the tick is tested only for touches inside the frame.
    if (touchInBox(named("close"), touch)) {
        m_onClose = true;
        named("close")->setScale(1.1f);
    } else if (!touchInBox(named("frame"), touch)) {
        m_outside = true;
    } else if (touchInBox(named("checkFrame"), touch)) {
        m_onCheck = true;
        if (cocos2d::Node* check = named("check")) check->setScale(1.1f);
    }
}

void GangDonateFullDialog::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (cocos2d::Node* n = named("close")) n->setScale(1.0f);
    if (cocos2d::Node* n = named("check")) n->setScale(1.0f);
    // A press outside the frame must also end outside it, so a finger dragged from the outside
    // into the frame does not close the dialog.
    if ((m_onClose && touchInBox(named("close"), touch)) || (m_outside && !touchInBox(named("frame"), touch))) {
        onCancelClicked();
    } else if (m_onCheck && touchInBox(named("checkFrame"), touch)) {
        onHookClicked();
    }
}

}  // namespace fightNS
