#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/service.h"

struct sqlite3;

namespace engine {

/// Values that outlive the process. They are read from memory; what has been flushed survives a kill.
class Store : public Service<Store> {
public:
    using Value = std::variant<int, double, std::string>;

    /// A damaged file is set aside and the store starts empty. Without a usable file it works from memory alone.
    /// With a `refusal`, or where the file or its folder can't be written, it reads the file as it is, changes nothing
    /// in its folder, and gives that reason, or that the file is read-only, for not saving. Without a file it works
    /// from memory, and gives its refusal.
    explicit Store(std::string file, std::string refusal = {});

    // A key that was never written, or holds another kind of value, reads as false, 0 or "".
    bool getBool(const std::string& key) const { return getInt(key) != 0; }
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void set(const std::string& key, Value value);
    void flush();
    /// Sets and flushes.
    void save(const std::string& key, Value value);

    const std::map<std::string, Value>& values() const { return values_; }

private:
    int load();
    void loadReadOnly();
    bool loadReadOnly(const std::string& file, std::string_view query);
    bool loadPrivateCopy();
    int readAll(sqlite3* database);
    void setAside();
    bool write();

    std::string file_, refusal_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<std::string, Value> values_;
    std::set<std::string> unflushed_;
    bool failureReported_ = false;
};

inline Store& store() { return Store::get(); }

}  // namespace engine
