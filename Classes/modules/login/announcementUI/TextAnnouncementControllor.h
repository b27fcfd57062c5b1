#pragma once
#include "inc/CControler.h"
#include "inc/CModle.h"

namespace fightNS {

// A text page takes no input and asks nothing.
class TextAnnouncementModel : public CModle {};

class TextAnnouncementControllor : public CControler {
public:
    void initModle() override { m_modle = new TextAnnouncementModel(); }
};

}  // namespace fightNS
