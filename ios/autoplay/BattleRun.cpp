/*
 * Plays one stage from the city to its win and back, as a state machine stepped by eachFrame(): a
 * phase waits for its screen, touches something on it and hands over through newPhase(). In the
 * Asked phase the hero is steered by script until the win message switches to the result screen.
 * The message handlers only set flags and counts, which the frame steps read. Along the way the
 * amounts the screens state are summed in m_purseSaid and, back in the city, compared with the
 * purse noted by start(). The run ends in leaving(), or in fail() from wherever it stands.
 */
#include "BattleRun.h"

#include <cstdio>
#include <utility>

#include "DamageNode.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "HeroInputScript.h"
#include "IBattleInterface.h"
#include "RunScene.h"
#include "RaidStartNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "modules/battle/BattleMediatorManager.h"
#include "engine/FrameCapture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/GameServerData.h"
#include "inc/GUINode.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "modules/common/IconManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidController.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/raidUI/RaidResultMediator.h"
#include "modules/tower/ui/raidUI/SweepManager.h"

namespace {

// The stage script's wave: the two raiders at their placement ids.
constexpr unsigned long long kRaiders[] = {7101, 7102};
constexpr int kMonsterDead = 636;
constexpr int kWon = 619;
constexpr int kRewardBack = 83;
constexpr const char* kWho = "battle";
constexpr int kStickFinger = 0;
constexpr float kStickReach = 60;
constexpr unsigned kRaidMapScreen = 12, kDetailScreen = 13, kSweepScreen = 14;
// The stage's place on the map's elite tab: its chapter's page, its slot on the page.
constexpr int kStagePage = BattleRun::kStage / 1000, kStageSlot = BattleRun::kStage % 10;

// Gives null for a hidden screen as well as a missing one. Code that must know a screen is really
// gone asks the manager directly, as sweepClosed() does.
CMediator* shownTownScreen(unsigned id) {
    CMediator* screen = fightNS::TowerMediatorManager::getInstance()->getMediator(id, false);
    return screen != nullptr && screen->isVisiable() ? screen : nullptr;
}

CMediator* shownBattleScreen(unsigned id) {
    CMediator* screen = fightNS::BattleMediatorManager::getInstance()->getMediator(id, false);
    return screen != nullptr && screen->isVisiable() ? screen : nullptr;
}

// "a/battle.png" gives "a".
std::string folderOf(const std::string& picture) {
    const size_t slash = picture.find_last_of('/');
    return slash == std::string::npos ? "." : picture.substr(0, slash);
}

// Null while there is no entity manager, so fight() can ask for the raiders before the battle
// exists.
fightNS::Entity* entity(unsigned long long id) {
    fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
    return m != nullptr ? m->getEntityById(id) : nullptr;
}

using runscene::alive;
using runscene::hero;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// Unlike shownBattleScreen() this does not ask whether the screen is visible; watchResult() needs
// only that it exists.
fightNS::SettlementMediator* resultScreen() {
    return static_cast<fightNS::SettlementMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::SettlementMediator::kScreen, false));
}

std::string text(cocos2d::Node* node) {
    // The cast takes a null node too, so a node the layout lacks reads as an empty text.
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "";
}

}  // namespace

// The folder is taken from the member, because the parameter has been moved from by then. This
// relies on m_picture being declared before m_pictureDir in the class, as members are initialised
// in declaration order.
BattleRun::BattleRun(std::string picture, std::string resultPicture, int limitFrames)
    : m_picture(std::move(picture)),
      m_pictureDir(folderOf(m_picture)),
      m_resultPicture(std::move(resultPicture)),
      m_limitFrames(limitFrames) {}

BattleRun::~BattleRun() {
    ServerTool::getInstance()->removeMsg(77, m_startHandle);
    ServerTool::getInstance()->removeMsg(kRewardBack, m_rewardHandle);
    TMessage::getInstance()->removeMsg(kMonsterDead, m_deadHandle);
    TMessage::getInstance()->removeMsg(kWon, m_wonHandle);
    TMessage::getInstance()->removeMsg(fightNS::SweepManager::kPlaybackEnded, m_sweepHandle);
    // A run dropped in mid-fight must not leave the script's controls held; lift() does the same
    // for the finger on the stick and does nothing if it is not down.
    if (m_fighting) m_script.release();
    lift();
}

