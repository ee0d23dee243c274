#include "desktop/fallback_fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "engine/log.h"

namespace desktop {

namespace {

/// A font file mapped into memory, as FreeType maps a file that it opens itself. Read through SDL's file streams,
/// each of the many small pieces in which FreeType reads a letter's outline would be a seek and a read of the file.
struct FontBytes {
    const void* data = MAP_FAILED;
    std::size_t size = 0;
    FontBytes() = default;
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;
    ~FontBytes() {
        if (data != MAP_FAILED) munmap(const_cast<void*>(data), size);
    }
};

/// A font file's bytes, shared by the faces open on it at any size, and mapped again only once none is open.
std::shared_ptr<const FontBytes> bytesOf(const std::string& file) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const FontBytes>> mapped;
    const std::lock_guard lock(mutex);
    std::weak_ptr<const FontBytes>& kept = mapped[file];
    if (std::shared_ptr<const FontBytes> bytes = kept.lock()) return bytes;
    const auto refused = [](int error) -> std::shared_ptr<const FontBytes> {
        SDL_SetError("%s", std::strerror(error));
        return nullptr;
    };
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return refused(errno);
    auto bytes = std::make_shared<FontBytes>();
    struct stat status {};
    int error = EINVAL;  // for an empty file, or one larger than the INT_MAX bytes that SDL reads from memory
    if (fstat(descriptor, &status) != 0) {
        error = errno;
    } else if (status.st_size > 0 && status.st_size <= INT_MAX) {
        bytes->size = std::size_t(status.st_size);
        bytes->data = mmap(nullptr, bytes->size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        error = errno;
    }
    close(descriptor);
    if (bytes->data == MAP_FAILED) return refused(error);
    kept = bytes;
    return bytes;
}

}  // namespace

/// A font that draws a run, and how much its letters are scaled. A font of the system's holds its file's bytes.
struct FallingBackFont::Face {
    TTF_Font* font;
    float scale = 1;
    std::shared_ptr<const FontBytes> bytes;
};

namespace {

/// A face in a font file of the system.
struct SystemFont {
    std::string file;
    int index = 0;
    bool outlined = true;  ///< It draws at any size, where a font of pictures has a few sizes only.
    bool bold = false;
};

/// A byte that is not UTF-8, which stays with the own font.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

/// One letter of UTF-8, and where the next begins. A byte that is not UTF-8 stands alone.
struct Letter {
    char32_t code;
    std::size_t end;
};

Letter letterAt(std::string_view text, std::size_t at) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const std::size_t length = first < 0x80           ? 1
                               : (first >> 5) == 0x6  ? 2
                               : (first >> 4) == 0xE  ? 3
                               : (first >> 3) == 0x1E ? 4
                                                      : 0;
    if (length == 1) return {first, at + 1};
    if (length == 0 || at + length > text.size()) return {kNotUtf8, at + 1};
    char32_t code = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {kNotUtf8, at + 1};
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    return {code, at + length};
}

/// Whether a letter draws nothing of its own, as a joiner or a variation selector, which shaping leaves out in any
/// font.
bool isUnseen(char32_t letter) {
    return u_charType(UChar32(letter)) == U_FORMAT_CHAR || (letter >= 0xFE00 && letter <= 0xFE0F) ||
           (letter >= 0xE0100 && letter <= 0xE01EF);
}

/// Whether a letter goes on with the one before it: a combining mark, a joiner, a variation selector or a skin tone.
bool goesOn(char32_t letter) {
    switch (u_charType(UChar32(letter))) {
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_FORMAT_CHAR: return true;
        default: return letter >= 0x1F3FB && letter <= 0x1F3FF;
    }
}

/// The system's fonts as fontconfig knows them, loaded once, and let go as the program ends.
FcConfig* systemFonts() {
    static const Owned<FcConfig, FcConfigDestroy> fonts(FcInitLoadConfigAndFonts());
    return fonts.get();
}

/// The system's fonts in the order that fontconfig likes them for a plain sans-serif, or a bold one, sorted once and
/// let go as the program ends. A sort by the letters too would put the fonts that have them all first, in this same
/// order among themselves, so the first of these that has a letter is the one that fontconfig would find for it.
const FcFontSet* likedFonts(bool bold) {
    const auto sort = [](bool bold) -> FcFontSet* {
        FcConfig* fonts = systemFonts();
        if (!fonts) return nullptr;
        const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcConfigSubstitute(fonts, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result{};
        return FcFontSort(fonts, pattern.get(), FcFalse, nullptr, &result);
    };
    static const Owned<FcFontSet, FcFontSetDestroy> plain(sort(false)), heavy(sort(true));
    return bold ? heavy.get() : plain.get();
}

/// The font of the system that fontconfig likes best of those that have all the letters: a plain sans-serif, or a
/// bold one.
std::optional<SystemFont> lookUp(const std::u32string& cluster, bool bold) {
    const FcFontSet* sorted = likedFonts(bold);
    const auto hasAll = [&cluster](FcCharSet* has) {
        return std::ranges::all_of(cluster, [has](char32_t letter) { return FcCharSetHasChar(has, letter); });
    };
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !hasAll(has)) continue;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        int index = 0, weight = FC_WEIGHT_REGULAR;
        FcBool outlined = FcTrue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetBool(font, FC_OUTLINE, 0, &outlined);
        return SystemFont{.file = reinterpret_cast<const char*>(file),
                          .index = index,
                          .outlined = outlined != FcFalse,
                          .bold = weight >= FC_WEIGHT_DEMIBOLD};
    }
    return std::nullopt;
}

