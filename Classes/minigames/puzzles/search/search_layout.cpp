#include "minigames/puzzles/search/search_layout.h"

namespace pomvale::search_layout {
namespace {

using engine::Vec2;

/// A row is an object, and a column a layout.
constexpr Vec2 kPlaces[kObjectCount][kLayoutCount]{
    {{946, 477}, {807, 476}, {1258, 439}},   // candle
    {{122, 533}, {940, 298}, {273, 249}},    // key
    {{967, 238}, {821, 218}, {1274, 210}},   // ball
    {{1253, 432}, {389, 417}, {785, 448}},   // teapot
    {{188, 350}, {1290, 620}, {1286, 620}},  // spider
    {{821, 248}, {1313, 400}, {133, 578}},   // bat
    {{704, 301}, {1180, 235}, {402, 419}},   // teddy bear
    {{400, 393}, {1219, 432}, {552, 459}},   // crystal ball
    {{311, 298}, {124, 536}, {1031, 339}},   // bell
    {{1170, 330}, {532, 243}, {532, 231}},   // apple
    {{900, 341}, {359, 295}, {386, 317}},    // top hat
    {{425, 220}, {1274, 329}, {1272, 332}},  // lollipop
    {{614, 382}, {1016, 221}, {368, 214}},   // alarm clock
    {{735, 479}, {946, 451}, {942, 468}},    // pumpkin
    {{123, 308}, {686, 236}, {719, 236}},    // car
    {{276, 223}, {293, 223}, {876, 317}},    // banana
    {{528, 296}, {1105, 321}, {629, 353}},   // cupcake
    {{215, 199}, {590, 418}, {674, 437}},    // duck
    {{1289, 306}, {820, 357}, {770, 362}},   // crown
    {{412, 296}, {209, 364}, {501, 335}},    // drum
    {{616, 216}, {132, 258}, {1041, 231}},   // shoe
    {{1137, 224}, {627, 349}, {113, 264}},   // gift
    {{1261, 235}, {779, 308}, {832, 245}},   // rocket
    {{580, 458}, {710, 428}, {209, 368}},    // umbrella
    {{1010, 368}, {508, 359}, {1184, 266}},  // frog
};

}  // namespace

Vec2 placeOf(int object, int layout) { return kPlaces[object][layout]; }

}  // namespace pomvale::search_layout