void BattleRun::start() {
    m_started = true;
    // This limit spans the whole run, while newPhase() restarts a second one for each phase.
    m_stepWait.start(m_limitFrames);
    ServerTool::getInstance()->listenMsg(77, m_startHandle);
    ServerTool::getInstance()->listenMsg(kRewardBack, m_rewardHandle);
    TMessage::getInstance()->listenMsg(kMonsterDead, m_deadHandle);
    TMessage::getInstance()->listenMsg(kWon, m_wonHandle);
    TMessage::getInstance()->listenMsg(fightNS::SweepManager::kPlaybackEnded, m_sweepHandle);
    // Taken before the first phase, so that what the sweep and the stage cost or bring falls after
    // the noted purse.
    notePurse();
    std::printf("game_client: %s: the hero walks to the city's right portal\n", kWho);
    m_phase = Phase::Portal;
    newPhase();
}

void BattleRun::newPhase() {
    // Two measures start together: the frame count, which lets a new screen settle before it is
    // touched, and the wait, after which a phase gives up.
    m_phaseFrames = 0;
    m_phaseWait.start(kWaitFrames);
}

void BattleRun::lift() {
    // Keeps a touch that never began, or was already cancelled, from being cancelled; portal(),
    // fail() and the destructor can all call this freely.
    if (!m_fingerDown) return;
    m_touches.cancelled(kStickFinger, 0, 0);
    m_fingerDown = false;
}

void BattleRun::portal() {
    // Looked at before the time limit, so a map that opens on the last frame still counts.
    if (shownTownScreen(kRaidMapScreen) != nullptr) {
        lift();
        std::printf("game_client: %s: the portal opened the stage map\n", kWho);
        m_phase = Phase::Map;
        newPhase();
        return;
    }
    if (m_phaseWait.passed()) return fail("the city's right portal did not open the stage map");
    // Tried again each frame until the stick takes the finger. After that the finger simply stays
    // down and the hero keeps walking until the map opens.
    if (!m_fingerDown) m_fingerDown = runscene::holdStick(m_touches, kStickFinger, kStickReach);
    if (!m_fingerDown && m_phaseFrames > kSettleFrames) fail("no joystick on the city's screen");
}

void BattleRun::map() {
    // Nothing is looked up during the settling frames. After them a missing map or tab fails at
    // once, without further waiting, since portal() has already seen the map open.
    if (m_phaseFrames < kSettleFrames) return;
    auto* raid = dynamic_cast<fightNS::RaidMediator*>(shownTownScreen(kRaidMapScreen));
    if (raid == nullptr || !runscene::touch(m_touches, raid->node("eliteBtn"), "the map's elite tab", kWho))
        return fail("the stage map has no elite tab");
    m_phase = Phase::EliteTab;
    newPhase();
}

void BattleRun::eliteTab() {
    auto* raid = dynamic_cast<fightNS::RaidMediator*>(shownTownScreen(kRaidMapScreen));
    fightNS::RaidController* tabs = raid != nullptr ? raid->getRaidController() : nullptr;
    // The page counts only once the tabs are in elite mode; until then it stays null and the phase
    // goes on waiting.
    GUILayer* page = tabs != nullptr && tabs->getMode() == fightNS::RaidController::kElite ? tabs->pageLayer(kStagePage) : nullptr;
    cocos2d::Node* icon = page != nullptr ? page->getRegisterNodeByName("pic" + std::to_string(kStageSlot)) : nullptr;
    // The icon's tag must be the stage's own number, so a slot that exists but does not carry this
    // stage is waited on and not touched.
    if (icon == nullptr || icon->getTag() != static_cast<int>(kStage)) {
        if (m_phaseWait.passed()) fail("the elite tab shows no open sample elite stage");
        return;
    }
    // The count runs from the touch on the tab and not from the icon's appearance, so an icon that
    // shows up late is touched at once.
    if (m_phaseFrames < kSettleFrames) return;
    std::printf("game_client: %s: the elite tab shows chapter %d\n", kWho, tabs->getCurrentPage());
    if (!runscene::touch(m_touches, icon, "the sample elite stage on the map", kWho))
        return fail("the elite tab's sample stage is not shown");
    m_phase = Phase::Detail;
    newPhase();
}

