#include "engine/store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/private_folder.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// A file that was cut short can still be opened, and would read as nonsense.
bool isSound(sqlite3* database) {
    const Statement check = prepare(database, "PRAGMA quick_check");
    const int result = check ? sqlite3_step(check.get()) : SQLITE_CORRUPT;
    return result == SQLITE_ROW ? textAt(check.get(), 0) == "ok" : result != SQLITE_CORRUPT;
}

Store::Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return textAt(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int place, const Store::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, place, *number);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, place, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, place, text->c_str(), -1, SQLITE_TRANSIENT);
    }
}

template <class Kind>
Kind lookUp(const std::map<std::string, Store::Value>& values, const std::string& key) {
    const auto entry = values.find(key);
    const Kind* value = entry == values.end() ? nullptr : std::get_if<Kind>(&entry->second);
    return value ? *value : Kind{};
}

/// The file as an SQLite URI with that query, its path escaped where it would read as part of a URI.
std::string uriOf(const std::string& file, std::string_view query) {
    std::string uri = file.starts_with('/') ? "file://" : "file:";
    for (const char c : file) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/._-~").find(c) != std::string_view::npos)
            uri += c;
        else uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return fmt::format("{}?{}", uri, query);
}

/// Whether the file is there but this process may not write it, or make the log beside it. Read-only mounts, files
/// without write permission and folders without it all say so.
bool isUnwritable(const std::string& file) {
    const std::filesystem::path path(file);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    return std::filesystem::exists(path, error) && !(mayWrite(path, W_OK) && mayWrite(folder, W_OK));
}

}  // namespace

Store::Store(std::string file, std::string refusal)
    : file_(std::move(file)), refusal_(std::move(refusal)), database_(nullptr, sqlite3_close) {
    // A file that must not or cannot be written is read all the same, and never set aside.
    if (!refusal_.empty() || file_.empty() || isUnwritable(file_)) {
        if (refusal_.empty()) refusal_ = file_.empty() ? "it has no folder" : sqlite3_errstr(SQLITE_READONLY);
        if (!file_.empty()) loadReadOnly();
        return;
    }
    const int result = load();
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        setAside();
        load();
    }
}

int Store::load() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file_.c_str(), &database);
    database_.reset(database);
    if (opened != SQLITE_OK) return opened;

    // With a write-ahead log a commit needs no wait for the disk, and a kill still loses nothing.
    sqlite3_busy_timeout(database, 500);
    execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (!execute(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
        return sqlite3_errcode(database);
    }
    return readAll(database);
}

// Nothing is made or changed beside a file that is only read. The log beside it holds what a killed copy saved last,
// and SQLite reads it in place with the index that copy left; where the index is missing or can't be read, SQLite
// can't make one beside a file that is only read, and the log is read from a private copy. Without a log the file holds
// everything, and so it does without the index, which SQLite removes only once the log is in the file: then the file is
// read alone, which needs nothing made.
void Store::loadReadOnly() {
    std::error_code error;
    if (!(std::filesystem::exists(file_ + "-wal", error) &&
          (loadReadOnly(file_, "mode=ro&readonly_shm=1") || loadPrivateCopy())))
        loadReadOnly(file_, "immutable=1");
    database_.reset();
}

bool Store::loadReadOnly(const std::string& file, std::string_view query) {
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(uriOf(file, query).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database_.reset(database);
    values_.clear();
    if (opened != SQLITE_OK) return false;
    sqlite3_busy_timeout(database, 500);
    return readAll(database) == SQLITE_DONE;
}

// The file and its log are copied, without the index, into a folder that only this process may enter, where SQLite
// rebuilds the index from the log as it does after a kill; the folder goes as soon as they are read. Nobody writes the
// originals meanwhile: a copy that could would hold the saved game's lock, and then this one would not have started.
// Where no copy can be made, the file is read without its log, and that is said.
bool Store::loadPrivateCopy() {
    namespace fs = std::filesystem;
    const fs::path file = file_, log = file_ + "-wal";
    const auto giveUp = [&](std::string_view why) {
        logError("what was saved last in {} can't be read: {}; the game shows what was saved before", log.string(),
                 why);
        return false;
    };
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return giveUp(error.message());
    const std::uintmax_t size = fs::file_size(file, error), logSize = error ? 0 : fs::file_size(log, error);
    if (error) return giveUp(error.message());
    // The index takes 32 KiB for each 4096 pages of the log, of 4 KiB and more each.
    const std::uintmax_t needed = size + logSize + logSize / 128 + (64 << 10),
                         room = fs::space(temporary, error).available;
    if (!error && room < needed)
        return giveUp(fmt::format("{} has no room for a copy of {} bytes", temporary.string(), needed));
    const PrivateFolder folder({temporary}, PrivateFolder::Kind::StoreCopy);
    if (folder.path().empty()) return giveUp(fmt::format("{}: {}", temporary.string(), folder.refusals()[0].reason));

    const std::string copy = fs::path(folder.path()) / file.filename();
    std::error_code ignored;
    for (const auto& [from, to] : {std::pair{file, fs::path(copy)}, {log, fs::path(copy + "-wal")}}) {
        if (!fs::copy_file(from, to, error)) break;
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ignored);
    }
    const bool read = !error && loadReadOnly(copy, "mode=ro");
    database_.reset();
    if (error) return giveUp(fmt::format("{}: {}", folder.path(), error.message()));
    return read;
}

int Store::readAll(sqlite3* database) {
    if (!isSound(database)) return SQLITE_CORRUPT;

    const Statement rows = prepare(database, "SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(database);
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values_[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    return result;
}

void Store::setAside() {
    database_.reset();
    values_.clear();
    std::error_code error;
    std::string aside = file_ + ".damaged";
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", file_, n);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::rename(file_ + suffix, aside + suffix, error);
    logError("the saved game is damaged; it is kept as {}, and a new one begins", aside);
}

int Store::getInt(const std::string& key) const { return lookUp<int>(values_, key); }

float Store::getFloat(const std::string& key) const { return float(lookUp<double>(values_, key)); }

std::string Store::getString(const std::string& key) const { return lookUp<std::string>(values_, key); }

void Store::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    unflushed_.insert(key);
}

void Store::save(const std::string& key, Value value) {
    set(key, std::move(value));
    flush();
}

void Store::flush() {
    if (unflushed_.empty()) return;
    if (refusal_.empty() && database_ && write()) {
        unflushed_.clear();
        return;
    }
    if (!std::exchange(failureReported_, true)) {
        const std::string why = refusal_.empty() ? sqlite3_errstr(sqlite3_errcode(database_.get())) : refusal_;
        if (file_.empty()) logError("the game cannot be saved: {}", why);
        else logError("the game cannot be saved in {}: {}", file_, why);
    }
    if (refusal_.empty()) execute(database_.get(), "ROLLBACK");
}

bool Store::write() {
    if (!execute(database_.get(), "BEGIN IMMEDIATE")) return false;
    const Statement insert = prepare(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    if (!insert) return false;
    for (const std::string& key : unflushed_) {
        bindValue(insert.get(), 1, key);
        bindValue(insert.get(), 2, values_.at(key));
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
        sqlite3_reset(insert.get());
    }
    return execute(database_.get(), "COMMIT");
}

}  // namespace engine
