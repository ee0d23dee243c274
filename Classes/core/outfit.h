#pragma once

namespace pomvale {

/// Reads the heroine's outfit from the store into the globals. A number that names no item loads as nothing worn.
void loadOutfit();
void storeOutfit();

}  // namespace pomvale
