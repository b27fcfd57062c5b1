#pragma once
// The henchman screens' tests over a local game server: the manager emptied around each test,
// the player at level 30, served lists dispatched as they arrive, and records found by id and pos.
#include <vector>

#include "../../../common/PopupServerFixture.h"
#include "HenchmanRows.h"
#include "MaChaiListAnswer.pb.h"
#include "game/MercenaryManagerEx.h"

class HenchmanServerTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        m()->clear();
        setAttr(41, 30);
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
    static MercenaryInfoEx* record(int id, int pos) {
        for (int dan = 1; dan <= 3; ++dan)
            for (MercenaryInfoEx* r : m()->getMercenaryInfoList(dan))
                if (r->id == id && r->pos == pos) return r;
        return nullptr;
    }
};
