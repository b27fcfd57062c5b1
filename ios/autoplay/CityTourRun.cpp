/*
 * Plays one scripted part of the city by putting touches into the game and watching, frame after
 * frame, for what they bring about. start() sets a budget of frames; eachFrame() then hands each
 * frame to the chosen part's method, which picks up at m_phase, does one small piece of work and
 * returns. m_phaseFrames, the frames since its last reset, lets a screen settle before it is
 * pictured or tapped. A tap that cannot be made, or a state that contradicts the script, ends the
 * run through fail(). The waiting-city part also rewrites the waited boss's opening in the game's
 * own table and starts over when a re-login throws the player back to the town.
 */
#include "CityTourRun.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "BossRaidRules.h"
#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "RunScene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/vip/VIPInfoMVC.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/mainCityUI/WaitCityMVC.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossLayer.h"
#include "TownScreensRun.h"
#include "modules/common/WaitUtil.h"
#include "engine/Label.h"
#include "comm/ServerTimeManager.h"
#include "core/GameSceneManage.h"
#include "modules/battle/BattleManager.h"

namespace {

constexpr const char* kWho = "city tour";
// Screen numbers as the town's mediator manager knows them; getMediator() is asked for them with
// false as its second argument throughout.
constexpr unsigned kVipScreen = 43, kVipInfo = 44, kRewardPopup = 75, kDialogue = 17, kWorldMap = 11;
constexpr int kStickFinger = 0;
constexpr float kStickLeft = -60;
constexpr int kTownFrames = 90;  // a town built anew settles meanwhile
constexpr int kWaitedBoss = 2, kWorldBossKind = 1, kBossFunction = 50;
constexpr int kBossLead = 30;  // seconds from the gate's tap to the boss's opening
constexpr int kDaySeconds = 24 * 3600;
// The two main quest states that lead to a character: 0 to the one that gives the quest, 2 to the
// one that takes it back. questWalk() fails on any other state.
constexpr int kToAccept = 0, kToHandIn = 2;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

using runscene::hero;

// Looks the node up anew on each call, since the city may have been rebuilt. Null when mediator 0
// is absent or is not the main city's; callers hand that on to runscene::touch() and fail the run
// when it reports false.
cocos2d::Node* cityNode(const char* name) {
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
    return city != nullptr ? city->node(name) : nullptr;
}

}  // namespace

CityTourRun::CityTourRun(Part part, std::string pictureDir) : m_part(part), m_pictureDir(std::move(pictureDir)) {}

// A run dropped halfway through a journey may still hold the joystick, so the finger is taken off
// while the injector still exists.
CityTourRun::~CityTourRun() { lift(); }

// Can be called at any time: m_fingerDown makes it do nothing when no finger is held. The touch is
// cancelled rather than ended, and the flag is cleared so that it is cancelled once.
void CityTourRun::lift() {
    if (!m_fingerDown) return;
    m_touches.cancelled(kStickFinger, 0, 0);
    m_fingerDown = false;
}

void CityTourRun::start() {
    m_started = true;
    // The world map makes two journeys, and the waiting city has a count-down and a battle to sit
    // through, so both get twice the frames.
    m_deadline.start(kWaitFrames * (m_part == Part::WorldMap || m_part == Part::WaitingCity ? 2 : 1));
}

// Lifts the finger first, because a failed run gets no further frames in which to do so. It
// returns nothing, which lets the void methods write "return fail(...)"; a method that returns
// bool must return after it by itself.
void CityTourRun::fail(const char* what) {
    lift();
    std::fprintf(stderr, "game_client: %s: %s\n", kWho, what);
    m_failed = true;
}

void CityTourRun::eachFrame() {
    if (!m_started || finished()) return;
    // The wait for the game's new day runs on the clock, not on the step's frames.
    ++m_phaseFrames;
    // m_holding is what the part left behind on an earlier frame. While it is set the budget
    // stands still, but m_phaseFrames goes on counting.
    if (!m_holding) m_deadline.tick();
    // Checked before the part gets its frame, so a part that would have ended on this very frame
    // still fails. Waits below that have no limit of their own rely on this one.
    if (m_deadline.passed())
        return fail(m_part == Part::QuestWalk  ? "the quest tracker's walk did not end beside its character"
                    : m_part == Part::LeftArrow ? "the VIP screen did not open from the panel's arrow"
                    : m_part == Part::WorldMap  ? "the world map's journey did not come to its town in time"
                                                : "the waiting city did not come, count down and lead into the boss raid in time");
    switch (m_part) {
        case Part::QuestWalk: return questWalk();
        case Part::LeftArrow: return leftArrow();
        case Part::WorldMap: return worldMap();
        case Part::WaitingCity: return waitingCity();
    }
}