void BattleRun::detail() {
    auto* screen = dynamic_cast<fightNS::RaidDetailMediator*>(shownTownScreen(kDetailScreen));
    // The detail of another stage is treated like no detail: the phase waits, then fails.
    if (screen == nullptr || screen->getRaidDetailController()->getStage() != static_cast<int>(kStage)) {
        if (m_phaseWait.passed()) fail("the stage's tap opened no detail");
        return;
    }
    if (m_phaseFrames < kSettleFrames) return;
    std::printf("game_client: %s: the detail of stage %u shows (%s)\n", kWho, kStage,
                runscene::labelText(screen->node("raid_title")).c_str());
    if (!runscene::picture(m_pictureDir, "stage_detail.png", "the stage's detail", kWho)) return fail("no picture of the detail");
    // Read before the touch, while the detail is still in front.
    sayStamina(screen, "the sweep");
    if (!runscene::touch(m_touches, screen->node("eliminate1"), "the detail's sweep", kWho))
        return fail("the detail has no sweep button");
    m_phase = Phase::Sweep;
    newPhase();
}

// The stamina the detail says one sweep or one entry of the stage takes.
void BattleRun::sayStamina(fightNS::RaidDetailMediator* screen, const char* what) {
    const pursecheck::Purse says = pursecheck::price("stamina", pursecheck::amountShown(screen->node("strength")));
    // Called once for the sweep and once for the stage, so the prices add up: 6 shown both times
    // makes 12 in the sum.
    m_purseSaid = m_purseSaid + says;
    std::printf("game_client: %s: purse check: the detail says %s takes %s\n", kWho, what, pursecheck::said(says, true).c_str());
}

// The flag is never cleared, as the run plays only one sweep.
void BattleRun::onSweepPlayed(TEvent*) { m_sweepPlayed = true; }

void BattleRun::sweep() {
    auto* result = dynamic_cast<fightNS::RaidResultMediator*>(shownTownScreen(kSweepScreen));
    // Both are needed: the message that the playback ended, and a result controller that is
    // enabled again to take the closing touch.
    if (result == nullptr || !m_sweepPlayed || !result->getRaidResultController()->isEnabled()) {
        if (m_phaseWait.passed()) fail("the sweep's result was not played back");
        return;
    }
    std::printf("game_client: %s: the sweep's result played back (80 answered by 81), %zu reward icons\n", kWho,
                result->getRaidResultController()->getRewardIcons().size());
    pursecheck::Purse rounds(0, 0);
    fightNS::SweepManager* sweeps = fightNS::SweepManager::getInstance();
    // Stops at the number of rounds or of cells, whichever is smaller, and passes over a cell that
    // is missing. Rounds showing 100 and 120 add 220 gold.
    for (int i = 0; i < sweeps->getTimes() && i < fightNS::SweepManager::kMostCells; ++i)
        if (GUINode* cell = sweeps->getCell(i)) rounds.add("gold", pursecheck::amountShown(cell->getRegisterNodeByName("gold1")));
    m_purseSaid = m_purseSaid + rounds;
    std::printf("game_client: %s: purse check: the sweep's rounds say %s\n", kWho, pursecheck::said(rounds, true).c_str());
    if (!runscene::picture(m_pictureDir, "stage_sweep.png", "the sweep's result", kWho)) return fail("no picture of the sweep");
    // A touch outside the result's panel closes it.
    cocos2d::Node* panel = result->getPanel();
    if (panel == nullptr || panel->getParent() == nullptr) return fail("the sweep's result has no panel");
    // A node's position is given in its parent's space, so the parent and not the panel converts
    // it.
    const cocos2d::Vec2 centre = panel->getParent()->convertToWorldSpace(panel->getPosition());
    const cocos2d::Vec2 outside =
        m_touches.windowPointFor(cocos2d::Vec2(centre.x, centre.y + fightNS::RaidResultController::kHalfHeight + 20));
    // Began and ended in the same frame make a tap. The stick's finger number is free again,
    // because portal() lifted it when the map opened.
    m_touches.began(kStickFinger, outside.x, outside.y);
    m_touches.ended(kStickFinger, outside.x, outside.y);
    m_phase = Phase::SweepClosed;
    newPhase();
}

