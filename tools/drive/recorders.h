#pragma once

#include <string>
#include <vector>

#include "drive/recording_mixer.h"
#include "engine/host.h"

namespace pomvale {

/// Does nothing, and notes the methods that are called, and the texts of the messages that it is asked to show.
class RecordingHost : public engine::Host {
public:
    std::vector<std::string> calls, messages;

    void showMessageBox(const std::string& title, const std::string& text) override {
        Host::showMessageBox(title, text);
        messages.push_back(text);
    }

private:
    void note(std::string_view method, std::string_view) override { calls.emplace_back(method); }
};

}  // namespace pomvale
