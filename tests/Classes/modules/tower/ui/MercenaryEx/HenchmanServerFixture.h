#pragma once
// The henchman screens' tests over a local game server: the manager emptied around each test,
// the player at level 30, served lists dispatched as they arrive, and records found by id and pos;
// the answers of the henchman actions come from the server's world, and waitHeard counts them.
#include <vector>

#include "../../../common/PopupServerFixture.h"
#include "HenchmanRows.h"
#include "ListBagAnswer.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "game/MercenaryManagerEx.h"

class HenchmanServerTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // The tests serve the henchmen and the chip bag themselves. Once the older manager is
        // made, a chip bag makes it ask for the list again and any star-up answer for the chip
        // bag: the server's list or bag would replace what a test served.
        server_.social().setMode(163, AnswerMode::Withhold);
        server_.holdings().setMode(26, AnswerMode::Withhold);
        m()->clear();
        setAttr(41, 30);
        for (int id : {158, 160, 642, 644, 646}) heard_.listen(id);
    }
    // Screens of the test hang on parent_; they go before the manager's records.
    void TearDown() override {
        parent_->removeAllChildren();
        m()->clear();
        PopupServer::TearDown();
    }
    static fightNS::MercenaryManagerEx* m() { return fightNS::MercenaryManagerEx::getInstance(); }
    void serve(const std::vector<Served>& records) {
        MaChaiListAnswer a = henchmanList(records, 3);
        tool_->sendMsg(164, &a);
    }
    // The chip bag (27 of type 9) holding `count` of one chip item.
    void serveChips(int item, int count) {
        ListBagAnswer chips;
        chips.set_result(0);
        chips.set_bagtype(9);
        chips.set_validitembagnum(10);
        MachaiBagGrid* g = chips.add_chip();
        g->set_id(static_cast<uint32_t>(item));
        g->set_num(static_cast<uint32_t>(count));
        g->set_pos(1);
        g->set_ts(0);
        tool_->sendMsg(27, &chips);
    }
    // The server's henchman world changed for this test.
    template <class F>
    void editWorld(F edit) {
        SocialWorld w = server_.social().world();
        edit(w);
        server_.social().setWorld(w);
    }
    static MercenaryInfoEx* record(int id, int pos) {
        for (int dan = 1; dan <= 3; ++dan)
            for (MercenaryInfoEx* r : m()->getMercenaryInfoList(dan))
                if (r->id == id && r->pos == pos) return r;
        return nullptr;
    }
};
