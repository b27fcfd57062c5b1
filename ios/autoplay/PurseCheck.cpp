/*
 * Turns the labels of the shown screens into named amounts and checks that a step moved them by
 * exactly what its screens announced. Readers built with `with` and `only` give the purse before
 * and after, the price, gain, item and popup functions give the announced change, and `judge` adds
 * that change to the first and compares the sum with the second. Failures are printed and kept in
 * one shared list until it is cleared. A live RegenerationLedger, reached through a shared
 * pointer, takes regenerated stamina out of the city's figure so that it is not blamed on a step.
 */
#include "PurseCheck.h"

#include <cctype>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <vector>

#include "AttrIdDefine.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "RunScene.h"
#include "comm/TEvent.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/IconManager.h"
#include "engine/Sprite.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "inc/GUINode.h"

namespace pursecheck {
namespace {

// The shown nodes named `name` below `root`, depth first: the last is drawn over the others.
void collect(cocos2d::Node* root, const std::string& name, std::vector<cocos2d::Node*>& out) {
    if (root == nullptr) return;
    for (cocos2d::Node* child : root->getChildren()) {
        // A hidden child ends the search of its whole branch, as nodes below it are not drawn even
        // if their own flag says visible.
        if (!child->isVisible()) continue;
        // Pushed before its children are searched, so a match nested in another comes later in the
        // list, as it is drawn later.
        if (child->getName() == name) out.push_back(child);
        collect(child, name, out);
    }
}

// A comma goes wherever the digits left are a multiple of three: 1234567 gets them before the 2
// and the 5, giving 1,234,567. The `k > 0` test keeps 123456 from starting with one, and the sign
// is added last so that it is not counted as a digit.
std::string grouped(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return (value < 0 ? "-" : "") + out;
}

}  // namespace

std::optional<int64_t> amountOf(const std::string& text) {
    int64_t value = 0;
    bool digits = false, negative = false;
    for (char c : text) {
        // The cast is needed because std::isdigit is undefined for negative values, which the
        // bytes of non-ASCII captions can be.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // Up to this bound, ten times the value plus 9 still fits, so a longer number reads as
            // none instead of overflowing.
            if (value > (INT64_MAX - 9) / 10) return std::nullopt;
            value = value * 10 + (c - '0');
            digits = true;
        } else if (c == '-' && !digits) {
            // Counts only ahead of the digits, even with other text between; after them a '-' ends
            // the amount, so "5-3" reads 5.
            negative = true;
        } else if (c == ',' && digits) {
            continue;
        } else if (digits) {
            // This is what makes "64/230" read 64.
            break;  // the amount ends; a caption may follow
        }
    }
    if (!digits) return std::nullopt;
    return negative ? -value : value;
}

int64_t amountShown(cocos2d::Node* node) { return amountOf(runscene::labelText(node)).value_or(0); }

std::optional<int64_t> amountIn(cocos2d::Node* node) {
    // Differs from amountShown, which does not ask whether the node is shown and turns a missing
    // amount into 0.
    if (!runscene::shown(node)) return std::nullopt;
    return amountOf(runscene::labelText(node));
}

// An absent figure is none, not 0, so that "not shown" stays distinct from an empty holding.
std::optional<int64_t> Purse::figure(const std::string& name) const {
    const auto it = m_figures.find(name);
    if (it == m_figures.end()) return std::nullopt;
    return it->second;
}

Purse Purse::operator+(const Purse& change) const {
    Purse sum = *this;
    for (const auto& [name, amount] : change.m_figures) sum.add(name, amount);
    return sum;
}

namespace {
constexpr int kAttrAnswer = 48;
// Not an owner: the constructor sets it to the newest ledger and the destructor clears it.
RegenerationLedger* g_ledger = nullptr;

// 0 while there is no player record.
int64_t serverStamina() {
    const fightNS::PlayerMyself* player = fightNS::GameServerData::getInstance()->getPlayerMyself();
    return player != nullptr ? static_cast<int64_t>(player->getPower()) : 0;
}
}  // namespace

RegenerationLedger::RegenerationLedger() {
    // The handle is bound to this object, which is why a ledger cannot be copied and must
    // deregister the same handle before it dies.
    ServerTool::getInstance()->listenMsg(kAttrAnswer, m_handle);
    g_ledger = this;
}

RegenerationLedger::~RegenerationLedger() {
    ServerTool::getInstance()->removeMsg(kAttrAnswer, m_handle);
    // Cleared only if it still names this ledger, so destroying an older one does not drop a newer
    // one.
    if (g_ledger == this) g_ledger = nullptr;
}

RegenerationLedger* RegenerationLedger::live() { return g_ledger; }