void BattleRun::sweepClosed() {
    // Asks for existence and not visibility: a result that is merely hidden does not count as
    // closed.
    if (fightNS::TowerMediatorManager::getInstance()->getMediator(kSweepScreen, false) != nullptr) {
        if (m_phaseWait.passed()) fail("a touch outside the sweep's result did not close it");
        return;
    }
    if (m_phaseFrames < kSettleFrames) return;
    std::printf("game_client: %s: the sweep's result closed by a touch outside it\n", kWho);
    auto* screen = dynamic_cast<fightNS::RaidDetailMediator*>(shownTownScreen(kDetailScreen));
    // The detail is in front again, and its price is now counted a second time, for entering the
    // stage.
    if (screen != nullptr) sayStamina(screen, "the stage");
    if (screen == nullptr || !runscene::touch(m_touches, screen->node("startBattle"), "the detail's start", kWho))
        return fail("the detail has no start button");
    // This phase has no method of its own: eachFrame() goes on to fight() and later watchResult(),
    // and only the whole run's time limit applies there.
    m_phase = Phase::Asked;
    newPhase();
}

void BattleRun::onRaidStart(TEvent* event) {
    // The cast is right only because this handler listens to message 77 alone; another message's
    // data would be read as the wrong type.
    const auto* start = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (start == nullptr || start->raid_id() != kStage || m_entered) return;
    m_entered = true;
    std::printf("game_client: the raid starts (77); the detail enters the battle scene %d (scene id %u)\n", SCENE_BATTLE,
                me()->getSceneId());
}

void BattleRun::onMonsterDead(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    for (unsigned long long id : kRaiders)
        if (event->data == entity(id)) {
            ++m_dead;
            std::printf("game_client: raider %llu died (636) after %d frames of the fight\n", id, m_fightFrames);
        }
}

void BattleRun::onWon(TEvent*) {
    // A win counts once, and only after fight() has seen the wave. The flag set here sends the
    // next frame to watchResult().
    if (m_won || !m_fighting) return;
    m_won = true;
    std::printf("game_client: the stage is won (619) after %d frames of the fight; raiders dead %d, hero HP %.0f\n",
                m_fightFrames, m_dead, hero() != nullptr ? hero()->m_judge->m_hp : 0.0f);
}

void BattleRun::onReward(TEvent* event) {
    // An answer that comes before the win is not counted, so watchResult() waits for one that
    // follows it.
    if (!m_won || m_rewarded || event == nullptr || event->data == nullptr) return;
    m_rewarded = true;
    std::printf("game_client: the reward answer (83) reached the result screen\n");
}

// The marks come from three separate pools, for normal hits, critical hits and misses; their used
// counts together give those on screen.
int BattleRun::marksRising() {
    return fightNS::static_nomalDamage.getUsedCount() + fightNS::static_criticalDamage.getUsedCount() +
           fightNS::static_missNode.getUsedCount();
}

bool BattleRun::picture(const std::string& path, const char* what) {
    runscene::checkShownTexts(path, kWho);
    const bool saved = cocos2d::FrameCapture::saveFrameToFile(path);
    if (saved)
        std::printf("game_client: picture of the %s: %s (%d damage marks rising)\n", what, path.c_str(), marksRising());
    else
        std::fprintf(stderr, "game_client: no picture could be written to %s\n", path.c_str());
    // fight() stores this in m_pictured, so a picture that could not be written is tried again on
    // a later frame.
    return saved;
}

// Marks the run as failed and lets go of the stick and the script, but does not leave the calling
// method; a caller with steps still to come has to return right after it.
void BattleRun::fail(const char* why) {
    std::fprintf(stderr, "game_client: %s\n", why);
    m_failed = true;
    lift();
    if (m_fighting) m_script.release();
}

void BattleRun::eachFrame() {
    if (!m_started || finished()) return;
    m_stepWait.tick();
    m_phaseWait.tick();
    // Checked ahead of the phase, so no phase acts once the whole run's time is up.
    if (m_stepWait.passed()) {
        std::fprintf(stderr, "game_client: the battle step did not end within %.0f s\n", m_stepWait.seconds());
        // The reason follows the furthest point reached, latest first: a pictured result also
        // means a win, so testing m_won first would hide that case.
        fail(m_resultPictured ? "the city did not come back after the result"
             : m_won          ? "the result screen did not show the reward"
                              : "the raiders were not beaten");
        return;
    }
    ++m_phaseFrames;
    switch (m_phase) {
        case Phase::Portal: return portal();
        case Phase::Map: return map();
        case Phase::EliteTab: return eliteTab();
        case Phase::Detail: return detail();
        case Phase::Sweep: return sweep();
        case Phase::SweepClosed: return sweepClosed();
        // The one phase that falls through to the fight below; the others have returned by then.
        case Phase::Asked: break;
        case Phase::NextDetail: return nextDetail();
        case Phase::NextClosed: return nextClosed();
        case Phase::Leaving: return leaving();
    }
    if (m_won) watchResult();
    else fight();
}