// Phase 0 taps the quest tracker, 1 waits for the hero to stand beside the character, 2 takes the
// picture and closes the dialogue, and the last waits until the dialogue is gone.
void CityTourRun::questWalk() {
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    switch (m_phase) {
        case 0: {
            const tagQuestSet* quest = fightNS::GameConfigData::getInstance()->m_QuestSet.getDataById(me->m_mainQuestId);
            const int state = me->m_mainQuestState;
            if (quest == nullptr || (state != kToAccept && state != kToHandIn))
                return fail("the main quest leads to no character");
            // With state 0 the goal is acceptNpc, with state 2 finishNpc. It is worked out from
            // the game's data before the tap, so that phase 1 can compare the walk with a goal the
            // tracker did not supply.
            const int npc = state == kToAccept ? quest->acceptNpc : quest->finishNpc;
            bool found = false;
            // The list is run through to its end, so if two units carried the same id the last
            // one's position would be the goal.
            for (const fightNS::NpcUnit* unit : fightNS::NpcManager::getInstance()->getNpcList())
                if (unit->m_npcId == npc) {
                    m_targetX = unit->m_pos.x;
                    m_targetY = unit->m_pos.y;
                    found = true;
                }
            if (!found) return fail("the main quest's character does not stand in this town");
            if (!runscene::touch(m_touches, cityNode("secretary"), "secretary", kWho))
                return fail("the city has no quest tracker button");
            std::printf("game_client: %s: quest %d leads to character %d at (%.0f, %.0f)\n", kWho, me->m_mainQuestId, npc,
                        m_targetX, m_targetY);
            m_phase = 1;
            m_phaseFrames = 0;
            return;
        }
        case 1: {
            // The walk stops beside the character (its cell is taken) and the hero stands.
            fightNS::Entity* role = hero();
            if (role == nullptr) return fail("the hero is gone");
            const float x = role->getPixPosX();
            // Any change of x restarts the count, so the hero has to keep exactly the same x for
            // kSettleFrames frames before the walk counts as over.
            if (x != m_lastX) {
                m_lastX = x;
                m_phaseFrames = 0;
                return;
            }
            // Standing still is not enough: the hero must also be within kBeside of the
            // character's x. One who stops short of that keeps the phase waiting until the
            // deadline fails the part.
            if (m_phaseFrames < kSettleFrames || std::fabs(x - m_targetX) > kBeside) return;
            std::printf("game_client: %s: the hero walked to the quest's character (x %.0f)\n", kWho, x);
            m_phase = 2;
            m_phaseFrames = 0;
            return;
        }
        case 2: {
            if (m_phaseFrames < kSettleFrames) return;
            runscene::picture(m_pictureDir, "city_quest_walk.png", "the hero beside the quest's character", kWho);
            // Arriving beside a character opens its dialogue; its own close button shuts it.
            CMediator* dialogue = town()->getMediator(kDialogue, false);
            // The dialogue is not required. When none is shown the phase moves on without a tap,
            // and the next one finds nothing to wait for but its settle frames.
            if (dialogue != nullptr && dialogue->isVisiable()) {
                std::printf("game_client: %s: the character's dialogue opened\n", kWho);
                if (!runscene::touch(m_touches, runscene::shownNamed("close"), "close", kWho))
                    return fail("the character's dialogue has no close button");
            }
            m_phase = 3;
            m_phaseFrames = 0;
            return;
        }
        default: {
            CMediator* dialogue = town()->getMediator(kDialogue, false);
            // A dialogue still on show keeps the count at zero, so the settle frames run from the
            // moment it disappears and not from the tap on its close button.
            if (dialogue != nullptr && dialogue->isVisiable()) m_phaseFrames = 0;
            if (m_phaseFrames < kSettleFrames) return;  // its closing effect plays meanwhile
            m_done = true;
        }
    }
}