void RegenerationLedger::onAttrs(TEvent* event) {
    // The cast relies on this handler being registered for kAttrAnswer alone.
    const auto* answer = event != nullptr ? static_cast<const PlayerAttrByIdAnswer*>(event->data) : nullptr;
    const fightNS::PlayerMyself* player = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // Failed answers and those about another player must not move the baseline.
    if (answer == nullptr || player == nullptr || answer->result() != 0 || answer->playerid() != player->getId()) return;
    std::optional<int64_t> stamina;
    bool refresh = false;
    // Both attributes are gathered before anything is decided, so their order in the answer does
    // not matter.
    for (const PlayerAttr& attr : answer->attr()) {
        if (attr.id() == fightNS::ATTR_POWER) stamina = static_cast<int64_t>(attr.value());
        if (attr.id() == fightNS::ATTR_POWER_REFRESH_TIME) refresh = true;
    }
    if (!stamina) return;
    // With 60 as the last figure, an answer of 61 with the refresh time adds 1 to m_told; 61
    // without it moves only the baseline, as the rise has another cause. The first answer has
    // nothing to be compared with and adds nothing.
    if (refresh && m_serverStamina && *stamina > *m_serverStamina) m_told += *stamina - *m_serverStamina;
    m_serverStamina = *stamina;
}

int64_t RegenerationLedger::points() {
    // Between answers the server's figure is the player record's; a log-in may have set it anew.
    m_serverStamina = serverStamina();
    // With 1 point told, the client's count at 63 and the server's figure at 61, this gives 1 + 63
    // - 61 = 3, and cityStamina turns a shown 63 into 60.
    return m_told + fightNS::GlobalScheduler::getInstance()->getStrength() - *m_serverStamina;
}

std::optional<int64_t> cityStamina() {
    const std::optional<int64_t> shown = amountIn(runscene::shownNamed("current_phy"));
    // Without a ledger the shown figure is returned as it stands.
    if (!shown || g_ledger == nullptr) return shown;
    return *shown - g_ledger->points();
}

std::optional<Purse> shownWithStamina() { return with(shown, "stamina", cityStamina)(); }

Purse price(const std::string& figure, int64_t amount) { return Purse().add(figure, -amount); }
Purse gain(const std::string& figure, int64_t amount) { return Purse().add(figure, amount); }

Reader with(Reader base, std::string name, FigureReader read) {
    // Nothing is read here: the returned reader reads the screens anew at every call, so one
    // reader serves for both before and after. Its result can be the base of another `with`, and
    // `set` replaces a figure of the same name.
    return [base = std::move(base), name = std::move(name), read = std::move(read)]() -> std::optional<Purse> {
        std::optional<Purse> purse = base();
        const std::optional<int64_t> amount = read();
        if (!purse || !amount) return std::nullopt;
        purse->set(name, *amount);
        return purse;
    };
}

Reader only(std::string name, FigureReader read) {
    // The base is an empty purse that is always there, so `read` alone decides whether there is a
    // result.
    return with([] { return std::optional<Purse>(Purse()); }, std::move(name), std::move(read));
}

std::optional<Purse> shown() {
    std::vector<cocos2d::Node*> golds;
    collect(runscene::scene(), "goldNum", golds);
    // The topmost screen's gold, and the diamonds of the same screen: the nearest ancestor that
    // holds a shown diamond label.
    for (auto it = golds.rbegin(); it != golds.rend(); ++it) {
        const std::optional<int64_t> gold = amountOf(runscene::labelText(*it));
        if (!gold) continue;
        for (cocos2d::Node* up = (*it)->getParent(); up != nullptr; up = up->getParent()) {
            std::vector<cocos2d::Node*> diamonds;
            collect(up, "diamondNum", diamonds);
            if (diamonds.empty()) continue;
            const std::optional<int64_t> diamond = amountOf(runscene::labelText(diamonds.back()));
            // Unreadable diamonds rule out this screen; the search goes on with the gold label
            // beneath instead of pairing it with diamonds from farther up.
            if (!diamond) break;
            return Purse(*gold, *diamond);
        }
    }
    return std::nullopt;
}

std::string noticeText() {
    GUINode* notice = runscene::shownTextNotice();
    return notice != nullptr ? runscene::labelText(notice->getRegisterNodeByName("desc")) : std::string();
}

Purse itemSays(int itemId, int64_t count) {
    using Tip = fightNS::CommonRewardTipMediator;
    if (itemId == Tip::kGoldItem) return gain("gold", count);
    if (itemId == Tip::kDiamondItem) return gain("diamonds", count);
    // An empty purse names no figure, so an item of another kind makes no claim about gold or
    // diamonds.
    return Purse();
}

