#pragma once

#include <array>

namespace pomvale {

/// One of these follows each finished task.
constexpr std::array kTaskPraise{"Well done.mp3", "Very Good.mp3",    "Good Job.mp3",
                                 "Too Good.mp3",  "That's Great.mp3", "Wonderful.mp3"};

}  // namespace pomvale
