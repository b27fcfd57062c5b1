#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"

class TEvent;

namespace fightNS {

// Listens to the one local message on which its popup rebuilds its content.
class AbstracInstructionModel : public CModle {
public:
    AbstracInstructionModel() = default;
    ~AbstracInstructionModel() override;

    void inited() override {}
    // A negative id, or the one already listened to, changes nothing.
    void addUpdateMessageListerner(int id);
    void onUpdateContentHandler(TEvent* event);

    int listenedId() const { return m_msgId; }

private:
    int m_msgId = -1;
    TEventHandle<AbstracInstructionModel> m_handle{this, &AbstracInstructionModel::onUpdateContentHandler};
};

}  // namespace fightNS
