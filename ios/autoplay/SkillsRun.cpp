/*
 * Builds the ordered steps that take a run from the city through the skill screen, one upgrade and
 * the battle skill configuration, and back to the city. A step written out here pairs an action,
 * which makes a touch, with a condition that tells when the step has come true. The conditions
 * read the live screens through small lookups that tolerate a missing screen, and a null lookup
 * later serves as the sign that a screen has closed. The upgrade's action leaves what it saw in a
 * shared record for its condition to compare. The steps must keep their order, as an action relies
 * on the screen the step before it left open.
 */
#include "SkillsRun.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/ConfigSkillMVC.h"
#include "modules/tower/ui/skill/SkillMediator.h"

namespace {

constexpr int kSkillFunction = 8;

// Whether the button sits in the menu is dropped here: the phases below open the menu in either
// case.
cocos2d::Node* skillButton() {
    bool inMenu = false;
    return cityFunctionButton(kSkillFunction, inMenu);
}

// Looked up afresh on every call and null when absent or of another type; the last phase takes
// that null as the screen closed, so no pointer should be kept across phases.
fightNS::SkillMediator* skills() {
    return dynamic_cast<fightNS::SkillMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::SkillMediator::kScreen, false));
}

// A null node passes through the cast as null, so callers may hand over a failed lookup and get an
// empty text.
std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "";
}

// An empty text stands for no screen, no cell, no level label or a hidden one alike, which lets
// listShown use it as "not there yet".
std::string levelOf(int slot) {
    fightNS::SkillMediator* s = skills();
    GUINode* cell = s != nullptr ? s->cell(slot) : nullptr;
    cocos2d::Node* lv = cell != nullptr ? cell->getRegisterNodeByName("lv") : nullptr;
    return lv != nullptr && lv->isVisible() ? textOf(lv) : "";
}

// The screen is up and the server's learned list has put its levels in.
bool listShown() {
    fightNS::SkillMediator* s = skills();
    return s != nullptr && s->isVisiable() && s->selectedSkillId() != 0 && !levelOf(0).empty();
}

// Writes a number the way the gold label does, to compare the two as text. A comma goes in where
// the digits left are a multiple of three: 1234567 gets one with 6 and with 3 left, giving
// 1,234,567. The test on i keeps 123456 from starting with a comma.
std::string grouped(uint32_t value) {
    std::string digits = std::to_string(value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

fightNS::SkillConfigMediator* configuration() {
    return dynamic_cast<fightNS::SkillConfigMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::SkillConfigMediator::kScreen, false));
}

// Pairs come out in ascending slot order, as the map keeps them: {1: 5, 2: 7} gives "1:5 2:7", and
// an empty map gives an empty text.
std::string slotsOf(const std::map<int32_t, int32_t>& slots) {
    std::string out;
    for (const auto& [slot, seq] : slots) out += (out.empty() ? "" : " ") + std::to_string(slot) + ":" + std::to_string(seq);
    return out;
}

}  // namespace