// Follows the VIP screen from the panel's arrow through its privileges, recharge cards and free
// gift to its close button. Both mediators are fetched again on each frame because they come and
// go during the phases; a phase that needs one checks it for null first.
void CityTourRun::leftArrow() {
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(kVipScreen, false));
    auto* info = dynamic_cast<fightNS::VIPInfoMediator*>(town()->getMediator(kVipInfo, false));
    // The one way to change phase here: it zeroes the frame count with it, which settled() depends
    // on.
    auto next = [this](int phase) {
        m_phase = phase;
        m_phaseFrames = 0;
    };
    auto settled = [this] { return m_phaseFrames >= kSettleFrames; };
    switch (m_phase) {
        case 0:
            if (!runscene::touch(m_touches, cityNode("arrow1"), "arrow1", kWho)) return fail("the panel has no arrow");
            return next(1);
        case 1:
            if (vip == nullptr || !vip->isVisiable() || !settled()) return;
            // View type 0 is the privileges view, and it is drawn by the second mediator; both
            // have to agree before the picture is taken.
            if (vip->getViewType() != 0 || info == nullptr || !info->isVisiable())
                return fail("the VIP screen did not open on its privileges view");
            runscene::picture(m_pictureDir, "city_vip.png", "the VIP screen from the panel's arrow", kWho);
            std::printf("game_client: %s: the privileges of VIP %d\n", kWho, info->getCurrentLevel());
            if (!runscene::touch(m_touches, info->node("rechargeBtn"), "rechargeBtn", kWho))
                return fail("the privileges view has no recharge button");
            return next(2);
        case 2: {
            cocos2d::Node* list = vip ? vip->node("rechargeScrollView") : nullptr;
            if (list == nullptr || !list->isVisible() || !settled()) return;
            // Slots are counted up to the first one whose card id is 0, or up to kSlots when all
            // are filled. Ids of 7, 8, 0 and 9 would give 2, as the slot after the gap is not
            // looked at.
            int cards = 0;
            while (cards < fightNS::VIPUIMediator::kSlots && vip->getCardId(cards) != 0) ++cards;
            runscene::picture(m_pictureDir, "city_vip_recharge.png", "the VIP screen's recharge cards", kWho);
            std::printf("game_client: %s: %d recharge cards\n", kWho, cards);
            if (!runscene::touch(m_touches, vip->node("btnVip"), "btnVip", kWho)) return fail("the VIP screen has no VIP tab");
            return next(3);
        }
        case 3:
            if (info == nullptr || !info->isVisiable() || !settled()) return;
            if (!runscene::touch(m_touches, info->node("receiveBtn"), "receiveBtn", kWho))
                return fail("the free gift has no claim button");
            return next(4);
        case 4: {
            CMediator* popup = town()->getMediator(kRewardPopup, false);
            if (popup == nullptr || !popup->isVisiable() || !settled()) {
                if (m_phaseFrames > kWaitFrames) return fail("no reward for the free gift");
                return;
            }
            // The popup alone does not prove the claim: the privileges view behind it must also
            // show its claimed mark, icon1.
            if (info == nullptr || !runscene::shown(info->node("icon1")))
                return fail("the free gift is not marked claimed");
            runscene::picture(m_pictureDir, "city_vip_free_gift.png", "the VIP free gift claimed", kWho);
            if (!runscene::touch(m_touches, runscene::shownNamed("sureBtn"), "sureBtn", kWho))
                return fail("the reward has no button");
            return next(5);
        }
        case 5:
            // The popup's mediator has to be gone altogether, not just hidden, before the close
            // button beneath it is tapped.
            if (town()->getMediator(kRewardPopup, false) != nullptr || !settled()) return;
            if (vip == nullptr || !runscene::touch(m_touches, vip->node("close"), "close", kWho))
                return fail("the VIP screen has no close button");
            return next(6);
        case 6: {
            // The unbought VIP gift is offered first; its second button closes everything.
            if (!settled()) return;
            // If the VIP mediator is still there after the close tap, it must be because of the
            // gift's prompt, which is then left by nextBtn. If it is already gone there was no
            // prompt, and the phase has nothing to tap.
            if (vip != nullptr) {
                cocos2d::Node* leave = runscene::shownNamed("nextBtn");
                if (leave == nullptr) return fail("the VIP screen neither closed nor offered its gift");
                if (!runscene::touch(m_touches, leave, "nextBtn", kWho)) return fail("the gift's prompt has no button");
                return next(7);
            }
            return next(7);
        }
        case 7:
            if (!settled()) return;
            // Both mediators must have been removed; one that is merely hidden counts as a failed
            // close.
            if (vip != nullptr || info != nullptr) return fail("closing left the VIP screens");
            std::printf("game_client: %s: the VIP screen closed by its close button\n", kWho);
            m_done = true;
            return;
        default:
            return;
    }
}