void BattleRun::fight() {
    fightNS::Entity* own = hero();
    if (!m_fighting) {
        // The stage script brings its wave once the battle has loaded.
        fightNS::Entity* first = entity(kRaiders[0]);
        // The raiders may not be there on the same frame, so the fight begins only when both of
        // them and the hero are found.
        if (first == nullptr || entity(kRaiders[1]) == nullptr || own == nullptr) return;
        m_fighting = true;
        std::printf("game_client: in the battle: hero at (%.0f, %.0f), the stage's raiders at (%.0f, %.0f) and "
                    "(%.0f, %.0f); fighting\n",
                    own->getPixPosX(), own->getPixPosZ(), first->getPixPosX(), first->getPixPosZ(),
                    entity(kRaiders[1])->getPixPosX(), entity(kRaiders[1])->getPixPosZ());
    }
    // Only a hero who is present and not alive has fallen; one that is not found is not taken for
    // dead.
    if (own != nullptr && !alive(own)) {
        fail("the hero fell");
        return;
    }
    fightNS::Entity* target = nullptr;
    // The first living raider in list order is the target, so the hero stays on 7101 until it is
    // dead and then turns to 7102, instead of switching between them.
    for (unsigned long long id : kRaiders)
        if (alive(entity(id))) {
            target = entity(id);
            break;
        }
    if (target == nullptr) {
        // The wave is beaten; the script's win follows once the dying raiders have left.
        if (!m_pictured) m_pictured = picture(m_picture, "battle");
        // With no target left the controls are let go, and this repeats each frame until the win
        // message ends the fight.
        m_script.release();
        ++m_fightFrames;
        return;
    }
    // The picture waits for a damage number rising over a struck fighter.
    if (!m_pictured && heroInReach(own, target) && marksRising() >= kMarksInPicture)
        m_pictured = picture(m_picture, "battle");
    ++m_fightFrames;
    if (!m_script.steer(own, target)) fail("the battle interface has no joystick or attack button");
}

void BattleRun::watchResult() {
    fightNS::SettlementMediator* screen = resultScreen();
    if (screen == nullptr) {
        // No waiting here: on the first frame after the win message the result screen must already
        // exist.
        fail("the win opened no result screen");
        return;
    }
    // The reward's answer and the end of the animation may come in either order; both are needed
    // before the values are read.
    if (!m_rewarded || !screen->controller()->aniFinished()) return;
    // Counts only frames on which both conditions held, giving the amounts time to finish counting
    // up. A limit of 60 would return 59 times and go on at the 60th.
    if (++m_countUp < kCountUpFrames) return;
    std::printf("game_client: the result screen shows %s and %s\n", text(screen->node("value1")).c_str(),
                text(screen->node("value2")).c_str());
    // The gold is the amount beside the gold coin, in whichever slot it came.
    pursecheck::Purse reward(0, 0);
    cocos2d::SpriteFrame* gold = fightNS::IconManager::getInstance()->getSpriteFrameByName("GoldCoin.png");
    // The slot is known by the picture it displays: if only coin3 is visible with the gold frame,
    // value3 alone is added and the other slots' values are left out.
    for (int n = 1; n <= 4; ++n) {
        auto* coin = dynamic_cast<cocos2d::Sprite*>(screen->node(("coin" + std::to_string(n)).c_str()));
        if (coin != nullptr && coin->isVisible() && coin->isFrameDisplayed(gold))
            reward.add("gold", pursecheck::amountShown(screen->node(("value" + std::to_string(n)).c_str())));
    }
    m_purseSaid = m_purseSaid + reward;
    std::printf("game_client: %s: purse check: the result screen says %s\n", kWho, pursecheck::said(reward, true).c_str());
    // Taken before the touch below, which moves on from the result screen. eachFrame() also reads
    // the flag to word a later timeout.
    m_resultPictured = picture(m_resultPicture, "result screen");
    if (!runscene::touch(m_touches, screen->node("nextRaid_btn"), "the result's next-stage button", kWho))
        return fail("the result screen offers no next stage");
    m_phase = Phase::NextDetail;
    newPhase();
}