Purse iconSays(cocos2d::Sprite* icon, int64_t count) {
    using Tip = fightNS::CommonRewardTipMediator;
    if (icon == nullptr) return Purse();
    for (int item : {Tip::kGoldItem, Tip::kDiamondItem}) {
        cocos2d::SpriteFrame* frame = fightNS::IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(item));
        // Matched by the picture shown, for cells that offer no item id; an item whose frame is
        // not available is passed over.
        if (frame != nullptr && icon->isFrameDisplayed(frame)) return itemSays(item, count);
    }
    return Purse();
}

Purse rewardTipSays(const fightNS::CommonRewardTipMediator* popup) {
    using Tip = fightNS::CommonRewardTipMediator;
    // Starts with both figures named at 0, so the later comparison covers gold and diamonds even
    // when the popup lists neither.
    Purse says(0, 0);
    if (popup == nullptr) return says;
    for (int cell = 0; cell < Tip::kCells; ++cell) {
        if (!runscene::shown(popup->getRow(cell))) continue;
        const std::string text = runscene::labelText(popup->getCountLabel(cell));
        // "x3w" gives 3 times 10000, or 30000. The empty test must come before `back()`, which is
        // undefined on an empty string.
        const int64_t count = amountOf(text).value_or(0) * (!text.empty() && text.back() == 'w' ? 10000 : 1);
        if (popup->getItemId(cell) == Tip::kGoldItem) says.add("gold", count);
        if (popup->getItemId(cell) == Tip::kDiamondItem) says.add("diamonds", count);
    }
    return says;
}

namespace {
std::vector<std::string>& kept() {
    // Built at first use and handed out by reference, so adding, reading and clearing all work on
    // the same list.
    static std::vector<std::string> all;
    return all;
}
}  // namespace

void mismatch(const std::string& what) {
    std::fprintf(stderr, "game_client: purse check failed: %s\n", what.c_str());
    kept().push_back(what);
}

const std::vector<std::string>& mismatches() { return kept(); }

void forgetMismatches() { kept().clear(); }

std::string said(const Purse& purse, bool signedAmounts) {
    // A zero change gets a plus, as in "+0"; a negative one already has its sign from `grouped`.
    auto amount = [signedAmounts](int64_t v) { return (signedAmounts && v >= 0 ? "+" : "") + grouped(v); };
    // Gold and diamonds first, as the screens show them, then the step's own figures.
    std::string out;
    auto say = [&](const std::string& name, int64_t value) { out += (out.empty() ? "" : " ") + name + " " + amount(value); };
    for (const char* name : {"gold", "diamonds"})
        if (std::optional<int64_t> value = purse.figure(name)) say(name, *value);
    // The map is sorted by name, so the remaining figures come out in a fixed order.
    for (const auto& [name, value] : purse.figures())
        if (name != "gold" && name != "diamonds") say(name, value);
    return out.empty() ? "nothing" : out;
}

std::optional<std::string> disagreement(const Purse& before, const Purse& said, const std::optional<Purse>& now) {
    const Purse expected = before + said;
    std::string out;
    // Runs over the figures found in `before` or `said`; one that appears only in `now` is not
    // looked at.
    for (const auto& [name, value] : expected.figures()) {
        // When `now` is none, each expected figure counts as not shown and disagrees, even one
        // that was not to move.
        const std::optional<int64_t> shownNow = now ? now->figure(name) : std::nullopt;
        if (shownNow && *shownNow == value) continue;
        const std::optional<int64_t> was = before.figure(name);
        const std::optional<int64_t> change = said.figure(name);
        // From gold 1,000 with +300 said and 1,200 shown, this writes "gold 1,000 to 1,200 where
        // the screens said +300 (1,300 expected)".
        out += (out.empty() ? "" : "; ") + name + " " + (was ? grouped(*was) : std::string("not shown")) + " to " +
               (shownNow ? grouped(*shownNow) : std::string("not shown")) + " where the screens said " +
               (change ? (*change >= 0 ? "+" : "") + grouped(*change) : std::string("+0")) + " (" + grouped(value) +
               " expected)";
    }
    if (out.empty()) return std::nullopt;
    return out;
}

bool judge(const std::string& who, const std::string& what, const Purse& before, const Purse& said,
           const std::optional<Purse>& now) {
    const std::optional<std::string> wrong = disagreement(before, said, now);
    if (wrong) {
        mismatch(who + ": " + what + ": " + *wrong);
        return false;
    }
    // The parameter `said` hides the function of that name, hence the qualified calls. `now` can
    // be none here only when neither `before` nor `said` names a figure.
    std::printf("game_client: %s: purse check: %s: %s to %s, as the screens said (%s)\n", who.c_str(), what.c_str(),
                pursecheck::said(before, false).c_str(), now ? pursecheck::said(*now, false).c_str() : "nothing",
                pursecheck::said(said, true).c_str());
    return true;
}

}  // namespace pursecheck