/// What fontconfig found for each letter and its marks, kept while the program runs: a box laid out again at another
/// size, or shown again, asks for the same letters.
std::optional<SystemFont> systemFontFor(const std::u32string& cluster, bool bold) {
    static std::mutex mutex;
    static std::map<std::pair<std::u32string, bool>, std::optional<SystemFont>> found;
    static std::set<std::string> told;
    const std::lock_guard lock(mutex);
    const auto [place, isNew] = found.try_emplace({cluster, bold});
    if (isNew) {
        place->second = lookUp(cluster, bold);
        if (place->second && told.insert(place->second->file).second)
            engine::logDebug("letters such as U+{:04X} are drawn in {}", std::uint32_t(cluster[0]),
                             place->second->file);
    }
    return place->second;
}

/// The picture made another size: smaller in halves and then to its size, so that each pixel takes in all of those
/// that it stands for.
SurfaceHandle resized(SurfaceHandle picture, SDL_Point size) {
    size = {std::max(1, size.x), std::max(1, size.y)};
    while (picture && (picture->w != size.x || picture->h != size.y)) {
        const SDL_Point step{std::max(size.x, picture->w / 2), std::max(size.y, picture->h / 2)};
        SurfaceHandle smaller(SDL_CreateRGBSurfaceWithFormat(0, step.x, step.y, 32, picture->format->format));
        if (!smaller || SDL_SoftStretchLinear(picture.get(), nullptr, smaller.get(), nullptr) != 0) return nullptr;
        picture = std::move(smaller);
    }
    return picture;
}

SurfaceHandle render(TTF_Font* font, std::string_view text, SDL_Color colour) {
    return SurfaceHandle(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), colour));
}

}  // namespace

FallingBackFont::FallingBackFont(TTF_Font* own, int size, bool bold)
    : own_(own), size_(size), bold_(bold), ownFace_(std::make_unique<Face>(Face{own})) {}

FallingBackFont::~FallingBackFont() {
    for (const auto& [file, face] : byFile_)
        if (face->font) TTF_CloseFont(face->font);
    if (own_) TTF_CloseFont(own_);
}

bool FallingBackFont::hasAll(TTF_Font* font, const std::u32string& cluster) {
    return std::ranges::all_of(cluster, [font](char32_t letter) { return TTF_GlyphIsProvided32(font, letter) != 0; });
}

const FallingBackFont::Face* FallingBackFont::fallbackFor(const std::u32string& cluster) {
    const auto [place, isNew] = byCluster_.try_emplace(cluster, nullptr);
    if (!isNew) return place->second;
    const std::optional<SystemFont> system = systemFontFor(cluster, bold_);
    if (!system) return nullptr;
    std::unique_ptr<Face>& face = byFile_[system->file + '#' + std::to_string(system->index)];
    if (!face) {
        // A font of pictures is opened at its first size, which it then draws scaled.
        std::shared_ptr<const FontBytes> bytes = bytesOf(system->file);
        TTF_Font* font = bytes ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->data, int(bytes->size)), 1,
                                                     system->outlined ? size_ : 0, system->index)
                               : nullptr;
        face = std::make_unique<Face>(Face{font, 1, std::move(bytes)});
        if (!font) {
            engine::logWarning("the font {} can't be opened: {}", system->file, TTF_GetError());
        } else if (!system->outlined) {
            face->scale = float(TTF_FontHeight(own_)) / float(std::max(1, TTF_FontHeight(font)));
        } else if (bold_ && !system->bold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
    }
    if (!face->font || !hasAll(face->font, cluster)) return nullptr;
    return place->second = face.get();
}

