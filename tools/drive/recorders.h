#pragma once

#include <string>
#include <vector>

#include "drive/recording_mixer.h"
#include "engine/host.h"

namespace pomvale {

/// Does nothing, and notes the methods that are called.
class RecordingHost : public engine::Host {
public:
    std::vector<std::string> calls;

private:
    void note(std::string_view method, std::string_view) override { calls.emplace_back(method); }
};

}  // namespace pomvale
