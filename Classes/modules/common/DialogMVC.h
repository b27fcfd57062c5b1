#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"
#include "inc/HeldRef.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class GuideLayer;
class GuideRectLayer;
class NPCDialogMediator;
class TipsNode;
struct GuiPareStruct;

// ---------------------------------------------------------------- NPC dialog

class NPCDialogModel : public CModle {};

// Plays a quest's conversation (local 320, a pointer to the quest id): the character's line and
// the player's line, each with its speaker's portrait, one tap ("onReturnClick", sound 9) each.
// Which lines, and who speaks first, follow the quest state of the player's record: handing in
// (2) the player first, otherwise the character. The last tap hides the view and posts 321.
class NPCDialogController : public CControler {
public:
    ~NPCDialogController() override;
    void inited() override;
    void initModle() override;
    void onConversation(TEvent* event);
    void onReturnClick(TEvent* event);

    int m_questId = 0;
    bool m_npcLine = false;     // the character's line is showing
    bool m_playerLine = false;  // the player's line is showing, or needs no tap

private:
    TEventHandle<NPCDialogController> m_play{this, &NPCDialogController::onConversation};
    ViewEvents<NPCDialogController> m_events;
};

// The conversation view of the quest dialog, made and owned by it; no screen number.
class NPCDialogMediator : public CMediator {
public:
    ~NPCDialogMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;
    // Visibility and touches together; hiding runs the guide's level-up checks.
    void setVisible(bool visible);
    GUILayer* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUILayer> m_view;  // the target holds it too
};

// ---------------------------------------------------------------- quest dialog

// Hides the box on the accept answer (93) whatever its result, and on a successful hand-in (95).
class DialogModel : public CModle {
public:
    ~DialogModel() override;
    void inited() override;
    void onAccepted(TEvent* event);
    void onFinished(TEvent* event);
    // Hands the quest in (94), one hand-in out at a time: its reward is paid once. False when
    // nothing went out.
    bool finish(int questId);

private:
    RequestLock m_finishOut;
    TEventHandle<DialogModel> m_accepted{this, &DialogModel::onAccepted};
    TEventHandle<DialogModel> m_finished{this, &DialogModel::onFinished};
};

// Fills the box for a task (local 319: a pointer to the quest id followed by its state), runs
// its action button (accept in state 0, hand in in state 2), the taps on its reward icons
// (tips, a henchman's in town 91) and its close box, and shows the box again when the
// conversation ends (321). Local 369 makes it forget its guide overlays.
class DialogController : public CControler {
public:
    static constexpr int kCloseTarget = 99999;

    ~DialogController() override;
    void initModle() override;
    void inited() override;
    void onShow(TEvent* event);
    void onConversationOver(TEvent* event);
    void onStopGuide(TEvent* event);
    void onAcceptClick(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    // Fills the box for the quest; a missing quest record leaves it as it was, cells empty.
    void fill(int questId, int state);

    int m_questId = 0;
    int m_questState = 0;
    std::vector<cocos2d::Sprite*> m_rewardSprites;  // the layout's icons of the filled cells
    int m_cellIds[3] = {};
    int m_selected = -1;  // a reward sprite's place, kCloseTarget, or -1
    bool m_touchBegan = false;
    TipsNode* m_lastTips = nullptr;

private:
    void resetRewardCells();
    void fillRewards(int rewardId);
    void showRewardTips(int place);

    TEventHandle<DialogController> m_show{this, &DialogController::onShow};
    TEventHandle<DialogController> m_over{this, &DialogController::onConversationOver};
    TEventHandle<DialogController> m_stop{this, &DialogController::onStopGuide};
    ViewEvents<DialogController> m_events;
};

// Town screen 17, the quest dialog: the character's portrait, the quest's text, up to three
// reward cells and the accept or hand-in button, over the main-city interface; before it, the
// quest's conversation in the NPC dialog. Lives until the town's screens are released; hiding
// keeps it. Main thread only.
class DialogMediator : public CMediator {
public:
    ~DialogMediator() override;
    void inited() override;
    void initContorler() override;
    // False without a view or parent; true while the conversation shows; else the view's state.
    bool isVisiable() override;
    // Visibility and touches together; hiding runs the guide's level-up checks.
    void setVisible(bool visible);
    // Frames "acceptBtn" for a tutorial step (mask or rectangle by its kind; an overlay of that
    // kind already up is left alone). False when the layout has no "acceptBtn".
    bool ClickButtonGuide(const GuiPareStruct& step);
    // Removes the mask or else the rectangle overlay; true when one went.
    bool removeGuideOverlay();
    void forgetGuideOverlays();

    GUILayer* getView() const { return m_view; }
    NPCDialogMediator* getNpcDialog() const { return m_npcDialog; }
    GuideLayer* getGuideLayer() const { return m_guides.layer; }
    GuideRectLayer* getGuideRectLayer() const { return m_guides.rectLayer; }
    cocos2d::Node* node(const char* name) const;
    cocos2d::Node* cellNode(const char* format, int n) const;

private:
    HeldRef<GUILayer> m_view;  // the target holds it too
    NPCDialogMediator* m_npcDialog = nullptr;  // owned
    GuideOverlays m_guides;
};

}  // namespace fightNS