// m_phase holds two things: its tens tell the way out (0) from the way back (20), its units are
// the step within the journey. Phases 0 to 3 go to city 2, 10 marks the arrival for one frame, and
// 20 to 23 return to city 1.
void CityTourRun::worldMap() {
    if (m_phase < 10) {
        if (travel(2, "city_world_map.png", "city_second_town.png")) m_phase = 10;
        return;
    }
    if (m_phase == 10) m_phase = 20;  // the way back, by the same steps
    if (travel(1, "city_world_map_back.png", "city_first_town_again.png")) {
        std::printf("game_client: %s: back in the first city by the world map\n", kWho);
        m_done = true;
    }
}

// One journey's way to the map: hold the joystick left, let go once the map shows, tap the city.
// It returns true just on the frame the city is tapped; travel() ignores that and goes by m_phase.
bool CityTourRun::mapTouched(int city, const char* mapPicture) {
    const int step = m_phase % 10;
    // Keeps the journey's tens while the step moves on: at m_phase 21 the step is 1 and the base
    // 20, so the next phase is 22.
    const int base = m_phase - step;
    CMediator* map = town()->getMediator(kWorldMap, false);
    const bool mapShown = map != nullptr && map->isVisiable();
    switch (step) {
        case 0:
            // The town settles first (built anew after a journey) and whatever closed last goes.
            if (m_phaseFrames < kSettleFrames) return false;
            // A queued city animation lays a layer over the city that takes every touch, so a
            // finger put down meanwhile never reaches the joystick.
            if (fightNS::MainCityAniManager::getInstance()->getCurrentAniState() != 0) return false;
            // Tried again on each frame while the joystick cannot be held; after more than
            // kTownFrames frames in this step that becomes a failure.
            if (!runscene::holdStick(m_touches, kStickFinger, kStickLeft)) {
                if (m_phaseFrames > kTownFrames) fail("the city has no joystick");
                return false;
            }
            // Set as soon as the finger is down, because lift() goes by this flag, both when the
            // map opens and when the run fails or is destroyed.
            m_fingerDown = true;
            std::printf("game_client: %s: the joystick held to the left\n", kWho);
            m_phase = base + 1;
            m_phaseFrames = 0;
            return false;
        case 1:
            // The finger stays down over these frames and the hero keeps walking left until the
            // map shows itself. Only the part's deadline limits the walk.
            if (!mapShown) return false;
            // The stick is released before the city is tapped, so that the two touches do not
            // overlap.
            lift();
            m_phase = base + 2;
            m_phaseFrames = 0;
            return false;
        case 2: {
            if (m_phaseFrames < kSettleFrames) return false;
            runscene::picture(m_pictureDir, mapPicture, "the world map from the city's left border", kWho);
            // The map's nodes are found by name: city 2 is "city2".
            const std::string name = "city" + std::to_string(city);
            if (!runscene::touch(m_touches, runscene::shownNamed(name), name.c_str(), kWho)) {
                fail("the world map has no such city");
                return false;
            }
            m_phase = base + 3;
            m_phaseFrames = 0;
            return true;
        }
        default:
            return false;
    }
}

// True on the frame the journey is complete. Steps 0 to 2 belong to mapTouched(); step 3 is the
// wait for the other town.
bool CityTourRun::travel(int city, const char* mapPicture, const char* townPicture) {
    if (m_phase % 10 < 3) {
        mapTouched(city, mapPicture);
        return false;
    }
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // Arrival is judged by the city that the player's scene belongs to in the map table, so this
    // code needs no scene number for either town.
    const tagMapSet* row = fightNS::GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
    // The player's scene and the town's interface must both be there. Whenever one is missing the
    // count starts again, so the town has to stand for kTownFrames frames in a row.
    if (row == nullptr || row->cityId != city || runscene::shownNamed("visaul_hub") == nullptr) {
        m_phaseFrames = 0;
        return false;
    }
    if (m_phaseFrames < kTownFrames) return false;
    std::printf("game_client: %s: arrived in city %d (scene %u)\n", kWho, city, me->getSceneId());
    runscene::picture(m_pictureDir, townPicture, "the town the world map led to", kWho);
    return true;
}

