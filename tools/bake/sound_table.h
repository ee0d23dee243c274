#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// One row of a `sounds.txt`: `FILE | KIND | CONTENT | LIMIT`, with the rows that start with `+` joined on.
struct SoundRow {
    std::string name, kind, content, limit;
};

std::vector<SoundRow> readSoundTable(const std::filesystem::path& table);

/// Whether a row is a line that a speaker says, rather than an effect, a tune or a copy of another row.
bool isSpoken(const SoundRow& row);

}  // namespace bake
