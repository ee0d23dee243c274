#pragma once

#include <chrono>
#include <functional>

#include "engine/host.h"

namespace desktop {

/// Keeps pictures in the user's pictures folder, and quits on a back key that the game has no use for. What went wrong
/// there is told to whoever plays, from the game's thread.
class DesktopHost : public engine::Host {
public:
    using Teller = std::function<void(const std::string& title, const std::string& text)>;

    /// How long the desktop's opener is given to show a shared picture. It looks up the file's type and the program
    /// for it, and starts that program, and where it waits for the program, it ends only when the picture is closed.
    /// On a slow, loaded machine, finding no program, or one that can't start, takes a second or two; a child has
    /// looked at a picture that was shown for longer than this. So only a failure within this time is told.
    static constexpr std::chrono::milliseconds kTimeToShow{5000};

    /// Saved pictures are named after `title`. Without a `teller`, a message box that waits for its OK tells. An opener
    /// that fails later than `timeToShow` after its start is only logged.
    explicit DesktopHost(std::string title, Teller teller = {}, std::chrono::milliseconds timeToShow = kTimeToShow);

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
    std::chrono::milliseconds timeToShow_;
};

}  // namespace desktop