namespace {
// Points into the game's own table, not at a copy: what setUpBoss() writes through it is what
// later readers of the row get.
tagWorldBossSet* waitedBoss() { return fightNS::GameConfigData::getInstance()->m_WorldBossSet.getDataById(kWaitedBoss); }
}  // namespace

// Seconds to wait before a boss can be set to open `lead` seconds from now on the same day; 0 when
// there is time enough. With a lead of 30, at 23:59:00 (86340) the sum is 86375, below 86400, so
// 0. At 23:59:30 (86370) it is 86405, so the answer is 30, the seconds left to midnight.
int secondsBeforeBossLead(time_t displayNow, int lead) {
    // A few seconds more for the taps between the set-up and the enter button's.
    constexpr int kTapSlack = 5;
    const int now = fightNS::displaySecondsOfDay(displayNow);
    return now + lead + kTapSlack < kDaySeconds ? 0 : kDaySeconds - now;
}

namespace {
// The table's "%d:%d:%d" start field, written as a time of day.
void writeStartTime(tagWorldBossSet& row, int secondsOfDay) {
    // A full day wraps to 00:00:00. For example 45296 gives 12 hours, 34 minutes and 56 seconds,
    // written as "12:34:56".
    const unsigned at = static_cast<unsigned>(secondsOfDay % kDaySeconds);
    const unsigned hours = at / 3600 % 24;
    // Two digits for each number make the text eight characters long; the size given to snprintf
    // keeps it, with its closing zero, inside the row's field.
    std::snprintf(row.startTime, sizeof(row.startTime), "%02u:%02u:%02u", hours, at / 60 % 60, at % 60);
}
}  // namespace

// Moves each boss that would open within the next hour to an hour after its opening, changing the
// rows in place. At 12:00:00 an opening at 12:20:00 becomes 13:20:00.
void holdWorldBossesPastTheRun(tagWorldBossSet* rows, int count, time_t displayNow) {
    constexpr int kHeld = 3600;
    for (int i = 0; i < count; ++i) {
        tagWorldBossSet& row = rows[i];
        // Copied before the field is overwritten, since the message below prints the old time as
        // well as the new.
        const std::string was = fightNS::fieldText(row.startTime);
        const std::optional<int64_t> opens = worldBossStartTime(was, displayNow);
        // Left as they are: a row whose start gives no time, a boss already open or opening this
        // very second, and one that opens an hour or more from now.
        if (!opens || *opens <= displayNow || *opens >= displayNow + kHeld) continue;
        const int later = fightNS::displaySecondsOfDay(static_cast<time_t>(*opens)) + kHeld;
        // An opening that would run into the next day is written as 00:00:00 and not as a wrapped
        // hour: 23:40:00 plus an hour is 88800 seconds, past the 86400 of a day.
        writeStartTime(row, later < kDaySeconds ? later : 0);
        std::printf("game_client: the world boss %d opening at %s during the run opens at %s\n", row.id, was.c_str(),
                    row.startTime);
    }
}

void CityTourRun::setUpBoss() {
    // The boss opens half a minute from now, whatever the hour, so that the waiting city counts
    // down a few seconds before it asks for the raid. Both the world boss screen and the waiting
    // city read the opening on the game's clock.
    tagWorldBossSet* row = waitedBoss();
    if (row == nullptr) return;
    const auto now = static_cast<time_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    // The hold before the game's midnight keeps the opening on the same day.
    writeStartTime(*row, fightNS::displaySecondsOfDay(now) + kBossLead);
    std::printf("game_client: %s: boss %d opens at %s\n", kWho, kWaitedBoss, row->startTime);
}

// All three are needed. A re-login alone may still be building the town, and a player put back
// into the waiting city is still on the way to the boss and has nothing to enter again.
bool bossEnteredAgain(const BossRaidSight& sight) { return sight.reloggedIn && sight.townBuilt && !sight.waitingCity; }

