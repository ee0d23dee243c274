# cmake -D INPUT=FILE -D OUTPUT=SOURCE -D NAME=NAMESPACE::NAME -P Embed.cmake
#
# Writes a C++ source that holds the bytes of a file as `extern const std::span<const unsigned char> NAME`, for what a
# program must carry within itself.
string(REGEX MATCH "^(.*)::([^:]+)$" ignored "${NAME}")
set(space ${CMAKE_MATCH_1})
set(name ${CMAKE_MATCH_2})
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "#include <span>

namespace ${space} {
namespace {

const unsigned char bytes[] = {${bytes}};

}  // namespace

extern const std::span<const unsigned char> ${name}(bytes);

}  // namespace ${space}
")
