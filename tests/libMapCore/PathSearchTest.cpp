/*
 * Runs findPath on small drawn grids and compares both its return code and the corner list it
 * leaves behind. The hand-worked table fixes the order in which neighbours are tried, the error
 * codes and what happens to points already in the list. The random grids have no expected corners;
 * a separate breadth-first search supplies the length, and the corners are then walked cell by
 * cell. Drawings list the top row first while cell y counts from the bottom, so code that indexes
 * a drawing has to flip y.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <list>
#include <random>
#include <utility>
#include <vector>

#include "AsciiGrid.h"

namespace {

using fightNS::NodePos;
using mapcore_test::walkGrid;
using Points = std::vector<std::pair<int, int>>;

// The casts drop any fraction, so paths are compared by whole cells.
Points toPoints(const std::list<cocos2d::Vec2>& path) {
    Points out;
    for (const cocos2d::Vec2& p : path) out.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
    return out;
}

std::list<cocos2d::Vec2> toList(const Points& points) {
    std::list<cocos2d::Vec2> out;
    for (const auto& p : points) out.push_back(cocos2d::Vec2(static_cast<float>(p.first), static_cast<float>(p.second)));
    return out;
}

// One search: the drawing, the arguments and the expected outcome. A code of 0 does not by itself
// mean a path was found: blockedStart returns 0 and leaves the list as it was.
struct PathCase {
    const char* name;
    std::vector<std::string> art;  // top row first
    int lockRight;                 // pixels, lock from 0; -1 keeps the whole map
    NodePos start, end;
    bool straight;
    Points before;  // what the list holds when the search starts
    // In this table 1 is a direct line, 0 a grid search or a blocked start, -1 no route, and -2
    // and -3 a start outside the grid in x and in y.
    int code;
    Points after;   // worked out by hand
};

class PathSearch : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathSearch, CornersInOrder) {
    const PathCase& c = GetParam();
    auto walk = walkGrid(c.art);
    // The lock has to be set before the search. In targetOutsideLock the right edge is pixel 100,
    // and the path towards (9, 0) stops at (5, 0).
    if (c.lockRight >= 0) walk->setStageLock(0, c.lockRight);
    NodePos start = c.start, end = c.end;
    std::list<cocos2d::Vec2> path = toList(c.before);
    EXPECT_EQ(walk->findPath(start, end, path, c.straight), c.code);
    EXPECT_EQ(toPoints(path), c.after);
}

// A marker point that shows what became of the old list: failed searches leave it alone, a grid
// search puts its corners in front of it, and a direct line replaces the whole list.
const Points kUntouched = {{7, 7}};

// A grid search gives its last corner twice, so corridor expects (4, 0) two times and startIsEnd
// expects (1, 0) two times; a direct line gives just its two ends. The case names become part of
// the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Grids, PathSearch,
    ::testing::Values(
        PathCase{"blockedStart", {"..#.."}, -1, {2, 0}, {0, 0}, false, kUntouched, 0, kUntouched},
        PathCase{"startLeftOfGrid", {"..#.."}, -1, {-1, 0}, {0, 0}, false, kUntouched, -2, kUntouched},
        PathCase{"startAboveGrid", {"..#.."}, -1, {0, 1}, {0, 0}, true, kUntouched, -3, kUntouched},
        PathCase{"corridor", {"....."}, -1, {0, 0}, {4, 0}, false, {}, 0, {{0, 0}, {4, 0}, {4, 0}}},
        PathCase{"putInFront", {"....."}, -1, {0, 0}, {4, 0}, false, kUntouched, 0,
                 {{0, 0}, {4, 0}, {4, 0}, {7, 7}}},
        PathCase{"startIsEnd", {"..."}, -1, {1, 0}, {1, 0}, false, {}, 0, {{1, 0}, {1, 0}}},
        // (1, 0) is put before (0, 1), so it reaches (1, 1) first
        PathCase{"rightBeforeUp", {"..", ".."}, -1, {0, 0}, {1, 1}, false, {}, 0, {{0, 0}, {1, 0}, {1, 1}, {1, 1}}},
        PathCase{"leftBeforeDown", {"..", ".."}, -1, {1, 1}, {0, 0}, false, {}, 0, {{1, 1}, {0, 1}, {0, 0}, {0, 0}}},
        PathCase{"downBeforeUp", {"...", ".#.", "..."}, -1, {0, 1}, {2, 1}, false, {}, 0,
                 {{0, 1}, {0, 0}, {2, 0}, {2, 1}, {2, 1}}},
        PathCase{"rightRunFirst", {"...", "..."}, -1, {0, 0}, {2, 1}, false, {}, 0, {{0, 0}, {2, 0}, {2, 1}, {2, 1}}},
        PathCase{"targetInWall", {"......####"}, -1, {0, 0}, {9, 0}, false, {}, 0, {{0, 0}, {5, 0}, {5, 0}}},
        PathCase{"targetOutsideLock", {".........."}, 100, {0, 0}, {9, 0}, false, {}, 0, {{0, 0}, {5, 0}, {5, 0}}},
        PathCase{"noPath", {"..#.."}, -1, {0, 0}, {4, 0}, false, kUntouched, -1, kUntouched},
        PathCase{"straightLine", {".....", ".....", "....."}, -1, {0, 0}, {4, 2}, true, {{7, 7}, {8, 8}, {9, 9}}, 1,
                 {{0, 0}, {4, 2}}},
        // the line meets the wall: the grid search goes right first, then down and round
        PathCase{"straightBlocked", {"..#..", "..#..", "....."}, -1, {0, 2}, {4, 2}, true, {}, 0,
                 {{0, 2}, {1, 2}, {1, 0}, {4, 0}, {4, 2}, {4, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Breadth-first distances written here on their own, to judge the searched paths by.
int bfsDistance(const std::vector<std::string>& rows, NodePos from, NodePos to) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    // Row 0 of the drawing is the highest y: with h = 3, y = 0 reads rows[2]. The bounds are
    // tested first, so the row lookup never gets a bad index.
    auto open = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && rows[h - 1 - y][x] == '.'; };
    // -1 marks a cell not reached yet. Cells leave the queue in order of distance, so the first
    // value written to a cell is its shortest and is not overwritten.
    std::vector<int> dist(static_cast<size_t>(w * h), -1);
    std::deque<NodePos> queue{from};
    dist[from.x + from.y * w] = 0;
    while (!queue.empty()) {
        NodePos p = queue.front();
        queue.pop_front();
        if (p == to) return dist[p.x + p.y * w];
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& s : steps) {
            int nx = p.x + s[0], ny = p.y + s[1];
            if (open(nx, ny) && dist[nx + ny * w] < 0) {
                dist[nx + ny * w] = dist[p.x + p.y * w] + 1;
                queue.push_back(NodePos(nx, ny));
            }
        }
    }
    return -1;
}

// On random grids the corners run along walkable cells only, in straight axis steps, and the
// path is as short as the independent search finds; one search object serves every search.
TEST(PathSearchRandom, ShortestWalkablePaths) {
    // The fixed seed gives the same grids on each run; adding or removing a draw changes the ones
    // that follow.
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        const int w = 12 + round % 7, h = 9 + round % 5;
        std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
        for (auto& row : rows) {
            for (char& ch : row) ch = rng() % 100 < 28 ? '#' : '.';
        }
        NodePos start(0, 0), end(w - 1, h - 1);
        // Opens the start (0, 0) and the end (w - 1, h - 1) after the random fill, which may have
        // walled them in. Bottom left is the last row's first character, top right the first row's
        // last.
        rows[static_cast<size_t>(h - 1)][0] = '.';
        rows[0][static_cast<size_t>(w - 1)] = '.';
        auto walk = walkGrid(rows);
        // The second pass repeats the search on the same object, so marks left over from the first
        // would show up as a different result.
        for (int again = 0; again < 2; ++again) {
            NodePos s = start, e = end;
            std::list<cocos2d::Vec2> path;
            const int code = walk->findPath(s, e, path, false);
            const int distance = bfsDistance(rows, start, end);
            if (distance < 0) {
                EXPECT_EQ(code, -1) << "round " << round;
                EXPECT_TRUE(path.empty());
                continue;
            }
            ASSERT_EQ(code, 0) << "round " << round;
            Points pts = toPoints(path);
            // Must stop the test here, since pts.size() - 2 is used as an index below.
            ASSERT_GE(pts.size(), 2u);
            EXPECT_EQ(pts.front(), std::make_pair(0, 0));
            EXPECT_EQ(pts.back(), std::make_pair(w - 1, h - 1));
            EXPECT_EQ(pts[pts.size() - 2], pts.back());
            int length = 0;
            for (size_t i = 1; i < pts.size(); ++i) {
                const int dx = pts[i].first - pts[i - 1].first, dy = pts[i].second - pts[i - 1].second;
                // A diagonal piece would make the stepping below run past the corner, so the test
                // ends at once.
                ASSERT_TRUE(dx == 0 || dy == 0) << "round " << round;
                const int n = std::abs(dx) + std::abs(dy);
                const int stepX = (dx > 0) - (dx < 0), stepY = (dy > 0) - (dy < 0);
                for (int k = 1; k <= n; ++k) {
                    const int x = pts[i - 1].first + stepX * k, y = pts[i - 1].second + stepY * k;
                    EXPECT_EQ(walk->blockManager().getBlockEnabel(x, y), 1) << "round " << round;
                }
                // The doubled last corner has dx = dy = 0 and adds nothing, so the sum can equal
                // the breadth-first distance exactly.
                length += n;
            }
            EXPECT_EQ(length, distance) << "round " << round;
        }
    }
}

}  // namespace
