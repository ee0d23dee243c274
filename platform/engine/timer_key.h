#pragma once

#include <string>
#include <type_traits>

namespace engine {

/// Tells a node's timers apart: by the member function that a timer calls, or by a name.
class TimerKey {
public:
    TimerKey(const char* name) : TimerKey(std::string(name)) {}
    TimerKey(std::string name) : bytes_(std::move(name)) {}

    template <class Member>
    requires std::is_member_function_pointer_v<Member> TimerKey(Member member)
        : bytes_(reinterpret_cast<const char*>(&member), sizeof member) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

}  // namespace engine