// Puts the part back to its first boss step. m_again stays set from here on: bossScreens() then
// leaves out the summoned tab, the midnight wait and the new opening time.
void CityTourRun::enterAgain(uint32_t scene) {
    std::printf("game_client: %s: the re-login left the boss for scene %u, entered again from the city\n", kWho, scene);
    m_again = true;
    m_phase = 0;
    m_bossStep = 0;
    m_phaseFrames = 0;
    m_holding = false;
    // The re-login that led here is counted as seen; only a later one can bring the run back to
    // this method.
    m_reloginsAtEntry = m_relogins.count();
    // A new way in, waited for as long as the first.
    m_deadline.start(kWaitFrames * 2);
}

namespace {
// Null until the screen is visible and no wait layer lies over it, so callers treat a screen still
// loading like one that has not opened.
fightNS::WorldBossUIMediator* worldBossScreen() {
    auto* s = dynamic_cast<fightNS::WorldBossUIMediator*>(town()->getMediator(fightNS::WorldBossUIMediator::kScreen, false));
    return s != nullptr && s->isVisiable() && fightNS::WaitUtil::_layer == nullptr ? s : nullptr;
}
fightNS::CallBossUIMediator* summonedBossScreen() {
    auto* s = dynamic_cast<fightNS::CallBossUIMediator*>(town()->getMediator(fightNS::CallBossUIMediator::kScreen, false));
    return s != nullptr && s->isVisiable() && fightNS::WaitUtil::_layer == nullptr ? s : nullptr;
}
}  // namespace

// The city's boss button, the world bosses (pictured), their summoned tab (pictured), back, and
// the waited boss's enter button; m_phase moves to 3 once it is touched.
void CityTourRun::bossScreens() {
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    switch (m_bossStep) {
        case 0: {
            if (m_phaseFrames < kSettleFrames) return;
            if (fightNS::MainCityAniManager::getInstance()->getCurrentAniState() != 0) return;
            // Filled in by cityFunctionButton(): true when the button sits in the city's fold-out
            // menu. A closed menu is opened first, and the step then runs again after the settle
            // frames and looks the button up anew.
            bool inMenu = false;
            cocos2d::Node* button = cityFunctionButton(kBossFunction, inMenu);
            // A town built anew after a re-login lays its buttons out over its first frames.
            if (button == nullptr) return;
            if (inMenu && !cityButtonMenuOpen()) {
                if (!runscene::touch(m_touches, runscene::shownNamed("hideBtn"), "hideBtn", kWho))
                    return fail("the city's button menu does not open");
                m_phaseFrames = 0;
                return;
            }
            if (!runscene::touch(m_touches, button, "the boss button", kWho)) return fail("the boss button is hidden");
            m_bossStep = 1;
            m_phaseFrames = 0;
            return;
        }
        // The same screen at two moments. Step 1 is the first visit, which goes on to the summoned
        // tab; step 3 is the return from it, which enters the boss. After a re-login step 1 enters
        // the boss directly.
        case 1:
        case 3: {
            fightNS::WorldBossUIMediator* world = worldBossScreen();
            if (world == nullptr) {
                m_phaseFrames = 0;
                return;
            }
            if (m_phaseFrames < kSettleFrames) return;
            if (m_bossStep == 1 && !m_again) {
                runscene::picture(m_pictureDir, "world_boss.png", "the world bosses side by side", kWho);
                if (!runscene::touch(m_touches, world->node("tab_summoned"), "tab_summoned", kWho))
                    return fail("the world boss screen has no summoned tab");
                m_bossStep = 2;
                m_phaseFrames = 0;
                return;
            }
            // An opening past the game's midnight would read as a day gone: the run waits for the new day.
            // Entered again, the boss keeps the opening it was given.
            if (!m_again) {
                // Asked again on each frame until it gives 0, which happens once the clock has
                // passed midnight. m_holding stops the deadline meanwhile and also keeps the
                // message to a single line. The opening is then set on the same frame as the enter
                // tap, so little of the lead is lost.
                if (const int hold = secondsBeforeBossLead(
                        static_cast<time_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSecWithTimezone()), kBossLead)) {
                    if (!m_holding) std::printf("game_client: %s: %d s to the game's midnight, waited for first\n", kWho, hold);
                    m_holding = true;
                    return;
                }
                m_holding = false;
                setUpBoss();
            }
            fightNS::WorldBossLayerMediator* waited = nullptr;
            // The page shows its bosses in entries numbered from 0; empty ones are passed over and
            // the waited boss is found by its id, wherever it stands.
            for (ssize_t i = 0; i < 8; ++i)
                if (fightNS::WorldBossLayerMediator* e = world->entryAt(i); e != nullptr && e->getBossId() == kWaitedBoss)
                    waited = e;
            if (waited == nullptr) return fail("the world boss screen does not show the waited boss");
            if (!runscene::touch(m_touches, waited->node("enter_btn"), "enter_btn", kWho))
                return fail("the waited boss has no enter button");
            std::printf("game_client: %s: entered boss %d (kind %d) from scene %d\n", kWho, hub->bossId, hub->bossKind,
                        hub->bossReturnSceneId);
            // Read on the same frame as the tap, so the button must have stored these values by
            // the time touch() returns. The last phase of waitingCity() compares the player's
            // scene with bossReturnSceneId to know that the run is back.
            if (hub->bossKind != kWorldBossKind || hub->bossId != kWaitedBoss ||
                hub->bossReturnSceneId != static_cast<int32_t>(hub->getPlayerMyself()->getSceneId()))
                return fail("the enter button did not keep the boss and the town to come back to");
            // The mark from which waitingCity() tells a re-login that happened after the boss was
            // entered from those before.
            m_reloginsAtEntry = m_relogins.count();
            // Entered again, the boss leads to its raid's map at once when it is open, or through
            // the waiting city, which then asks for the raid of its own.
            m_phase = m_again ? 5 : 3;
            m_phaseFrames = 0;
            return;
        }
        case 2: {
            fightNS::CallBossUIMediator* summoned = summonedBossScreen();
            if (summoned == nullptr) {
                m_phaseFrames = 0;
                return;
            }
            if (m_phaseFrames < kSettleFrames) return;
            runscene::picture(m_pictureDir, "world_boss_summoned.png", "the summoned bosses, one a page", kWho);
            if (!runscene::touch(m_touches, summoned->node("tab_world"), "tab_world", kWho))
                return fail("the summoned boss screen has no world tab");
            m_bossStep = 3;
            m_phaseFrames = 0;
            return;
        }
        default: return;
    }
}

