#pragma once

#include <functional>

#include "engine/host.h"

namespace desktop {

/// Keeps pictures in the user's pictures folder, and quits on a back key that the game has no use for. What went wrong
/// there is told to whoever plays, from the game's thread.
class DesktopHost : public engine::Host {
public:
    using Teller = std::function<void(const std::string& title, const std::string& text)>;

    /// Saved pictures are named after `title`. Without a `teller`, a message box that waits for its OK tells.
    explicit DesktopHost(std::string title, Teller teller = {});

    void getInstance() override;
    void SaveImageToGallery(const std::string& picture) override;
    void SaveImageAndroidJNI(const std::string& picture) override;
    std::string languageCode() const override;
    void showMessageBox(const std::string& title, const std::string& text) override { teller_(title, text); }

protected:
    void note(std::string_view method, std::string_view argument) override;

private:
    std::string title_;
    Teller teller_;
};

}  // namespace desktop
