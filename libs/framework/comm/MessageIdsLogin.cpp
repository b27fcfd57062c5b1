/*
 * Maps message ids to protobuf classes for login, roles, scenes and notices, and also carries the
 * long id lists of CommonRequest and CommonAnswer. Those two classes serve features whose other
 * messages sit in the sibling tables, so a feature's ids are often split between this table and
 * another. For example, 32 is InstallEquipRequest in the item table, while 33 is CommonAnswer
 * here. A new id that uses either common class belongs in these lists, even when its feature is
 * listed elsewhere. Rows pair an id with the address of a sharedPrototype instantiation, and the
 * function at the end exposes them with their count.
 */
#include "comm/MessageIdTable.h"

#include "CommonRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "LoginAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "CreatePlayerRequest.pb.h"
#include "CreatePlayerAnswer.pb.h"
#include "DeletePlayerRequest.pb.h"
#include "DeletePlayerAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "EnterGameAnswer.pb.h"
#include "SceneAddPlayerNotify.pb.h"
#include "SceneRemovePlayerNotify.pb.h"
#include "TransferSceneRequest.pb.h"
#include "TransferSceneAnswer.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "GuideSaveProcessRequest.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "FunctionAvailableAnswer.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "NoticeTextNotify.pb.h"
#include "UpgradeAttrNotify.pb.h"
#include "ExpCardTimeNotify.pb.h"
#include "PowerPotionNumNotify.pb.h"
#include "SendSystemNoticeRequest.pb.h"
#include "PlayerRenameRequest.pb.h"

#include "comm/MessagePrototype.h"