const FallingBackFont::Face* FallingBackFont::fontFor(const std::u32string& cluster) {
    const char32_t letter = cluster[0];
    if (letter < 0x20 || letter == kNotUtf8 || isUnseen(letter) || hasAll(own_, cluster)) return ownFace_.get();
    // Where no font has the letter with all its marks, one that has the letter draws them.
    const Face* fallback = fallbackFor(cluster);
    if (!fallback && cluster.size() > 1) fallback = fallbackFor(cluster.substr(0, 1));
    return fallback ? fallback : ownFace_.get();
}

std::vector<FallingBackFont::Run> FallingBackFont::runsOf(std::string_view line) {
    std::vector<Run> runs;
    if (!own_) return runs;
    const Face* current = nullptr;
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size();) {
        // A letter and the marks that go on it are drawn in one font.
        const auto [code, after] = letterAt(line, at);
        std::u32string cluster{code};
        std::size_t end = after;
        for (Letter next{}; end < line.size() && goesOn((next = letterAt(line, end)).code); end = next.end) {
            if (!isUnseen(next.code)) cluster += next.code;
        }
        const Face* face = fontFor(cluster);
        if (face != current) {
            if (current) runs.push_back({line.substr(start, at - start), current->font, current->scale});
            current = face;
            start = at;
        }
        at = end;
    }
    if (current) runs.push_back({line.substr(start), current->font, current->scale});
    return runs;
}

int FallingBackFont::widthOf(const Run& run) const {
    int width = 0;
    TTF_SizeUTF8(run.font, std::string(run.text).c_str(), &width, nullptr);
    return run.scale == 1 ? width : int(std::lround(float(width) * run.scale));
}

SDL_Point FallingBackFont::sizeOf(std::string_view line) {
    if (!own_) return {};
    SDL_Point size{0, TTF_FontHeight(own_)};
    for (const Run& run : runsOf(line)) size.x += widthOf(run);
    return size;
}

FallingBackFont::Drawn FallingBackFont::draw(std::string_view line, SDL_Color colour) {
    const std::vector<Run> runs = runsOf(line);
    if (runs.size() == 1 && runs[0].font == own_) return {render(own_, line, colour)};
    // Each run's ink, where it lies against the top of the own font's line: its ascent to the same baseline.
    struct Piece {
        SurfaceHandle ink;
        SDL_Point at;
    };
    std::vector<Piece> pieces;
    int x = 0, top = 0, bottom = own_ ? TTF_FontHeight(own_) : 0;
    for (const Run& run : runs) {
        const int width = widthOf(run);
        SurfaceHandle ink = render(run.font, run.text, colour);
        if (ink && run.scale != 1) ink = resized(std::move(ink), {width, int(std::lround(float(ink->h) * run.scale))});
        if (ink) {
            const int y = TTF_FontAscent(own_) - int(std::lround(float(TTF_FontAscent(run.font)) * run.scale));
            top = std::min(top, y);
            bottom = std::max(bottom, y + ink->h);
            pieces.push_back({std::move(ink), {x, y}});
        }
        x += width;
    }
    if (pieces.empty() || x <= 0) return {};
    SurfaceHandle whole(SDL_CreateRGBSurfaceWithFormat(0, x, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!whole) return {};
    for (const Piece& piece : pieces) {
        // The runs lie side by side: each is copied as it is, with no blending into the empty line.
        SDL_SetSurfaceBlendMode(piece.ink.get(), SDL_BLENDMODE_NONE);
        SDL_Rect where{piece.at.x, piece.at.y - top, piece.ink->w, piece.ink->h};
        SDL_BlitSurface(piece.ink.get(), nullptr, whole.get(), &where);
    }
    return {std::move(whole), -top};
}

}  // namespace desktop
