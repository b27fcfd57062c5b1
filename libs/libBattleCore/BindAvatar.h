#pragma once
#include <cstdint>
#include <map>

namespace fightNS {

class BindEffectSet;
class EntityController;
class EntityEffect;
class FramePlayer;

// The wing effects bound to the act a frame player plays: one looping effect per bind id,
// made from the owner's wing avatar and the act's name the first time its bind key frame is
// entered, drawn behind the owner's images and mirrored with them, re-placed and re-synchronised
// every time. reset() (every act start) frees them. A wing without a wing row or avatar row
// binds nothing (with a log line), an avatar without a name binds nothing.
class BindAvatar {
public:
    explicit BindAvatar(FramePlayer* player) : m_player(player) {}
    virtual ~BindAvatar();
    BindAvatar(const BindAvatar&) = delete;
    BindAvatar& operator=(const BindAvatar&) = delete;

    void setBindEffect(BindEffectSet* set, EntityController* controller);
    void reset();

    FramePlayer* m_player;
    std::map<int, EntityEffect*> m_binds;

private:
    // The bound effect of `key` while the entity manager still lists it under the id it had
    // when bound; a bind whose effect went (the battle's end frees every entity) is forgotten
    // unread, as its pooled object may be another effect's by now.
    EntityEffect* boundEffect(int key);

    std::map<int, uint64_t> m_bindIds;
};

}  // namespace fightNS
