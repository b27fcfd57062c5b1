// Grid path search on a 640 x 640 maze (fixed seed, start and end in opposite corners): the
// map's own search (unit steps, lowest cost first with ties in insertion order, no estimate)
// beside a plain binary-heap A* with the Manhattan estimate written here. The map's search is
// held to within 1.5x of the A* time; both must find paths of the same length. Counters:
// expanded cells and path length of each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "MapDataWalkEnabel.h"

namespace {

constexpr int kSide = 640;

// A depth-first maze on the even cells, with one wall in eight knocked out afterwards so that
// several routes of different lengths exist.
std::string makeMaze() {
    std::string cells(size_t(kSide) * kSide, '\0');
    auto at = [&](int x, int y) -> char& { return cells[size_t(x) + size_t(y) * kSide]; };
    std::mt19937 rng(20240601);
    const int half = kSide / 2;
    std::vector<int> stack{0};
    at(0, 0) = 1;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!stack.empty()) {
        const int cx = stack.back() % half, cy = stack.back() / half;
        int options[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + steps[d][0], ny = cy + steps[d][1];
            if (nx >= 0 && ny >= 0 && nx < half && ny < half && !at(nx * 2, ny * 2)) options[n++] = d;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[rng() % unsigned(n)];
        const int nx = cx + steps[d][0], ny = cy + steps[d][1];
        at(cx * 2 + steps[d][0], cy * 2 + steps[d][1]) = 1;
        at(nx * 2, ny * 2) = 1;
        stack.push_back(nx + ny * half);
    }
    for (int y = 0; y < kSide - 1; ++y) {
        for (int x = 0; x < kSide - 1; ++x) {
            if ((x + y) % 2 == 1 && !at(x, y) && rng() % 8 == 0) at(x, y) = 1;
        }
    }
    return cells;
}

struct Maze {
    std::string cells = makeMaze();
    fightNS::MapDataWalkEnabel walk;
    fightNS::NodePos start{0, 0};
    fightNS::NodePos end{kSide - 2, kSide - 2};

    Maze() {
        int width = kSide * 20;
        walk.initData(cells, width, kSide * 20);
    }
    bool open(int x, int y) const {
        return x >= 0 && y >= 0 && x < kSide && y < kSide && cells[size_t(x) + size_t(y) * kSide] == 1;
    }
};

Maze& maze() {
    static Maze m;
    return m;
}

// Plain A*: binary heap on f = g + Manhattan, stale entries skipped on pop.
struct AStar {
    std::vector<int> g;
    std::vector<uint32_t> stamp;
    std::vector<uint8_t> closed;
    uint32_t generation = 0;
    int expanded = 0;

    int search(const Maze& m) {
        const size_t n = size_t(kSide) * kSide;
        if (g.size() != n) {
            g.assign(n, 0);
            stamp.assign(n, 0);
            closed.assign(n, 0);
        }
        ++generation;
        expanded = 0;
        using Entry = std::pair<int, int>;  // f, cell
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        const int goal = m.end.x + m.end.y * kSide;
        auto h = [&](int cell) { return std::abs(cell % kSide - m.end.x) + std::abs(cell / kSide - m.end.y); };
        const int s = m.start.x + m.start.y * kSide;
        g[s] = 0;
        stamp[s] = generation;
        closed[s] = 0;
        open.push({h(s), s});
        const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
        while (!open.empty()) {
            const int cell = open.top().second;
            open.pop();
            if (closed[cell]) continue;
            closed[cell] = 1;
            ++expanded;
            if (cell == goal) return g[cell];
            const int x = cell % kSide, y = cell / kSide;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + dx[d], ny = y + dy[d];
                if (!m.open(nx, ny)) continue;
                const int next = nx + ny * kSide;
                const int cost = g[cell] + 1;
                if (stamp[next] != generation) {
                    stamp[next] = generation;
                    closed[next] = 0;
                } else if (closed[next] || g[next] <= cost) {
                    continue;
                }
                g[next] = cost;
                open.push({cost + h(next), next});
            }
        }
        return -1;
    }
};

int pathLength(const std::list<cocos2d::Vec2>& path) {
    int length = 0;
    for (auto a = path.begin(), b = std::next(path.begin()); b != path.end(); ++a, ++b) {
        length += int(std::abs(b->x - a->x) + std::abs(b->y - a->y));
    }
    return length;
}

void BM_MapSearch(benchmark::State& state) {
    Maze& m = maze();
    int length = -1, expanded = 0;
    for (auto _ : state) {
        std::list<cocos2d::Vec2> path;
        fightNS::NodePos s = m.start, e = m.end;
        if (m.walk.findPath(s, e, path, false) != 0) {
            state.SkipWithError("no path");
            return;
        }
        length = pathLength(path);
        expanded = m.walk.aStartPath().lastExpandedCount();
        benchmark::DoNotOptimize(path);
    }
    AStar reference;
    const int expected = reference.search(m);
    if (length != expected) {
        std::fprintf(stderr, "path lengths differ: %d against %d\n", length, expected);
        state.SkipWithError("path length differs from A*");
    }
    state.counters["expanded"] = expanded;
    state.counters["length"] = length;
}
BENCHMARK(BM_MapSearch)->Unit(benchmark::kMillisecond);

void BM_AStarManhattan(benchmark::State& state) {
    Maze& m = maze();
    AStar search;
    int length = -1;
    for (auto _ : state) {
        length = search.search(m);
        benchmark::DoNotOptimize(length);
    }
    state.counters["expanded"] = search.expanded;
    state.counters["length"] = length;
}
BENCHMARK(BM_AStarManhattan)->Unit(benchmark::kMillisecond);

}  // namespace
