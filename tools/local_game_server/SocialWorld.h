#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// The other players, chat, red packets, friends and henchmen as the local game server tells
// them (a newer line-up change 161 is applied to the henchmen before it is answered): notices pushed on demand (11, 12, 24, 25, 160, 286, 292, 362, 363, 413, and 48 and 134
// of other players) and the answers to 274, 293, 155, 157, 159, 165, 171, 175, 161, 163, 641, 643, 645, the chat lines 23 and
// 390 (24, followed by the world's chat line as another player's 25), the player detail 257 (258)
// the friend request and removal 276 (277) and 282 (283), the stamina gifts 287 (288) and 289
// (290), the VIP cards 513 (514) and their claim 515 (516), the applications agreed to and refused 278 (279) and 280
// (281), the sent applications 291 (292), the search 295 (296) and the suggestions 297 (298). A
// test sets a
// world of its own; the default one is what ./run enters. Safe on any thread.
struct SocialWorld {
    struct ScenePlayer {
        uint64_t id;
        std::string name;
        std::vector<std::pair<uint32_t, uint32_t>> attrs;
        uint32_t curHp, campType;
    };
    struct Friend {
        uint64_t id;
        std::string name;
        uint32_t fc, lv, state, exp, powerSend, powerRecv, job, vip;
    };
    struct FriendList {
        uint32_t result = 0;
        std::vector<Friend> players;
        uint32_t powerSendCount = 0, powerRecvCount = 0;
    };
    struct Henchman {
        uint32_t id, lv, star, quality, qualityLevel, state;
        std::vector<uint32_t> equip;
        // The newer list's fields; statepos is the global support slot + 1 while state is 1.
        uint32_t pos = 0, statepos = 0, fc = 0, levelexp = 0;
    };
    // A henchman bag section of the newer list: its slots and the purchases made.
    struct HenchmanSection {
        uint32_t id, slots, bought;
    };
    static std::vector<Henchman> defaultList();
    struct Chat {
        uint32_t type;
        uint64_t sender;
        std::string name, content;
        uint32_t vip;
    };
    // The player every 257 is answered with, whatever id it asks for.
    struct Detail {
        struct Piece {
            uint32_t id, strengthen, upgrade;
        };
        struct Stone {
            uint32_t pos, id, level;
        };
        uint32_t result = 0;
        uint64_t id = 40001;
        std::string name = "talker";
        std::vector<std::pair<uint32_t, uint32_t>> info = {{41, 20}, {31, 1}, {43, 1500}, {35, 1}};
        std::vector<Piece> equip;
        std::vector<float> attr;  // by attribute id
        std::vector<Henchman> machai;
        std::vector<Stone> mingge;
    };
    struct RedGift {
        uint32_t result, id, type;
        std::string name;
        uint32_t msgId;
        std::vector<std::string> argv;
        uint32_t vip;
    };

    std::vector<ScenePlayer> entering = {{30001, "wanderer", {{1, 1000}, {41, 20}, {42, 2}}, 900, 1}};
    uint64_t leaving = 30001;
    // 48 and 134 of another player.
    uint64_t attrPlayer = 30001;
    std::vector<std::pair<uint32_t, float>> attrs = {{1, 1200.0f}};
    uint64_t skillPlayer = 30001;
    std::vector<uint32_t> skills = {2001, 0, 2002};
    // 413 of another player.
    uint64_t henchmenPlayer = 30001;
    uint32_t henchmenResult = 0;
    std::vector<Henchman> henchmen = {{101, 10, 1, 2, 0, 1, {}}};
    // The player's own henchmen (163 -> 164): five served ones in dan 1, the first two placed.
    uint32_t listResult = 0;
    std::vector<Henchman> list = defaultList();
    std::vector<HenchmanSection> henchmanSections = {{1, 30, 0}, {2, 30, 0}, {3, 30, 0}};

    uint32_t chatResult = 0;  // 24, pushed or answering 23 and 390
    Chat chat = {0, 40001, "talker", "hello", 1};
    RedGift redGift = {0, 7, 1, "giver", 302, {"giver"}, 2};
    // A grab (364 -> 365): 0 with the points won, 33 when the packet is gone, anything else.
    uint32_t grabResult = 0, grabScore = 88;
    FriendList friends = {0, {{40001, "friend", 500, 20, 0, 0, 0, 0, 1, 0}}, 0, 0};  // 274 -> 275
    FriendList applications;                                                        // 293 -> 294
    FriendList sentApplications;                                                    // pushed as 292
    uint32_t friendOperatorResult = 0;                                              // 286
    uint32_t newFriendResult = 0;                                                   // 362
    uint32_t friendAddResult = 0, friendDeleteResult = 0;                           // 277, 283
    // Stamina gifts given (287 -> 288) and taken (289 -> 290): answered with the ids asked for;
    // on 0 the friends are marked and the day's counters raised, and the gifts taken give the
    // player the sample stamina a gift, times the cards held (a month card valid while the
    // clock is below its deadline), told with the role's attributes (48).
    uint32_t giveResult = 0, takeResult = 0;
    uint32_t cardResult = 0, monthDeadline = 0, lifetimeFlag = 0;                   // 513 -> 514
    // Today's card rewards: a claim (515 -> 516, `type` 1 or 2) of a card held and not yet
    // claimed marks it claimed; any other fails with 1 and changes nothing.
    uint32_t monthRewardState = 0, lifetimeRewardState = 0;
    // Applications agreed to (278 -> 279: on 0 they become friends) and refused (280 -> 281),
    // answered with the ids asked for.
    uint32_t agreeResult = 0, refuseResult = 0;
    FriendList suggestions;                                                         // 297 -> 298
    // 295 -> 296: the player found by any name, none for 0.
    uint32_t searchResult = 0;
    uint64_t searchFound = 40001;
    Detail detail;                                                                  // 258
    uint32_t composeResult = 0, composeId = 101;                                    // 155 -> 156
    uint32_t drinkResult = 0, qualityResult = 0, protectResult = 0;                 // 157 -> 158, 171 -> 172, 161 -> 162
    uint32_t wearResult = 0, equipComposeResult = 0;                                // 165 -> 166, 175 -> 176
    uint32_t starUpResult = 0, starUpNewId = 102;                                   // 159 -> 160, or pushed
    // The newer henchmen's actions, applied to `list` on 0: a potion drunk (157) adds its
    // experience to the henchman's total, a star-up (159) adds a star, a merge (641 -> 642) and a
    // sale (643 -> 644) take the swallowed and sold henchmen away, a slot purchase (645 -> 646)
    // counts one more purchase of the section.
    std::map<uint32_t, uint32_t> potionExp = {{91100, 50}, {91200, 200}, {91300, 1000}};
    uint32_t mergeResult = 0, sellResult = 0, slotBuyResult = 0;
};

class SocialAnswers : public AreaAnswers<SocialWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);
    // The body of a notice this area pushes; false for another id.
    bool notice(uint16_t id, std::string& body) const;
};
