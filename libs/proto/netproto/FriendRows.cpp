/*
 * Turns the parallel columns of a friend-list answer into rows and puts rows in display order.
 * Reading keeps the answer's order, so the sort is a separate call on the rows read.
 */
#include "FriendRows.h"

#include <algorithm>

#include "FriendListAnswer.pb.h"
#include "ParallelColumns.h"

std::vector<FriendRow> readFriendRows(const FriendListAnswer& a) {
    std::vector<FriendRow> rows;
    rows.reserve(a.playerid_size());
    for (int i = 0; i < a.playerid_size(); ++i) {
        FriendRow r;
        r.playerid = a.playerid(i);
        r.name = cellAt(a.name(), i);
        r.fc = cellAt(a.fc(), i);
        r.lv = cellAt(a.lv(), i);
        r.state = cellAt(a.state(), i);
        r.exp = cellAt(a.exp(), i);
        r.powerSend = cellAt(a.power_send(), i);
        r.powerRecv = cellAt(a.power_recv(), i);
        r.job = cellAt(a.job(), i);
        r.viplevel = cellAt(a.viplevel(), i);
        rows.push_back(std::move(r));
    }
    return rows;
}

void sortFriends(std::vector<FriendRow>& f) {
    std::stable_sort(f.begin(), f.end(), [](const FriendRow& a, const FriendRow& b) {
        if (a.state != b.state) return a.state < b.state;
        return a.fc > b.fc;
    });
    auto offline = std::find_if(f.begin(), f.end(), [](const FriendRow& r) { return r.state != 0; });
    // The first sort leaves the nonzero states ascending, so this one turns only that tail round;
    // being stable, it keeps the fc order among equal states. States 50, 0, 90 become 0, 50, 90
    // and then 0, 90, 50.
    std::stable_sort(offline, f.end(), [](const FriendRow& a, const FriendRow& b) { return a.state > b.state; });
}
