/*
 * Reads a sound table into rows and tells spoken lines from the other kinds.
 */
#include "sound_table.h"

#include <stdexcept>

#include "system.h"

namespace bake {

std::vector<SoundRow> readSoundTable(const std::filesystem::path& table) {
    std::vector<SoundRow> rows;
    for (const std::string& line : split(readFile(table), '\n')) {
        if (line.starts_with('#')) continue;
        if (line.starts_with('+') && !rows.empty()) {
            const std::vector<std::string> cells = split(line, '|');
            // The cell keeps its plus sign, which separates layers: "a" followed by "+ b" becomes
            // "a + b".
            rows.back().content += ' ' + cells[0];
            // The last limit given wins.
            if (cells.size() > 1) rows.back().limit = cells[1];
            continue;
        }
        std::vector<std::string> cells = split(line, '|');
        if (cells.size() < 3 || cells.size() > 4) throw std::runtime_error("not a row of the table: " + line);
        // A row without a limit gets an empty one.
        cells.resize(4);
        rows.push_back({cells[0], cells[1], cells[2], cells[3]});
    }
    return rows;
}

bool isSpoken(const SoundRow& row) { return row.kind != "effect" && row.kind != "tune" && row.kind != "like"; }

}  // namespace bake