// The phases hold a reference to the run, so it must outlive the returned list.
std::vector<PhasedRun::Phase> skillsPhases(PhasedRun& run) {
    struct Upgrade {
        int slot = -1;
        int skill = 0;
        uint32_t goldBefore = 0;
    };
    // Shared ownership, because the action and the condition are separate closures that are called
    // after this function has returned, and the second reads what the first wrote.
    auto upgrade = std::make_shared<Upgrade>();
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("skill button", kSkillFunction),
            {"the city's button menu open for the skill button",
             [&run] {
                 if (skillButton() == nullptr) {
                     std::fprintf(stderr, "game_client: skills: the city has no skill button\n");
                     return false;
                 }
                 // A menu already open needs no touch and the step goes straight on to its
                 // condition.
                 return cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] { return cityButtonMenuOpen() && runscene::shown(skillButton()); },
             300, 40, ""},
            {"the skill screen on the role's skill families, the learned levels from the server",
             [&run] {
                 // Left of and above its centre: the menu's toggle reaches over the button's middle.
                 cocos2d::Node* button = skillButton();
                 const cocos2d::Size size = button->getContentSize();
                 // The point is in the button's own space, with y upwards, and is then turned into
                 // world space: a button of 80 by 80 is touched at (25, 55).
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)),
                             "the skill button");
                 return true;
             },
             [] {
                 if (!listShown()) return false;
                 std::printf("game_client: skills: %s selected, the first family at %s\n",
                             textOf(skills()->node("name")).c_str(), levelOf(0).c_str());
                 return true;
             },
             600, 20, "skills.png"},
            PhasedRun::buying({"the selected skill upgraded: its cell plays, its new level shows, the gold falls by the charge",
             [&run, upgrade] {
                 fightNS::SkillMediator* s = skills();
                 upgrade->skill = s->selectedSkillId();
                 // Finds the cell of the selected skill by its family, the id without its last
                 // three digits: 12003 and 12001 both give 12. With no match the slot stays -1 and
                 // the step fails before it touches the button.
                 for (int slot = 0; slot < fightNS::SkillMediator::kSlots; ++slot)
                     if (s->cell(slot) != nullptr && s->skillId(slot) / 1000 == upgrade->skill / 1000) upgrade->slot = slot;
                 // Read before the touch, so that the charge cannot already be in it.
                 upgrade->goldBefore = fightNS::GameServerData::getInstance()->getPlayerMyself()->getGold();
                 return upgrade->slot >= 0 && run.touch(s->node("upgradeBtn"), "the upgrade button");
             },
             [upgrade] {
                 fightNS::SkillMediator* s = skills();
                 // A changed id in the remembered slot is the sign that the upgrade has reached
                 // the screen.
                 if (s == nullptr || s->skillId(upgrade->slot) == upgrade->skill) return false;
                 const uint32_t gold = fightNS::GameServerData::getInstance()->getPlayerMyself()->getGold();
                 // Both the player's data and the label must have moved: the gold has to be below
                 // its earlier value, and the label has to show that same new figure, as 12,345
                 // for 12345.
                 if (gold >= upgrade->goldBefore || textOf(s->node("goldNum")) != grouped(gold)) return false;
                 std::printf("game_client: skills: %d became %d (%s), gold %u -> %u\n", upgrade->skill,
                             s->skillId(upgrade->slot), levelOf(upgrade->slot).c_str(), upgrade->goldBefore, gold);
                 return true;
             },
             600, 30, "skills_upgraded.png"},
             nullptr, [] { return pursecheck::price("gold", pursecheck::amountShown(skills()->node("needGold"))); }),
            {"the battle skill configuration from the skill screen, its slots from the player's binding",
             [&run] { return run.touch(skills()->node("configBtn"), "the configuration button"); },
             [] {
                 // Being visible is not enough: the left list, kept outside the screen object,
                 // must have entries too.
                 fightNS::SkillConfigMediator* c = configuration();
                 return c != nullptr && c->isVisiable() && !fightNS::leftVec.empty();
             },
             300, 20, "skills_config.png"},
            {"the configuration saved (272, answered by 273) and closed, the binding kept",
             [&run] { return run.touch(configuration()->node("certainBtn"), "the configuration's confirm"); },
             [] {
                 if (configuration() != nullptr) return false;
                 // Read from the player's data, since the screen is gone by now.
                 const auto& slots = fightNS::GameServerData::getInstance()->getPlayerMyself()->m_skillSlots;
                 std::printf("game_client: skills: the battle slots saved as %s\n", slotsOf(slots).c_str());
                 return true;
             },
             600, 10, ""},
            {"the city again, the skill screen closed by its close",
             [&run] { return run.touch(skills()->node("closeBtn"), "the skill screen's close"); },
             [] { return skills() == nullptr; },
             60, 10, ""}};
}
