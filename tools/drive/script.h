#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace pomvale {

/// Carries out one command a line; docs/driver.md lists them. Only `state` writes to `out`. Throws a DriveError that
/// names the line if a command is unknown or fails.
void runScript(Driver& driver, std::uint32_t seed, std::istream& in, std::ostream& out);

}  // namespace pomvale
