/*
 * Reads and writes whole files, runs other programs and splits text for the bake tool. runProgram
 * puts the input in a memory file, starts the program with its three standard streams on memory
 * files, waits for it and reads the result back with readFile. A file that can't be opened or
 * written, a program that can't start and one that fails all end in a std::runtime_error.
 */
#include "system.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace bake {
namespace {

/// A file in memory, which stands in for a pipe without the risk of filling up.
class MemoryFile {
public:
    MemoryFile() : descriptor(memfd_create("bake", MFD_CLOEXEC)) {}
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor); }

    // Opening this path gives a new file description with its own offset. Writing the input
    // through it therefore leaves the inherited descriptor at the start, where the child begins to
    // read.
    std::string path() const { return "/proc/self/fd/" + std::to_string(descriptor); }

    const int descriptor;
};

}  // namespace

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << content).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string runProgram(const std::vector<std::string>& command, std::string_view input) {
    const MemoryFile in, out, messages;
    writeFile(in.path(), input);

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The copies that dup2 makes lose the close-on-exec flag, while the original descriptors keep
    // it and close when the child starts.
    posix_spawn_file_actions_adddup2(&streams, in.descriptor, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, out.descriptor, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, messages.descriptor, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (refusal != 0) throw std::runtime_error("cannot start " + command[0]);

    int status = 0;
    // This is the raw wait status, so death by a signal counts as a failure too.
    if (waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(command[0] + " failed: " + readFile(messages.path()));
    }
    return readFile(out.path());
}

std::vector<std::string> split(std::string_view text, char separator) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        const auto first = piece.find_first_not_of(kBlanks);
        // A piece of nothing but blanks is dropped. For " a b " first is 1 and the last is 3, so
        // three characters are kept.
        if (first != piece.npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
    }
    return pieces;
}

}  // namespace bake
