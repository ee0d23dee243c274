#pragma once

#include <functional>
#include <memory>

#include "engine/service.h"

namespace engine {

/// Brings what other threads find to the game's thread: what they post runs there at the start of the next step, in the
/// order posted.
class Mailbox : public Service<Mailbox> {
public:
    using Letter = std::function<void()>;

    /// Where another thread posts. It may outlive the mailbox; what is posted then is dropped.
    class Address {
    public:
        void post(Letter letter) const;

    private:
        friend Mailbox;
        struct Box;
        explicit Address(std::shared_ptr<Box> box) : box_(std::move(box)) {}
        std::shared_ptr<Box> box_;
    };

    Mailbox();
    ~Mailbox();

    Address address() const { return Address(box_); }
    /// Runs what has been posted. What those letters post waits for the next delivery.
    void deliver();

private:
    std::shared_ptr<Address::Box> box_;
};

inline Mailbox& mailbox() { return Mailbox::get(); }

}  // namespace engine
