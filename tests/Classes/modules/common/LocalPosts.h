#pragma once
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"

// Notes every post of the listed local messages on the global bus, with the int its data
// points to (or kNoData), for the life of the object.
class LocalPosts {
public:
    static constexpr int kNoData = -99999;
    struct Post {
        int id;
        int value;
        const void* data;
    };
    explicit LocalPosts(std::vector<int> ids) : ids_(std::move(ids)) {
        for (int id : ids_) TMessage::getInstance()->listenMsg(id, handle_);
    }
    ~LocalPosts() {
        for (int id : ids_) TMessage::getInstance()->removeMsg(id, handle_);
    }
    LocalPosts(const LocalPosts&) = delete;
    LocalPosts& operator=(const LocalPosts&) = delete;

    std::vector<Post> of(int id) const {
        std::vector<Post> out;
        for (const Post& p : posts_)
            if (p.id == id) out.push_back(p);
        return out;
    }
    const std::vector<Post>& all() const { return posts_; }
    void clear() { posts_.clear(); }

private:
    void heard(TEvent* event) {
        int id = 0;
        if (event) event->getType(id);
        const void* data = event ? event->data : nullptr;
        posts_.push_back({id, data ? *static_cast<const int*>(data) : kNoData, data});
    }
    std::vector<int> ids_;
    std::vector<Post> posts_;
    TEventHandle<LocalPosts> handle_{this, &LocalPosts::heard};
};
