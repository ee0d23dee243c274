#pragma once

#include "engine/host.h"

namespace desktop {

/// Keeps pictures in the user's pictures folder, and quits on a back key that the game has no use for.
class DesktopHost : public engine::Host {
public:
    /// Saved pictures are named after `title`.
    explicit DesktopHost(std::string title) : title_(std::move(title)) {}

    void getInstance() override;
    void SaveImageToGallery(const std::string& picture) override;
    void SaveImageAndroidJNI(const std::string& picture) override;
    std::string languageCode() const override;

protected:
    void note(std::string_view method, std::string_view argument) override;

private:
    std::string title_;
};

}  // namespace desktop
