#include "desktop/box_words.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>

#include "engine/log.h"

namespace desktop {

extern const std::span<const unsigned char> kBoxWordsModule;

namespace {

void complain(const char* complaint) { engine::logError("the message box's words: {}", complaint); }

/// The words module, written from the program's own bytes into a file in memory and loaded from there, so that it is
/// found wherever the program is, even copied alone into a folder. Its file stays open, and the module loaded, to the
/// program's end, when it lets go of its fonts itself.
///
/// Where it can't be loaded (a system without /proc, or without one of the libraries that the module needs), that is
/// told once, and every box is shown without words: a box that can still be closed is better than none.
const BoxWordsTable* loadWords() {
    const int file = memfd_create("box-words", MFD_CLOEXEC);
    std::size_t written = 0;
    while (file >= 0 && written < kBoxWordsModule.size()) {
        const ssize_t step = write(file, kBoxWordsModule.data() + written, kBoxWordsModule.size() - written);
        if (step <= 0) break;
        written += std::size_t(step);
    }
    if (written < kBoxWordsModule.size()) {
        complain(("can't hold the module that lays them out in memory: " + std::string(std::strerror(errno))).c_str());
        if (file >= 0) close(file);
        return nullptr;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        complain(dlerror());
        close(file);
        return nullptr;
    }
    const auto entry = reinterpret_cast<BoxWordsEntry>(dlsym(module, kBoxWordsEntry));
    const BoxWordsTable* table = entry ? entry(kBoxWordsVersion, complain) : nullptr;
    if (!table || table->version != kBoxWordsVersion) {
        complain("the module that lays them out is of another version");
        return nullptr;
    }
    return table;
}

const BoxWordsTable* words() {
    static const BoxWordsTable* const table = loadWords();
    return table;
}

}  // namespace

std::string desktopLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string_view name = value ? value : "";
        // LANGUAGE lists languages in the order they are preferred; a locale's name ends with its encoding.
        name = name.substr(0, name.find(':'));
        name = name.substr(0, name.find_first_of(".@"));
        if (name.empty() || name == "C" || name == "POSIX") continue;
        std::string language(name);
        for (char& letter : language)
            letter = letter == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(letter)));
        return language;
    }
    return {};
}

BoxWords::BoxWords(std::string_view text, const Style& style, int widest) {
    if (const BoxWordsTable* table = words())
        layout_ = table->layOut(text.data(), text.size(), &style, widest, desktopLanguage().c_str(), &size_);
}

BoxWords::BoxWords(BoxWords&& other) noexcept : layout_(std::exchange(other.layout_, nullptr)), size_(other.size_) {}

BoxWords& BoxWords::operator=(BoxWords&& other) noexcept {
    std::swap(layout_, other.layout_);
    std::swap(size_, other.size_);
    return *this;
}

BoxWords::~BoxWords() {
    if (layout_) words()->release(layout_);
}

std::vector<std::string> BoxWords::lines() const {
    std::vector<std::string> lines;
    if (!layout_) return lines;
    words()->eachLine(
        layout_,
        [](void* into, const char* line, std::size_t length) {
            static_cast<std::vector<std::string>*>(into)->emplace_back(line, length);
        },
        &lines);
    return lines;
}

BoxWords::Drawn BoxWords::draw(SDL_Color colour) const {
    Drawn drawn;
    if (layout_) drawn.ink.reset(words()->draw(layout_, colour, &drawn.offset));
    return drawn;
}

}  // namespace desktop