void BattleRun::nextDetail() {
    // Now the detail is the battle scene's own, under another id and manager than the one detail()
    // used in the city.
    auto* screen = dynamic_cast<fightNS::RaidDetailMediator*>(shownBattleScreen(fightNS::RaidDetailMediator::kBattleScreen));
    if (screen == nullptr || screen->getRaidDetailController()->getStage() != static_cast<int>(kNextStage)) {
        if (m_phaseWait.passed()) fail("the next-stage button opened no detail of the next stage");
        return;
    }
    if (m_phaseFrames < kSettleFrames) return;
    std::printf("game_client: %s: the next stage's detail shows (stage %u, %s)\n", kWho, kNextStage,
                runscene::labelText(screen->node("raid_title")).c_str());
    if (!runscene::picture(m_pictureDir, "stage_detail_next.png", "the next stage's detail", kWho))
        return fail("no picture of the next stage's detail");
    if (!runscene::touch(m_touches, screen->node("rotary"), "the detail's close", kWho))
        return fail("the next stage's detail has no close");
    m_phase = Phase::NextClosed;
    newPhase();
}

void BattleRun::nextClosed() {
    // As in sweepClosed(), the detail must be gone from the manager and not just out of sight.
    if (fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::RaidDetailMediator::kBattleScreen, false) != nullptr) {
        if (m_phaseWait.passed()) fail("the detail's close did not close it");
        return;
    }
    if (m_phaseFrames < kSettleFrames) return;
    // The map lies under the detail, so after the settling frames it is expected at once and its
    // absence fails without more waiting.
    auto* raid = dynamic_cast<fightNS::RaidMediator*>(shownBattleScreen(fightNS::RaidMediator::kBattleScreen));
    if (raid == nullptr || !runscene::touch(m_touches, raid->node("close"), "the stage map's close", kWho))
        return fail("no stage map under the closed detail");
    m_phase = Phase::Leaving;
    newPhase();
}

void BattleRun::leaving() {
    if (GameSceneManage::getInstance()->getCurrentSceneId() != SCENE_TOWER) {
        if (m_phaseWait.passed()) fail("the stage map's close did not leave the stage (78) for the city");
        // Held at zero until the city's scene is current, so the settling frames and the purse's
        // waiting time count from the arrival and not from the touch on the close.
        m_phaseFrames = 0;
        return;
    }
    // The town is built over a few frames once its scene runs.
    if (m_phaseFrames < kSettleFrames) return;
    // Called frame after frame until the purse has been judged; the run is marked done only on a
    // frame after that.
    if (!m_purseChecked) return checkPurse();
    std::printf("game_client: %s: the stage left (78, answered by 79), back in the city\n", kWho);
    m_done = true;
}

void BattleRun::notePurse() {
    m_purseBefore = pursecheck::shownWithStamina();
    // Emptied together with the new reading, so the sum holds only what was said since this purse
    // was noted.
    m_purseSaid = {};
    if (m_purseBefore)
        std::printf("game_client: %s: purse check: the city shows %s\n", kWho, pursecheck::said(*m_purseBefore, false).c_str());
    else
        pursecheck::mismatch(std::string(kWho) + ": the city shows no purse before the stage");
}

// Waits in the city a while for the shown purse to have moved by what the screens said.
void BattleRun::checkPurse() {
    // Without a first reading there is nothing to compare, and notePurse() has already reported
    // that.
    if (!m_purseBefore) {
        m_purseChecked = true;
        return;
    }
    // Read anew each frame, because the shown purse may catch up late. Agreement is judged at
    // once, while a difference is waited out: with 30 settling and 100 waiting frames it would be
    // judged at frame 130.
    const std::optional<pursecheck::Purse> now = pursecheck::shownWithStamina();
    // Not the phase's whole wait: the step's own deadline would run out first.
    if (pursecheck::disagreement(*m_purseBefore, m_purseSaid, now) && m_phaseFrames < kSettleFrames + pursecheck::kWaitFrames)
        return;
    pursecheck::judge(kWho, "the sweep, the stage and its reward", *m_purseBefore, m_purseSaid, now);
    // Set whichever way the judgement went, so leaving() can finish and the purse is judged just
    // once.
    m_purseChecked = true;
}
