/*
 * Copies the outfit between the store and the globals by walking one table, whose rows tie a store
 * key to a member of `Globals` and to that garment's highest item number.
 */
#include "core/outfit.h"

#include "core/globals.h"
#include "engine/store.h"

namespace pomvale {
namespace {

struct Garment {
    const char* key;
    int Globals::*chosen;
    int lastItem;
};

constexpr std::array kGarments{
    Garment{"CapMaintain", &Globals::Selected_Cap, 9},
    Garment{"GlassMaintain", &Globals::Selected_Glass, 8},
    Garment{"ClothMaintain", &Globals::Selected_Cloth, 8},
    Garment{"ClipArtMaintain", &Globals::Selected_ClipArt, 8},
};

}  // namespace

void loadOutfit() {
    for (const auto& [key, chosen, lastItem] : kGarments) {
        const int item = engine::store().getInt(key);
        // The range is checked on loading only, garment by garment: a stored 9 stays 9 for the
        // first row but becomes 0 for the others, which end at 8.
        globals.*chosen = item >= 0 && item <= lastItem ? item : 0;
    }
}

void storeOutfit() {
    for (const Garment& garment : kGarments) engine::store().set(garment.key, globals.*garment.chosen);
    engine::store().flush();
}

}  // namespace pomvale
