#include "modules/login/announcementUI/AnnouncementMediator.h"

namespace fightNS {

bool AnnouncementMediator::isEnterGame = false;

}  // namespace fightNS
