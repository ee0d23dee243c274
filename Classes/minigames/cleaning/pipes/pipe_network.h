#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

#include "minigames/cleaning/pipes/pipe_layout.h"

namespace pomvale {

/// The puzzle's rules. Pieces are known by their numbers, and all that is known of them is which ones join.
class PipeNetwork {
public:
    using Joins = std::function<bool(std::size_t one, std::size_t other)>;
    using Marks = std::bitset<pipe_layout::kPieceCount>;

    struct Connection {
        int pathId;  ///< 1 to 3.
        Marks pieces;
    };

    struct Hint {
        bool metGap = false;  ///< The way back from the turned piece is broken somewhere.
        Marks blinking;       ///< None unless the turn deserves praise.
    };

    struct WaterStep {
        std::size_t piece;
        float delay;
    };

    explicit PipeNetwork(Joins joins);

    /// The first of the three ways from the inlet to the outlet that is whole.
    std::optional<Connection> connection() const;
    /// Judges a turn that has not connected the pipe.
    Hint hintAfterTurn(std::size_t hintStart);
    /// When the water reaches which piece, in order of time. It can reach a piece more than once.
    std::vector<WaterStep> waterSteps(int pathId) const;

private:
    using Path = std::vector<std::size_t>;

    struct Chain {
        std::size_t linkCount = 0;
        std::size_t chainLength = 0;  ///< The pieces of a path, or the steps of a walk.
        Marks pipeMark;

        bool isWholePath() const { return linkCount + 1 == chainLength; }
    };

    Chain checkPath(const Path& path) const;
    std::size_t scanStart(std::size_t turned);
    Chain walkBack(std::size_t turned);

    Joins joins;
    std::array<int, pipe_layout::kPieceCount> levels{};
};

}  // namespace pomvale