// m_phase stays 0 while bossScreens() works through its own steps. After that 3 is the arrival in
// the waiting city, 4 its moving countdown, 5 the raid's map, 6 the boss in battle and 7 the way
// back to the town.
void CityTourRun::waitingCity() {
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    fightNS::PlayerMyself* me = hub->getPlayerMyself();
    const tagWorldBossSet* boss = waitedBoss();
    if (boss == nullptr) return fail("the data has no world boss to wait for");
    if (m_phase < 3) return bossScreens();
    auto* waiting = dynamic_cast<fightNS::WaitCityUIMediator*>(town()->getMediator(fightNS::WaitCityUIMediator::kScreen, false));
    // The screen and the player's scene must agree, because either can change some frames before
    // the other.
    const bool inWaiting = waiting != nullptr && waiting->isVisiable() && me->getSceneId() == static_cast<uint32_t>(boss->waitSceneId);
    GameSceneManage* scenes = GameSceneManage::getInstance();
    const bool inBattle = scenes->getCurrentSceneId() == SCENE_BATTLE;
    // Only the phases between entering and leaving the boss look for a re-login's effect. From
    // phase 7 on the town is where the run is meant to be, so finding it there must not send the
    // player back in.
    if (m_phase >= 3 && m_phase <= 6) {
        const bool townBuilt =
            scenes->getCurrentSceneId() == SCENE_TOWER && hub->sceneLoaded && town()->getMediator(0, false) != nullptr;
        if (bossEnteredAgain({m_relogins.count() > m_reloginsAtEntry, townBuilt,
                              me->getSceneId() == static_cast<uint32_t>(boss->waitSceneId)}))
            return enterAgain(me->getSceneId());
    }
    switch (m_phase) {
        case 3: {
            // Until the waiting city shows the settle count is kept at zero. Finding the battle
            // here instead means that the countdown can no longer be seen, so the part fails at
            // once.
            if (!inWaiting) {
                if (inBattle) return fail("the waiting city was left before it was seen");
                m_phaseFrames = 0;
                return;
            }
            if (m_phaseFrames < kSettleFrames) return;
            cocos2d::Label* label = waiting->getBossLabel();
            m_countdown = label != nullptr ? label->getString() : std::string();
            std::printf("game_client: %s: in the waiting city (scene %u): \"%s\"\n", kWho, me->getSceneId(),
                        m_countdown.c_str());
            m_phase = 4;
            m_phaseFrames = 0;
            return;
        }
        case 4: {
            // Outside the waiting city the text is empty and so differs from a countdown read
            // earlier. The check of the scene below then tells a player who has left from a
            // countdown that really moved.
            cocos2d::Label* label = inWaiting ? waiting->getBossLabel() : nullptr;
            const std::string now = label != nullptr ? label->getString() : std::string();
            if (now == m_countdown) {
                // The text must change within kTownFrames frames of being read.
                if (m_phaseFrames > kTownFrames) fail("the waiting city's countdown does not move");
                return;
            }
            if (me->getSceneId() != static_cast<uint32_t>(boss->waitSceneId))
                return fail("the waiting city asked for the raid before its countdown moved");
            std::printf("game_client: %s: the countdown went from \"%s\" to \"%s\"\n", kWho, m_countdown.c_str(), now.c_str());
            runscene::picture(m_pictureDir, "city_waiting_city.png", "the waiting city with its countdown", kWho);
            m_phase = 5;
            m_phaseFrames = 0;
            return;
        }
        case 5:
            // The ask puts the player on the raid's map; the granted raid leaves for the battle.
            if (me->getSceneId() != static_cast<uint32_t>(boss->bossSceneId)) return;
            // Both texts take the same values in the same order, the name and then the map; a
            // change to one has to be made to the other.
            std::printf(m_again ? "game_client: %s: the boss raid asked for again (map %d)\n"
                                : "game_client: %s: the waiting city asked for the boss raid (map %d)\n",
                        kWho, boss->bossSceneId);
            m_phase = 6;
            m_phaseFrames = 0;
            return;
        case 6: {
            fightNS::Entity* shown = fightNS::BattleManager::getInstance()->getBoss();
            // The boss counts as standing once the battle is loaded and its holder is visible; the
            // entity alone exists earlier than that.
            const bool standing = inBattle && hub->sceneLoaded && shown != nullptr && shown->getHolder() != nullptr &&
                                  shown->getHolder()->isVisible();
            if (!standing) {
                m_phaseFrames = 0;
                // A boss made but unseen counts down its first minute from the server's stamp on
                // the game's clock, which falls behind the server's on a loaded machine: that
                // count-down is the game's to show and is waited out, as the midnight is.
                m_holding = inBattle && hub->sceneLoaded && shown != nullptr;
                return;
            }
            // The boss is in sight, so the deadline runs again from the next frame.
            m_holding = false;
            if (m_phaseFrames < kSettleFrames) return;
            std::printf("game_client: %s: the boss stands in the raid (map %u)\n", kWho, me->getSceneId());
            runscene::picture(m_pictureDir, "city_boss_battle.png", "the boss raid's battle with its boss", kWho);
            if (!runscene::touch(m_touches, runscene::shownNamed("pauseBtn"), "pauseBtn", kWho))
                return fail("the boss raid has no leave button");
            m_phase = 7;
            m_phaseFrames = 0;
            return;
        }
        default: {
            // Back means the town scene, the very scene the boss was entered from, and the city's
            // interface on show. All of it must last for kTownFrames frames in a row, as any lapse
            // zeroes the count.
            const bool back = scenes->getCurrentSceneId() == SCENE_TOWER &&
                              static_cast<int32_t>(me->getSceneId()) == hub->bossReturnSceneId &&
                              town()->getMediator(0, false) != nullptr && runscene::shownNamed("visaul_hub") != nullptr;
            if (!back) {
                m_phaseFrames = 0;
                return;
            }
            if (m_phaseFrames < kTownFrames) return;
            runscene::picture(m_pictureDir, "city_after_boss.png", "the city again, the boss raid left", kWho);
            std::printf("game_client: %s: left the boss raid for scene %u\n", kWho, me->getSceneId());
            m_done = true;
        }
    }
}
