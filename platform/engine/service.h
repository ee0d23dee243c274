#pragma once

#include <cassert>

namespace engine {

/// Base of the things that exist once while a game runs. Their owner decides how long; everyone else calls get().
template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static Derived& get() {
        assert(instance_);
        return static_cast<Derived&>(*instance_);
    }

protected:
    Service() {
        assert(!instance_);
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

}  // namespace engine
