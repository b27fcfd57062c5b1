/*
 * Builds the phases that drive the chat window and the player view by touches on their nodes. The
 * helpers look both mediators up again on each call instead of keeping a pointer, because the
 * windows open and close between phases. Conditions read the message list for what has arrived and
 * the table for the cell to touch. Later actions use what an earlier condition waited for, so the
 * order of the phases matters.
 */
#include "ChatRun.h"

#include <cstdio>

#include "RunScene.h"
#include "engine/EditBox.h"
#include "engine/TableViewCell.h"
#include "game/ChatData.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace {

// Null when the lookup yields no mediator of this type; the last phase reads that as the window
// being closed.
fightNS::CharUIMediator* chat() {
    return dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
}
fightNS::ViewPlayerMediator* playerView() {
    return dynamic_cast<fightNS::ViewPlayerMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::ViewPlayerMediator::kTownScreen, false));
}
cocos2d::Node* chatNode(const char* name) { return chat() != nullptr ? chat()->node(name) : nullptr; }

// Hands out the live list, so lines that arrive later show at the next call.
std::vector<std::unique_ptr<fightNS::ChatDataBase>>& worldLines() {
    return fightNS::GameServerData::getInstance()->getChatData()->getMsgList(0);
}
uint64_t ownId() { return fightNS::GameServerData::getInstance()->getPlayerMyself()->getId(); }

bool ownLineShown() {
    for (const auto& line : worldLines())
        if (line->senderId == ownId() && line->content == kRunChatLine) return true;
    return false;
}
// The row of the last line another player sent, or -1.
int otherRow() {
    const auto& lines = worldLines();
    // Counts down on an unsigned index: with three lines the body sees 2, 1, 0, and an empty list
    // never enters it.
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i]->senderId != ownId() && lines[i]->senderId != 0 && lines[i]->chatType != 3) return static_cast<int>(i);
    return -1;
}
// Takes the list index as the table's row, so both must keep the same order. A newer line from
// another player moves the row, hence the fresh search at each call.
cocos2d::Node* otherCell() {
    const int row = otherRow();
    return chat() != nullptr && row >= 0 ? chat()->getTable()->cellAtIndex(row) : nullptr;
}

}  // namespace

// The actions on the box use chat() unchecked, so they must stay behind the phase that waits for
// the window. The send phase wants otherRow() > 0: the own line in row 0 with the answer in row 1
// passes, another player's line in row 0 does not.
std::vector<PhasedRun::Phase> chatPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the chat window opened by the chat strip's loudspeaker",
             [&run] { return run.touch(runscene::shownNamed("speaker"), "the chat strip's loudspeaker"); },
             [] { return chat() != nullptr && chat()->isVisiable() && chat()->getChatType() == 0; },
             120, 20, ""},
            {"the chat box's keyboard",
             [&run] { return run.touch(chat()->getBox(), "the chat box"); },
             [] { return chat()->getBox()->isEditing(); },
             60, 2, ""},
            {"the line typed",
             [] {
                 cocos2d::ui::EditBox* box = chat()->getBox();
                 box->insertText(kRunChatLine);
                 box->closeKeyboard();
                 std::printf("game_client: chat: typed \"%s\"\n", kRunChatLine);
                 return true;
             },
             [] { return chat()->getBox()->getText() == kRunChatLine; },
             30, 2, ""},
            {"the own world line and the answering line of another player",
             [&run] { return run.touch(chatNode("sendBtn"), "the send button"); },
             [] { return ownLineShown() && otherRow() > 0 && otherCell() != nullptr; },
             300, 20, "city_chat.png"},
            {"the popup on the other player's line",
             [&run] { return run.touch(otherCell(), "the other player's line"); },
             [] { return runscene::shown(chatNode("m_NodeForBtn")); },
             60, 10, ""},
            {"the other player's view, filled by the server's detail",
             [&run] { return run.touch(chatNode("findBtn"), "the profile action"); },
             [] {
                 fightNS::ViewPlayerMediator* view = playerView();
                 return view != nullptr && view->isVisiable() && !view->controller()->getPlayerName().empty();
             },
             300, 30, "city_player_view.png"},
            {"the player's view closed by its close button",
             [&run] { return run.touch(playerView()->node("close"), "the view's close"); },
             [] { return playerView() == nullptr; },
             120, 10, ""},
            {"the chat window closed by its close button",
             [&run] { return run.touch(chatNode("close"), "the chat's close"); },
             [] { return chat() == nullptr; },
             120, 10, ""}};
}
