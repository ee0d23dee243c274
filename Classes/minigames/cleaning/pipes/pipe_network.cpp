#include "minigames/cleaning/pipes/pipe_network.h"

#include <map>

namespace pomvale {
namespace {

using Pieces = std::vector<std::size_t>;

// Every path runs back to the inlet.
const std::array kSolutions{
    Pieces{15, 14, 11, 10, 7, 4, 5, 2, 1, 0},
    Pieces{15, 12, 11, 8, 5, 2, 1, 0},
    Pieces{15, 14, 13, 10, 11, 8, 5, 2, 1, 0},
};

/// The roundabout ways back from a piece, which a walk down the levels would miss.
struct Detours {
    bool evenIfWalkIsWhole;
    std::vector<Pieces> paths;
};

const std::map<std::size_t, Detours> kDetours{
    {7, {true, {{7, 4, 5, 2, 1, 0}, {7, 10, 11, 8, 5, 2, 1, 0}, {7, 8, 9, 6, 5, 2, 1, 0}}}},
    {8, {false, {{8, 9, 6, 5, 2, 1, 0}}}},
    {10, {false, {{10, 7, 4, 5, 2, 1, 0}}}},
    {11, {false, {{11, 10, 7, 4, 5, 2, 1, 0}}}},
    {13, {true, {{13, 10, 11, 8, 5, 2, 1, 0}, {13, 14, 11, 10, 7, 4, 5, 2, 1, 0}}}},
    {14, {true, {{14, 11, 10, 7, 4, 5, 2, 1, 0}, {14, 13, 10, 11, 8, 5, 2, 1, 0}}}},
    {15, {false, {{15, 14, 11, 10, 7, 4, 5, 2, 1, 0}}}},
};

/// What the water does where two pieces don't join.
enum class Gap { EndsStretch, TakesABeat, TakesNoTime };
using enum Gap;

struct Link {
    std::size_t from, to;
};

struct Stretch {
    Gap atFirstLink, further;
    std::vector<Link> links;
};

const Stretch kTopRow{EndsStretch, EndsStretch, {{0, 1}, {1, 2}, {2, 5}, {5, 4}, {4, 7}, {7, 10}}};
const Stretch kBottomRow{EndsStretch, TakesABeat, {{5, 6}, {6, 3}, {6, 9}}};

/// For each solution, the way of the water, with the side branches that it may run into.
const std::array<std::vector<Stretch>, 3> kWaterOrders{{
    {
        {TakesNoTime, TakesNoTime, {{0, 1}, {1, 2}, {2, 5}}},
        {EndsStretch, TakesNoTime, {{5, 6}, {6, 3}, {3, 6}, {6, 9}, {9, 8}, {8, 5}}},
        {TakesNoTime, TakesNoTime, {{5, 8}}},
        {TakesABeat, TakesABeat, {{5, 4}, {4, 7}, {7, 10}, {10, 11}, {11, 14}, {14, 13}, {14, 15}, {15, 12}}},
    },
    {
        kTopRow,
        kBottomRow,
        {EndsStretch, EndsStretch, {{5, 8}, {8, 11}, {11, 12}, {12, 15}, {15, 14}, {14, 13}, {13, 10}}},
    },
    {
        kTopRow,
        kBottomRow,
        {TakesABeat, TakesABeat, {{5, 8}, {8, 11}, {11, 10}, {10, 13}, {13, 14}, {14, 15}, {15, 12}}},
    },
}};

constexpr float kSecondsPerBeat = 0.3f;

}  // namespace

PipeNetwork::PipeNetwork(Joins joins) : joins(std::move(joins)) {
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = pipe_layout::kPieces[i].level;
}

PipeNetwork::Chain PipeNetwork::checkPath(const Path& path) const {
    Chain chain{.chainLength = path.size()};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (!joins(path[i], path[i + 1])) continue;
        ++chain.linkCount;
        chain.pipeMark.set(path[i]);
    }
    return chain;
}

std::optional<PipeNetwork::Connection> PipeNetwork::connection() const {
    for (std::size_t i = 0; i < kSolutions.size(); ++i) {
        const Chain chain = checkPath(kSolutions[i]);
        if (chain.isWholePath()) return Connection{int(i) + 1, chain.pipeMark};
    }
    return {};
}

/// The highest piece that a walk looks at: as a rule, the turned piece's neighbour in the next column.
std::size_t PipeNetwork::scanStart(std::size_t turned) {
    if (turned != 9) return turned <= 13 ? turned + 3 : 13;

    // This piece can be fed from either side, and takes its level from the side that it faces.
    const bool facesOutlet = joins(9, 12);
    levels[9] = facesOutlet ? 7 : 5;
    return facesOutlet ? 12 : 6;
}

/// Steps towards the inlet, each time to the next lower piece that is one level further down.
PipeNetwork::Chain PipeNetwork::walkBack(std::size_t turned) {
    const std::size_t start = scanStart(turned);
    Chain chain;
    chain.pipeMark.set(turned);
    int chainTag = levels[turned];
    std::size_t reached = turned;
    for (std::size_t piece = start + 1; piece-- > 0;) {
        if (levels[piece] != chainTag - 1) continue;
        --chainTag;
        ++chain.chainLength;
        if (piece != 0) chain.pipeMark.set(piece);
        if (!joins(reached, piece)) continue;
        ++chain.linkCount;
        reached = piece;
    }
    return chain;
}

PipeNetwork::Hint PipeNetwork::hintAfterTurn(std::size_t hintStart) {
    Chain chain = hintStart == 7 ? Chain{} : walkBack(hintStart);  // Piece 7 goes by its detours alone.
    Hint hint{.metGap = chain.linkCount != chain.chainLength};

    const auto detours = kDetours.find(hintStart);
    if (detours != kDetours.end() && (hint.metGap || detours->second.evenIfWalkIsWhole)) {
        for (const Path& path : detours->second.paths) {
            chain = checkPath(path);
            if (chain.isWholePath()) break;
        }
    }
    // A path must be whole, but a walk may have one gap.
    if (chain.linkCount > 0 && chain.chainLength - chain.linkCount <= 1) hint.blinking = chain.pipeMark;
    return hint;
}

std::vector<PipeNetwork::WaterStep> PipeNetwork::waterSteps(int pathId) const {
    std::vector<WaterStep> steps;
    int beat = 1;
    for (const Stretch& stretch : kWaterOrders[std::size_t(pathId - 1)]) {
        for (const Link& link : stretch.links) {
            const Gap gap = &link == &stretch.links.front() ? stretch.atFirstLink : stretch.further;
            if (joins(link.from, link.to)) steps.push_back({link.to, float(beat++) * kSecondsPerBeat});
            else if (gap == TakesABeat) ++beat;
            else if (gap == EndsStretch) break;
        }
    }
    return steps;
}

}  // namespace pomvale
