// What the friend screens' tests share: friends of the local game server, the text, gift-rule
// and VIP rows, the list opened as the main city opens it, pressed buttons and sent ids.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FriendOperatorAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/friend/FriendMVC.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../TownTestSupport.h"

namespace friendtest {

using fightNS::FriendMediator;
using Friend = SocialWorld::Friend;

// Builds the state a friend-screen test needs and takes it down afterwards. SetUp puts small
// config tables in place, gives the player a known id, level and stamina, and starts listening to
// messages 355 and 918. A test then calls open(), which hands the local server a world and waits
// until the client's store holds its friends. From there press() fires a button's selector,
// answer() feeds a reply straight into the client and requests() reads what reached the server.
// The player, the store and the mediator managers are singletons, so what a test changes in them
// has to be undone in TearDown.
inline constexpr uint32_t kPower = 39;

inline fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
inline fightNS::FriendDataManage* store() { return fightNS::GameServerData::getInstance()->getFriendDataManage(); }
inline fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// A null node and a node of another type both give "<no label>", so a missing label fails the text
// comparison instead of crashing the test.
inline std::string labelOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "<no label>";
}
// Null counts as not visible. Only the node's own flag is read, so a node under a hidden parent
// can still report true.
inline bool visible(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }

// In the tests a state of 0 means online and another value is the second last seen; send 1 means a
// gift already given, recv 2 a gift waiting and recv 1 a gift taken. The third value falls as the
// id rises (id 100 gives 99900, id 101 gives 99899); ids must stay below 100000 or it wraps.
inline Friend friendOf(uint64_t id, uint32_t state = 0, uint32_t send = 0, uint32_t recv = 0, uint32_t vip = 1) {
    return {id, "f" + std::to_string(id), static_cast<uint32_t>(100000 - id), 10, state, 0, send, recv, 1, vip};
}
// Ids run from 100 upwards, so friendsOf(1) is the friend with id 100 and friendsOf(11) ends at
// 110.
inline std::vector<Friend> friendsOf(int n) {
    std::vector<Friend> out;
    for (int i = 0; i < n; ++i) out.push_back(friendOf(static_cast<uint64_t>(100 + i)));
    return out;
}

inline tagFormulaConstantSet giftRules() {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(15);
    r.value1 = 5;
    const float values[] = {5.0f, 3.0f, 4.0f, 2.0f, 1.5f};
    // The five floats are copied over bytes 8 to 27 of the row, so the offset depends on the
    // layout of tagFormulaConstantSet. The 3 and the 4 come back in the tests as the daily limits
    // of gifts given and gifts taken.
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + 8, values, sizeof values);
    return r;
}

struct Heard {
    std::vector<uint64_t> shown;
    int guideEnds = 0;
    // The id is copied out while the event is being handled. Message 355 must carry a pointer to a
    // 64-bit id, since the data is read without a null check.
    void onShow(TEvent* e) { shown.push_back(*static_cast<uint64_t*>(e->data)); }
    void onGuideEnd(TEvent*) { ++guideEnds; }
};

class FriendScreenTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so it has to be checked
        // here before the tables and the player are touched.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        std::vector<tagChinese> texts;
        // The " %d" shows whether a number was filled in: an online friend reads "t252 %d" as no
        // number belongs to it, while text 367 with 0 minutes reads "t367 0".
        for (int id : {252, 264, 313, 314, 315, 367, 368, 369, 370, 382, 389, 254, 255})
            texts.push_back(towntest::text(id, ("t" + std::to_string(id) + " %d").c_str()));
        texts.push_back(towntest::text(263, "deleted %s"));
        texts.push_back(towntest::text(650, "both %d"));
        texts.push_back(towntest::text(648, "month %d x%d"));
        texts.push_back(towntest::text(649, "life %d x%d"));
        texts.push_back(towntest::text(647, "none %d x%d"));
        texts.push_back(towntest::text(365, "agreed %s"));
        for (int id : {203, 249, 253, 256, 257, 262, 353, 354, 366, 378, 379, 448, 478})
            texts.push_back(towntest::text(id, ("t" + std::to_string(id)).c_str()));
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(t->m_Chinese, texts);
        formula_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{giftRules()});
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        // This limit is the second half of the "2/25" counter and the cap that a list of 25
        // friends reaches.
        vip.friendLimit = 25;
        vip_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, std::vector<tagVIPSet>{vip});
        // The player view's friend buttons open from level 1; the player is level 20.
        tagUISet friends = tableRow<tagUISet>(12);
        friends.openLevel = 1;
        ui_ = std::make_unique<HolderRows<ResMapTempete<tagUISet>, tagUISet>>(t->m_UISet, std::vector<tagUISet>{friends});
        savedId_ = me()->getId();
        // 9001 lies outside the ids the tests give to friends, applicants and suggestions, so the
        // player is never mistaken for one of them.
        me()->setId(9001);
        me()->setAttr(41, 20);
        store()->iniData();
        // Stamina 100 is well under the 999 at which a take is refused, so that refusal appears
        // only where a test raises the value.
        me()->setAttr(kPower, 100);
        TMessage::getInstance()->listenMsg(355, showHandle_);
        TMessage::getInstance()->listenMsg(918, guideHandle_);
    }
    void TearDown() override {
        // The handles go before anything is released, so messages sent while the screens close are
        // not counted in heard_.
        TMessage::getInstance()->removeMsg(355, showHandle_);
        TMessage::getInstance()->removeMsg(918, guideHandle_);
        // The private chat lives in the common manager, which town()->releaseAll() is not called
        // on, so it is released separately.
        fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
        town()->releaseAll();
        towntest::befriend(0);
        me()->setAttr(kPower, 0);
        me()->setAttr(41, 0);
        me()->setId(savedId_);
        // The tables go after the screens that read them, and the texts last, once the friend
        // store has been reset.
        ui_.reset();
        vip_.reset();
        formula_.reset();
        store()->iniData();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }

    // The list opened as the main city opens it, once the list answer is in.
    FriendMediator* open(const std::vector<Friend>& friends, uint32_t given = 0, uint32_t taken = 0,
                         std::vector<Friend> applications = {}) {
        SocialWorld w;
        w.friends.players = friends;
        w.friends.powerSendCount = given;
        w.friends.powerRecvCount = taken;
        w.applications.players = std::move(applications);
        // The world is in place before the screen is created, so the first list request is already
        // answered with these friends.
        server_.social().setWorld(w);
        auto* list = dynamic_cast<FriendMediator*>(town()->getMediator(129, true));
        if (list == nullptr) return nullptr;
        list->registerTarget(scene_);
        // For an empty list the size test holds from the start, so the two sent requests carry the
        // wait. EXPECT is used because ASSERT cannot return from a function with a result; after a
        // timeout the list is still returned.
        EXPECT_TRUE(pump([&] { return sent(274) >= 1 && sent(293) >= 1 && store()->getFriends().size() == friends.size(); },
                         30000));
        flushed();
        frames(10);
        return list;
    }
    // Dispatches the selector straight to the view, so hidden or disabled buttons respond too. For
    // row buttons the tag is the row's index from 0. The handler gets the address of a Ref
    // pointer, not the node, hence the local ref; the node is autoreleased and needs no delete.
    void press(FriendMediator* list, const char* selector, int tag = -1) {
        cocos2d::Node* item = cocos2d::Node::create();
        item->setTag(tag);
        cocos2d::Ref* ref = item;
        list->getView()->getDispatcher()->dispatchEventWith(selector, &ref);
    }
    // One inner vector per request, in order of arrival. Flushing first lets requests still on
    // their way be counted; a body that does not parse is left out.
    std::vector<std::vector<uint64_t>> requests(uint16_t id) {
        flushed();
        std::vector<std::vector<uint64_t>> out;
        for (const auto& r : server_.receivedWithId(id)) {
            FriendOperatorRequest q;
            if (q.ParseFromString(r.body)) out.emplace_back(q.playerid().begin(), q.playerid().end());
        }
        return out;
    }
    // Hands the answer to the client without going through the local server, so the server's world
    // stays as it was. Tests check the resulting notice right after the call.
    static void answer(uint16_t id, uint32_t result, std::vector<uint64_t> ids) {
        FriendOperatorAnswer a;
        a.set_result(result);
        for (uint64_t i : ids) a.add_playerid(i);
        ServerTool::getInstance()->sendMsg(id, &a);
    }
    static size_t shownRows(FriendMediator* list) {
        size_t n = 0;
        for (int i = 0; i < FriendMediator::kRows; ++i) n += visible(list->rowAt(i).root) ? 1 : 0;
        return n;
    }

    // Declared before the two handles because they are built with its address and must be
    // destroyed before it.
    Heard heard_;
    TEventHandle<Heard> showHandle_{&heard_, &Heard::onShow};
    TEventHandle<Heard> guideHandle_{&heard_, &Heard::onGuideEnd};
    // Held by pointer so that SetUp can put the rows in and TearDown can choose the moment they
    // go, rather than leaving it to member destruction.
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formula_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vip_;
    std::unique_ptr<HolderRows<ResMapTempete<tagUISet>, tagUISet>> ui_;
    uint64_t savedId_ = 0;
};

}  // namespace friendtest
