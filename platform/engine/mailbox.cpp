/*
 * Carries callbacks from other threads to the caller of deliver(), through a locked box that the
 * mailbox shares with its addresses, so that a late post still finds a live mutex.
 */
#include "engine/mailbox.h"

#include <mutex>
#include <vector>

namespace engine {

struct Mailbox::Address::Box {
    std::mutex guard;
    std::vector<Letter> letters;
    bool isOpen = true;
};

void Mailbox::Address::post(Letter letter) const {
    const std::lock_guard lock(box_->guard);
    if (box_->isOpen) box_->letters.push_back(std::move(letter));
}

Mailbox::Mailbox() : box_(std::make_shared<Address::Box>()) {}

Mailbox::~Mailbox() {
    // Declared before the lock and so destroyed after it: a letter whose destruction posts again
    // does not deadlock.
    std::vector<Letter> unread;
    const std::lock_guard lock(box_->guard);
    box_->isOpen = false;
    unread.swap(box_->letters);
}

void Mailbox::deliver() {
    std::vector<Letter> letters;
    {
        const std::lock_guard lock(box_->guard);
        letters.swap(box_->letters);
    }
    // Runs unlocked, so that a letter may itself post.
    for (const Letter& letter : letters) letter();
}

}  // namespace engine