namespace {

// Login flow: the shared field-less request and result-only answer with all their ids, then
// login, roles, player data, notices and scenes. Each class with every id it travels under.
const MessageIdRow kRows[] = {
    // CommonRequest
    {49, &sharedPrototype<CommonRequest>}, {58, &sharedPrototype<CommonRequest>},
    {76, &sharedPrototype<CommonRequest>}, {78, &sharedPrototype<CommonRequest>},
    {84, &sharedPrototype<CommonRequest>}, {86, &sharedPrototype<CommonRequest>},
    {90, &sharedPrototype<CommonRequest>}, {105, &sharedPrototype<CommonRequest>},
    {127, &sharedPrototype<CommonRequest>}, {133, &sharedPrototype<CommonRequest>},
    {177, &sharedPrototype<CommonRequest>}, {181, &sharedPrototype<CommonRequest>},
    {183, &sharedPrototype<CommonRequest>}, {190, &sharedPrototype<CommonRequest>},
    {210, &sharedPrototype<CommonRequest>}, {212, &sharedPrototype<CommonRequest>},
    {214, &sharedPrototype<CommonRequest>}, {216, &sharedPrototype<CommonRequest>},
    {220, &sharedPrototype<CommonRequest>}, {226, &sharedPrototype<CommonRequest>},
    {228, &sharedPrototype<CommonRequest>}, {239, &sharedPrototype<CommonRequest>},
    {243, &sharedPrototype<CommonRequest>}, {247, &sharedPrototype<CommonRequest>},
    {249, &sharedPrototype<CommonRequest>}, {253, &sharedPrototype<CommonRequest>},
    {255, &sharedPrototype<CommonRequest>}, {259, &sharedPrototype<CommonRequest>},
    {265, &sharedPrototype<CommonRequest>}, {270, &sharedPrototype<CommonRequest>},
    {274, &sharedPrototype<CommonRequest>}, {291, &sharedPrototype<CommonRequest>},
    {293, &sharedPrototype<CommonRequest>}, {297, &sharedPrototype<CommonRequest>},
    {302, &sharedPrototype<CommonRequest>}, {304, &sharedPrototype<CommonRequest>},
    {308, &sharedPrototype<CommonRequest>}, {312, &sharedPrototype<CommonRequest>},
    {316, &sharedPrototype<CommonRequest>}, {322, &sharedPrototype<CommonRequest>},
    {330, &sharedPrototype<CommonRequest>}, {336, &sharedPrototype<CommonRequest>},
    {338, &sharedPrototype<CommonRequest>}, {342, &sharedPrototype<CommonRequest>},
    {344, &sharedPrototype<CommonRequest>}, {352, &sharedPrototype<CommonRequest>},
    {356, &sharedPrototype<CommonRequest>}, {358, &sharedPrototype<CommonRequest>},
    {360, &sharedPrototype<CommonRequest>}, {366, &sharedPrototype<CommonRequest>},
    {372, &sharedPrototype<CommonRequest>}, {374, &sharedPrototype<CommonRequest>},
    {376, &sharedPrototype<CommonRequest>}, {378, &sharedPrototype<CommonRequest>},
    {380, &sharedPrototype<CommonRequest>}, {382, &sharedPrototype<CommonRequest>},
    {386, &sharedPrototype<CommonRequest>}, {388, &sharedPrototype<CommonRequest>},
    {394, &sharedPrototype<CommonRequest>}, {401, &sharedPrototype<CommonRequest>},
    {406, &sharedPrototype<CommonRequest>}, {410, &sharedPrototype<CommonRequest>},
    {412, &sharedPrototype<CommonRequest>}, {418, &sharedPrototype<CommonRequest>},
    {420, &sharedPrototype<CommonRequest>}, {423, &sharedPrototype<CommonRequest>},
    {427, &sharedPrototype<CommonRequest>}, {431, &sharedPrototype<CommonRequest>},
    {433, &sharedPrototype<CommonRequest>}, {435, &sharedPrototype<CommonRequest>},
    {451, &sharedPrototype<CommonRequest>}, {453, &sharedPrototype<CommonRequest>},
    {457, &sharedPrototype<CommonRequest>}, {459, &sharedPrototype<CommonRequest>},
    {464, &sharedPrototype<CommonRequest>}, {466, &sharedPrototype<CommonRequest>},
    {469, &sharedPrototype<CommonRequest>}, {473, &sharedPrototype<CommonRequest>},
    {477, &sharedPrototype<CommonRequest>}, {479, &sharedPrototype<CommonRequest>},
    {481, &sharedPrototype<CommonRequest>}, {483, &sharedPrototype<CommonRequest>},
    {485, &sharedPrototype<CommonRequest>}, {489, &sharedPrototype<CommonRequest>},
    {491, &sharedPrototype<CommonRequest>}, {495, &sharedPrototype<CommonRequest>},
    {497, &sharedPrototype<CommonRequest>}, {501, &sharedPrototype<CommonRequest>},
    {503, &sharedPrototype<CommonRequest>}, {507, &sharedPrototype<CommonRequest>},
    {509, &sharedPrototype<CommonRequest>}, {513, &sharedPrototype<CommonRequest>},
    {517, &sharedPrototype<CommonRequest>}, {519, &sharedPrototype<CommonRequest>},
    {521, &sharedPrototype<CommonRequest>}, {525, &sharedPrototype<CommonRequest>},
    {527, &sharedPrototype<CommonRequest>}, {531, &sharedPrototype<CommonRequest>},
    {533, &sharedPrototype<CommonRequest>}, {537, &sharedPrototype<CommonRequest>},
    {539, &sharedPrototype<CommonRequest>}, {543, &sharedPrototype<CommonRequest>},
    {545, &sharedPrototype<CommonRequest>}, {549, &sharedPrototype<CommonRequest>},
    {551, &sharedPrototype<CommonRequest>}, {555, &sharedPrototype<CommonRequest>},
    {557, &sharedPrototype<CommonRequest>}, {561, &sharedPrototype<CommonRequest>},
    {563, &sharedPrototype<CommonRequest>}, {567, &sharedPrototype<CommonRequest>},
    {569, &sharedPrototype<CommonRequest>}, {573, &sharedPrototype<CommonRequest>},
    {575, &sharedPrototype<CommonRequest>}, {579, &sharedPrototype<CommonRequest>},
    {585, &sharedPrototype<CommonRequest>}, {589, &sharedPrototype<CommonRequest>},
    {605, &sharedPrototype<CommonRequest>}, {609, &sharedPrototype<CommonRequest>},
    {610, &sharedPrototype<CommonRequest>}, {611, &sharedPrototype<CommonRequest>},
    {623, &sharedPrototype<CommonRequest>}, {625, &sharedPrototype<CommonRequest>},
    {627, &sharedPrototype<CommonRequest>}, {629, &sharedPrototype<CommonRequest>},
    {631, &sharedPrototype<CommonRequest>}, {635, &sharedPrototype<CommonRequest>},
    {637, &sharedPrototype<CommonRequest>}, {654, &sharedPrototype<CommonRequest>},
    {662, &sharedPrototype<CommonRequest>}, {669, &sharedPrototype<CommonRequest>},
    {676, &sharedPrototype<CommonRequest>}, {678, &sharedPrototype<CommonRequest>},
    {693, &sharedPrototype<CommonRequest>}, {699, &sharedPrototype<CommonRequest>},
    {711, &sharedPrototype<CommonRequest>}, {725, &sharedPrototype<CommonRequest>},
    {731, &sharedPrototype<CommonRequest>}, {733, &sharedPrototype<CommonRequest>},
    {740, &sharedPrototype<CommonRequest>}, {744, &sharedPrototype<CommonRequest>},
    {748, &sharedPrototype<CommonRequest>}, {750, &sharedPrototype<CommonRequest>},
    {755, &sharedPrototype<CommonRequest>}, {763, &sharedPrototype<CommonRequest>},
    {769, &sharedPrototype<CommonRequest>}, {775, &sharedPrototype<CommonRequest>},
    {776, &sharedPrototype<CommonRequest>}, {783, &sharedPrototype<CommonRequest>},
    {792, &sharedPrototype<CommonRequest>}, {800, &sharedPrototype<CommonRequest>},
    {804, &sharedPrototype<CommonRequest>},
    // CommonAnswer
    {24, &sharedPrototype<CommonAnswer>}, {33, &sharedPrototype<CommonAnswer>},
    {35, &sharedPrototype<CommonAnswer>}, {41, &sharedPrototype<CommonAnswer>},
    {52, &sharedPrototype<CommonAnswer>}, {59, &sharedPrototype<CommonAnswer>},
    {67, &sharedPrototype<CommonAnswer>}, {85, &sharedPrototype<CommonAnswer>},
    {87, &sharedPrototype<CommonAnswer>}, {100, &sharedPrototype<CommonAnswer>},
    {102, &sharedPrototype<CommonAnswer>}, {104, &sharedPrototype<CommonAnswer>},
    {109, &sharedPrototype<CommonAnswer>}, {112, &sharedPrototype<CommonAnswer>},
    {124, &sharedPrototype<CommonAnswer>}, {130, &sharedPrototype<CommonAnswer>},
    {132, &sharedPrototype<CommonAnswer>}, {142, &sharedPrototype<CommonAnswer>},
    {144, &sharedPrototype<CommonAnswer>}, {152, &sharedPrototype<CommonAnswer>},
    {158, &sharedPrototype<CommonAnswer>}, {162, &sharedPrototype<CommonAnswer>},
    {166, &sharedPrototype<CommonAnswer>}, {168, &sharedPrototype<CommonAnswer>},
    {172, &sharedPrototype<CommonAnswer>}, {176, &sharedPrototype<CommonAnswer>},
    {180, &sharedPrototype<CommonAnswer>}, {187, &sharedPrototype<CommonAnswer>},
    {197, &sharedPrototype<CommonAnswer>}, {201, &sharedPrototype<CommonAnswer>},
    {203, &sharedPrototype<CommonAnswer>}, {223, &sharedPrototype<CommonAnswer>},
    {225, &sharedPrototype<CommonAnswer>}, {227, &sharedPrototype<CommonAnswer>},
    {268, &sharedPrototype<CommonAnswer>}, {273, &sharedPrototype<CommonAnswer>},
    {300, &sharedPrototype<CommonAnswer>}, {307, &sharedPrototype<CommonAnswer>},
    {309, &sharedPrototype<CommonAnswer>}, {311, &sharedPrototype<CommonAnswer>},
    {315, &sharedPrototype<CommonAnswer>}, {317, &sharedPrototype<CommonAnswer>},
    {319, &sharedPrototype<CommonAnswer>}, {321, &sharedPrototype<CommonAnswer>},
    {323, &sharedPrototype<CommonAnswer>}, {325, &sharedPrototype<CommonAnswer>},
    {327, &sharedPrototype<CommonAnswer>}, {329, &sharedPrototype<CommonAnswer>},
    {331, &sharedPrototype<CommonAnswer>}, {333, &sharedPrototype<CommonAnswer>},
    {335, &sharedPrototype<CommonAnswer>}, {341, &sharedPrototype<CommonAnswer>},
    {343, &sharedPrototype<CommonAnswer>}, {362, &sharedPrototype<CommonAnswer>},
    {371, &sharedPrototype<CommonAnswer>}, {381, &sharedPrototype<CommonAnswer>},
    {387, &sharedPrototype<CommonAnswer>}, {397, &sharedPrototype<CommonAnswer>},
    {407, &sharedPrototype<CommonAnswer>}, {409, &sharedPrototype<CommonAnswer>},
    {415, &sharedPrototype<CommonAnswer>}, {443, &sharedPrototype<CommonAnswer>},
    {445, &sharedPrototype<CommonAnswer>}, {580, &sharedPrototype<CommonAnswer>},
    {592, &sharedPrototype<CommonAnswer>}, {594, &sharedPrototype<CommonAnswer>},
    {596, &sharedPrototype<CommonAnswer>}, {600, &sharedPrototype<CommonAnswer>},
    {606, &sharedPrototype<CommonAnswer>}, {616, &sharedPrototype<CommonAnswer>},
    {618, &sharedPrototype<CommonAnswer>}, {636, &sharedPrototype<CommonAnswer>},
    {642, &sharedPrototype<CommonAnswer>}, {644, &sharedPrototype<CommonAnswer>},
    {646, &sharedPrototype<CommonAnswer>}, {648, &sharedPrototype<CommonAnswer>},
    {650, &sharedPrototype<CommonAnswer>}, {652, &sharedPrototype<CommonAnswer>},
    {659, &sharedPrototype<CommonAnswer>}, {661, &sharedPrototype<CommonAnswer>},
    {667, &sharedPrototype<CommonAnswer>}, {670, &sharedPrototype<CommonAnswer>},
    {672, &sharedPrototype<CommonAnswer>}, {679, &sharedPrototype<CommonAnswer>},
    {691, &sharedPrototype<CommonAnswer>}, {702, &sharedPrototype<CommonAnswer>},
    {706, &sharedPrototype<CommonAnswer>}, {708, &sharedPrototype<CommonAnswer>},
    {714, &sharedPrototype<CommonAnswer>}, {718, &sharedPrototype<CommonAnswer>},
    {722, &sharedPrototype<CommonAnswer>}, {724, &sharedPrototype<CommonAnswer>},
    {734, &sharedPrototype<CommonAnswer>}, {741, &sharedPrototype<CommonAnswer>},
    {743, &sharedPrototype<CommonAnswer>}, {747, &sharedPrototype<CommonAnswer>},
    {762, &sharedPrototype<CommonAnswer>}, {764, &sharedPrototype<CommonAnswer>},
    {782, &sharedPrototype<CommonAnswer>}, {795, &sharedPrototype<CommonAnswer>},
    {799, &sharedPrototype<CommonAnswer>}, {801, &sharedPrototype<CommonAnswer>},
    {811, &sharedPrototype<CommonAnswer>}, {813, &sharedPrototype<CommonAnswer>},
    {815, &sharedPrototype<CommonAnswer>},
    // LoginRequest
    {1, &sharedPrototype<LoginRequest>},
    // LoginAnswer
    {2, &sharedPrototype<LoginAnswer>},
    // PlayerInfoRequest
    {3, &sharedPrototype<PlayerInfoRequest>},
    // PlayerInfoAnswer
    {4, &sharedPrototype<PlayerInfoAnswer>},
    // CreatePlayerRequest
    {5, &sharedPrototype<CreatePlayerRequest>},
    // CreatePlayerAnswer
    {6, &sharedPrototype<CreatePlayerAnswer>},
    // DeletePlayerRequest
    {7, &sharedPrototype<DeletePlayerRequest>},
    // DeletePlayerAnswer
    {8, &sharedPrototype<DeletePlayerAnswer>},
    // EnterGameRequest
    {9, &sharedPrototype<EnterGameRequest>},
    // EnterGameAnswer
    {10, &sharedPrototype<EnterGameAnswer>},
    // SceneAddPlayerNotify
    {11, &sharedPrototype<SceneAddPlayerNotify>},
    // SceneRemovePlayerNotify
    {12, &sharedPrototype<SceneRemovePlayerNotify>},
    // TransferSceneRequest
    {13, &sharedPrototype<TransferSceneRequest>},
    // TransferSceneAnswer
    {14, &sharedPrototype<TransferSceneAnswer>},
    // PlayerAttrByIdRequest
    {47, &sharedPrototype<PlayerAttrByIdRequest>},
    // PlayerAttrByIdAnswer
    {48, &sharedPrototype<PlayerAttrByIdAnswer>}, {414, &sharedPrototype<PlayerAttrByIdAnswer>},
    // GuideSaveProcessRequest
    {192, &sharedPrototype<GuideSaveProcessRequest>},
    // FunctionAvailableNotify
    {193, &sharedPrototype<FunctionAvailableNotify>},
    {463, &sharedPrototype<FunctionAvailableNotify>},
    // FunctionAvailableAnswer
    {256, &sharedPrototype<FunctionAvailableAnswer>},
    // GetUserDetailRequest
    {257, &sharedPrototype<GetUserDetailRequest>},
    // GetUserDetailAnswer
    {258, &sharedPrototype<GetUserDetailAnswer>}, {357, &sharedPrototype<GetUserDetailAnswer>},
    // NoticeTextNotify
    {348, &sharedPrototype<NoticeTextNotify>},
    // UpgradeAttrNotify
    {353, &sharedPrototype<UpgradeAttrNotify>},
    // ExpCardTimeNotify
    {354, &sharedPrototype<ExpCardTimeNotify>},
    // PowerPotionNumNotify
    {391, &sharedPrototype<PowerPotionNumNotify>},
    // SendSystemNoticeRequest
    {408, &sharedPrototype<SendSystemNoticeRequest>},
    // PlayerRenameRequest
    {442, &sharedPrototype<PlayerRenameRequest>},
};

}  // namespace

// Here sizeof is applied without parentheses, which is valid because both operands are
// expressions, not type names. The index binds first, then sizeof, then the division, so the
// result is total bytes over bytes per row. With three rows that is three row sizes divided by
// one, giving 3. The table must keep at least one row, since an array of unknown bound cannot take
// an empty initializer. Order follows the class groups, not the ids: CommonRequest ends at 804,
// CommonAnswer then starts at 24, and LoginRequest with id 1 comes later still. The position of a
// row therefore says nothing about its id.
MessageIdGroup loginMessageIds() { return {kRows, sizeof kRows / sizeof kRows[0]}; }
