#pragma once
#include <memory>
#include <functional>

#include "comm/TEventHandle.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
struct tagUnLockCond;
struct tagMapSet;

namespace cocos2d {
class Node;
}

namespace fightNS {

// Where the result screen (battle 1) and the exit screen (battle 12) differ in their shared
// restart, next-stage, main-city and hero-challenge buttons.
struct NextStageProfile {
    int fullSetStages;         // passed normal stages of chapter 1 for the full button set
    float threeButtonX;        // main city at +x, restart at -x, with the next stage shown
    float twoButtonX;          // main city at +x, restart (or next) at -x
    float loneCityX;           // the main-city button alone, on stages other than elite
    bool teamCopyRestricted;   // a team copy gets the restricted set
    bool teamCopyLeavesRoom;   // a team copy leaves with 678 instead of 78
    bool clickSound;           // sound event 22 on restart, next stage and main city

    static NextStageProfile resultScreen();
    static NextStageProfile exitScreen();
};

// The next-stage controls of the result and exit screens, written once: which of the buttons
// "retunpoint_btn", "returncity_btn" and "nextRaid_btn" (with their captions) are offered and
// where, the checks behind each (tries, entries, strength, unlock conditions), their notices
// and dialogs (battle screen 10 on the screen's target), and the requests: 51 to restart, 78
// or 678 to leave, 49 for the raid records, 396 to occupy. The map is always the player's
// current scene. The owning screen binds its view, target and visibility, forwards its
// selectors and its model's 52 and 77 here, and keeps the operation names on its controller.
// Main thread only.
class NextStageControls {
public:
    static constexpr int kRaidRecords = 49;
    static constexpr int kRaidCreate = 51;
    static constexpr int kRaidStart = 77;
    static constexpr int kLeave = 78;
    static constexpr int kLeaveRoom = 678;
    static constexpr int kOccupy = 396;
    static constexpr unsigned int kDialogScreen = 10;
    static constexpr unsigned int kRaidMapScreen = 13;
    static constexpr unsigned int kRaidDetailScreen = 14;
    static constexpr unsigned int kHeroChallengeScreen = 17;
    static constexpr unsigned int kStrengthScreen = 19;
    static constexpr unsigned int kExitScreen = 12;

    explicit NextStageControls(const NextStageProfile& profile);
    ~NextStageControls();
    NextStageControls(const NextStageControls&) = delete;
    NextStageControls& operator=(const NextStageControls&) = delete;

    // `view` holds the buttons; dialogs and screens opened from here go on `target`;
    // `setVisible` hides the screen for a restart and shows it again when the server refuses;
    // `enableButtons` is run when an occupation dialog opens (may be empty).
    void bind(GUILayer* view, cocos2d::Node* target, std::function<void(bool)> setVisible,
              std::function<void()> enableButtons = {});
    // The damage written into the occupier record (the shown total or the screen's own).
    void setDamage(unsigned int damage) { m_damage = damage; }
    // The stage the player occupies, for the occupation question (9999).
    void setOccupiedStage(int raidId) { m_occupiedStage = raidId; }

    void initRaidRecord();
    bool checkRaidCoolDown(int mapId) const;
    int findNextRaid(int mapId) const;
    // 1 when both conditions hold; otherwise 0 with the failed one's index and kind kept.
    int unLock(const tagUnLockCond* conditions);
    void showUnlockWarning(int mapId);
    // 28 the strength dialog; 9999 and 9998 the occupation dialogs.
    void showWarningDialog(int kind);
    void goToRaidDetail(int mapId);
    bool checkRaidRecord(int raidId) const;
    int findActivityCount(int activityId) const;
    bool checkPlayerStrength(int mapId) const;
    void onRaidRecordCall();

    void onRestartClick();
    void onNextRaidClick();
    void onTheMaincityClick();
    void onBackToHeroClick();

    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onOccupyCertainClick(TEvent* event);

    // What the screen's model sends and hears.
    // This screen's restart: one creation out until its answer or its report after a drop.
    void sendCreate(unsigned int mapId);
    void onMainCityCall();
    // The leave request of a screen: 678 in a team copy where the profile says so, else 78.
    static void sendLeave(const NextStageProfile& profile);
    void onRaidCreateBack(TEvent* event);
    void onRaidStartNotify(TEvent* event);

    int failedIndex() const { return m_failedIndex; }
    int failedKind() const { return m_failedKind; }

private:
    void placePair(const char* button, const char* caption, float x);
    void showPair(const char* button, const char* caption, bool shown);
    void writeOccupier();
    void clickSound() const;

    NextStageProfile m_profile;
    RequestLock m_createOut;
    HeldRef<GUILayer> m_view;
    cocos2d::Node* target() const;  // the screen's target, null once it has gone

    cocos2d::Node* m_target = nullptr;
    std::weak_ptr<const void> m_targetLife;
    std::function<void(bool)> m_setVisible;
    std::function<void()> m_enableButtons;
    unsigned int m_damage = 0;
    int m_occupiedStage = 0;
    int m_failedIndex = 0;
    int m_failedKind = 0;

    TEventHandle<NextStageControls> m_cancel{this, &NextStageControls::onCancelClick};
    TEventHandle<NextStageControls> m_certain{this, &NextStageControls::onCertainClick};
    TEventHandle<NextStageControls> m_occupyCertain{this, &NextStageControls::onOccupyCertainClick};
};

// The stage-kind, activity and text helpers the end-of-battle screens share.
namespace stage_rules {
// The current scene's map row; null without one.
const tagMapSet* currentMap();
int currentMapKind();  // 0 without a row
bool isActivityWithEntries(int activityId);  // 1, 2, 6 and 7
// The text of a tagChinese row, empty without it.
const char* text(int textId);
// The layout both end-of-stage screens stand on, at the visible size on `parent` (which holds
// it too), with "cityNode" shown and "label1" and "label2" outlined in black. The caller owns
// the reference it returns.
GUILayer* loadStageEndView(cocos2d::Node* parent);
}  // namespace stage_rules

}  // namespace fightNS
