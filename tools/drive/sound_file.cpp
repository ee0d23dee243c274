/*
 * Converts between compressed sound files and raw mono samples: libmpg123 does the decoding,
 * resampling and mixing down, and the WAV header is written by hand. Decoding reports failure as
 * an empty optional, writing by an exception.
 */
#include "drive/sound_file.h"

#include <mpg123.h>

#include <bit>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace pomvale {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

template <class Value>
void put(std::ostream& out, Value value) {
    // Values go out byte for byte as they lie in memory, and WAV fields are little-endian.
    static_assert(std::endian::native == std::endian::little);
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::optional<Samples> decodeSound(const std::string& path) {
    const Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder) return std::nullopt;
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clearing the accepted formats first leaves the one below as the only choice, so the library
    // must convert to it instead of delivering the file's own rate and channels.
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), kMixRate, MPG123_MONO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(decoder.get(), path.c_str()) != MPG123_OK) return std::nullopt;

    Samples samples;
    std::int16_t buffer[4096];
    int status = MPG123_OK;
    // A new-format status announces the output format and is no error. Samples are appended before
    // the status is tested, since the last read may still deliver some.
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        std::size_t bytes = 0;
        status = mpg123_read(decoder.get(), reinterpret_cast<unsigned char*>(buffer), sizeof buffer, &bytes);
        samples.insert(samples.end(), buffer, buffer + bytes / sizeof buffer[0]);
    }
    mpg123_close(decoder.get());
    // An error partway discards what was decoded so far.
    if (status != MPG123_DONE || samples.empty()) return std::nullopt;
    samples.shrink_to_fit();  // Sounds are kept in a cache that counts their samples.
    return samples;
}

void writeWav(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = std::uint32_t(samples.size() * sizeof(std::int16_t));
    out.write("RIFF", 4);
    // This size leaves out the first 8 of the 44 header bytes: 100 samples make 200 bytes of data,
    // so 236 is written.
    put<std::uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1);  // Plain PCM,
    put<std::uint16_t>(out, 1);  // one channel,
    put<std::uint32_t>(out, kMixRate);
    put<std::uint32_t>(out, kMixRate * sizeof(std::int16_t));
    put<std::uint16_t>(out, sizeof(std::int16_t));
    put<std::uint16_t>(out, 16);  // bits a sample.
    out.write("data", 4);
    put<std::uint32_t>(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace pomvale
