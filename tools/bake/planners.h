#pragma once

#include "job.h"
#include "sheet.h"

namespace bake {

// Each planner reads one kind of source and adds the jobs that it asks for. docs/assets.md describes the sources.

void planPictures(const Sheet& sheet, Jobs& jobs);
void planSkeletons(const Sheet& sheet, Jobs& jobs);
void planShapes(const Sheet& sheet, Jobs& jobs);
/// Also lists the sounds that are spoken lines, for planVoiceList().
void planSounds(const fs::path& table, const fs::path& commonTable, Jobs& jobs, std::vector<std::string>& voices);
/// The list of the spoken lines, which the game lowers everything else under.
void planVoiceList(const fs::path& sources, std::vector<std::string> voices, Jobs& jobs);
void planParticles(const fs::path& table, Jobs& jobs);
void planTexts(const fs::path& table, Jobs& jobs);
void planFonts(const fs::path& table, Jobs& jobs);

/// The program's icon, drawn for the window.
constexpr const char* kWindowIcon = "pomvale.png";
void planWindowIcon(const fs::path& icon, Jobs& jobs);

}  // namespace bake
