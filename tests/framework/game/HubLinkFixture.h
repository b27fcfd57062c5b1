#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CommonRequest.pb.h"
#include "framework/game/LinkFixture.h"
#include "game/GameServerData.h"

// Records local messages of the given ids in order, with the data pointer each carried.
class LocalMessages {
public:
    struct Entry {
        int id;
        void* data;
    };
    explicit LocalMessages(std::vector<int> ids) : ids_(std::move(ids)) {
        for (int id : ids_) TMessage::getInstance()->listenMsg(id, handle_);
    }
    ~LocalMessages() {
        for (int id : ids_) TMessage::getInstance()->removeMsg(id, handle_);
    }
    void on(TEvent* e) {
        int id = 0;
        e->getType(id);
        seen.push_back({id, e->data});
        if (onMessage) onMessage(id, e->data);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Entry& e : seen) out.push_back(e.id);
        return out;
    }
    std::vector<Entry> seen;
    // Called during the post, while the data is alive.
    std::function<void(int, void*)> onMessage;

private:
    std::vector<int> ids_;
    TEventHandle<LocalMessages> handle_{this, &LocalMessages::on};
};

// A logged-in link to the local game server with the data hub made before any answer, so the
// hub's models hear every answer before the test's recorder does.
class HubLink : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        hub_ = fightNS::GameServerData::getInstance();
        answers_.listen(2);
        connectAndLogin(bus_, answers_);
    }

    // Sends with `send` and waits until `answerId` has been dispatched once more.
    bool ask(int answerId, const std::function<void()>& send) {
        listenOnce(answerId);
        const size_t before = answers_.withId(answerId).size();
        send();
        return pump([&] { return answers_.withId(answerId).size() > before; });
    }
    // Has the server push a notice and waits until it has been dispatched.
    bool pushed(uint16_t id) {
        listenOnce(id);
        const size_t before = answers_.withId(id).size();
        if (!server_.pushNotice(id)) return false;
        return pump([&] { return answers_.withId(id).size() > before; });
    }
    // A field-less request.
    void sendCommon(uint16_t id) {
        CommonRequest r;
        tool_->send(id, r);
    }
    // The frames of `id` the server received so far.
    size_t sent(uint16_t id) const { return server_.receivedWithId(id).size(); }
    bool waitSent(uint16_t id, size_t count) {
        return server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(id).size() >= count; }, 30000);
    }
    template <class M>
    M lastSent(uint16_t id) const {
        M m;
        const auto frames = server_.receivedWithId(id);
        if (!frames.empty()) m.ParsePartialFromString(frames.back().body);
        return m;
    }
    void setSocial(const std::function<void(SocialWorld&)>& change) {
        SocialWorld w = server_.social().world();
        change(w);
        server_.social().setWorld(w);
    }
    void setHoldings(const std::function<void(HoldingsWorld&)>& change) {
        HoldingsWorld w = server_.holdings().world();
        change(w);
        server_.holdings().setWorld(w);
    }

    fightNS::GameServerData* hub_ = nullptr;
    BusRecorder bus_;
    DispatchRecorder answers_;

private:
    void listenOnce(int id) {
        for (int known : listened_)
            if (known == id) return;
        listened_.push_back(id);
        answers_.listen(id);
    }
    std::vector<int> listened_;
};
