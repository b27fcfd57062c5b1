/*
 * Turns a login screen number into a newly allocated mediator, or null for a number without a
 * screen. LoginScene and the reconnect dialog ask the manager for screens by these numbers, so the
 * numbers must stay in step with their callers.
 */
#include "modules/login/LoginMediatorManager.h"

#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/login/DecompressMediator.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/login/announcementUI/ImageNotifyMediator.h"
#include "modules/login/announcementUI/TextAnnouncementMediator.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"
#include "modules/login/loginUI/IndexUIMediator.h"
#include "modules/login/loginUI/SDKLoginMediator.h"
#include "modules/login/roleCreateUI/RoleCreateUIMediator.h"
#include "modules/newbie/GuideScreens.h"
#include "modules/login/roleListUI/RoleListUIMediator.h"
#include "modules/login/serverListUI/ServerListMediator.h"
#include "modules/login/testLoginUI/LoginUIMediator.h"

namespace fightNS {

CMediator* LoginMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 0: return new SDKLoginMediator();
        case 1: return new IndexUIMediator();
        case 2: return new LoginUIMediator();
        case 3: return new RoleListUIMediator();
        case 4: return new RoleCreateUIMediator();
        case 5: return new ServerListMediator();
        case 6:
        // Both numbers use the same class but get separate objects. showReconnectDialog casts
        // screen 15 to this class unchecked, so another class here would break it.
        case 15: return new CommonTipsWindowMediator();
        case 8: return new ConnectLoadingMediator();
        // LoginScene casts this screen to AnnouncementMediator without a check.
        case 9: return new AnnouncementMediator();
        case 10: return new TextAnnouncementMediator();
        case 11: return new ImageNotifyMediator();
        case 13: return new Guide7Mediator();
        case 14: return new DecompressMediator();
        // Reached by the gaps 7 and 12 as well as by larger numbers; callers test for null.
        default: return nullptr;
    }
}

}  // namespace fightNS
