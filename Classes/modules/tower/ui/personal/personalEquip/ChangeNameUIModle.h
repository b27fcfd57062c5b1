#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CModle.h"
#include "modules/common/RequestLock.h"

class TEvent;

namespace fightNS {

// The rename request (442) and its answer (443). The name sent is kept: the player may edit
// the box while the answer is on its way, and the role takes the name the server accepted. One
// rename is out at a time: another sends nothing until the answer or the report after a drop.
class ChangeNameUIModle : public CModle {
public:
    static constexpr int kRenameRequest = 442;
    static constexpr int kRenameAnswer = 443;

    ~ChangeNameUIModle() override;
    void inited() override;

    void requestRename(const std::string& name);
    void onAnswerChangeName(TEvent* event);

private:
    std::string m_sentName;
    RequestLock m_renameOut;
    TEventHandle<ChangeNameUIModle> m_answer{this, &ChangeNameUIModle::onAnswerChangeName};
};

}  // namespace fightNS
