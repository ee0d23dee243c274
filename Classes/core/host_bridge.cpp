/*
 * Passes news between the game and its host: messages for the player go out, and reports on
 * banners and videos come in. Such a report ends up in the globals or the store, where scenes find
 * it later.
 */
#include "core/host_bridge.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "core/application.h"
#include "core/banner.h"
#include "core/globals.h"
#include "core/prelude.h"
#include "engine/files.h"
#include "engine/isolated_names.h"
#include "engine/render_texture.h"

namespace pomvale {

void tellPlayer(const std::string& text) { host().showMessageBox(kTitle, text); }

bool writePhoto(RenderTexture& picture, std::string_view failure) {
    const std::string path = files().workingPath(kPhotoFile);
    if (path.empty()) {
        logError("cannot write the picture: {}", files().workingFailure());
        tellPlayer(fmt::format("{}, as {}.", failure, files().workingFailure()));
        return false;
    }
    // Clears an older error, so that a value found after a failed save isn't a leftover from
    // before.
    errno = 0;
    if (picture.savePng(path)) return true;
    // Read before logging, which might change errno.
    const std::string why = errno ? std::strerror(errno) : "the picture could not be taken from the screen";
    logError("cannot write the picture {}: {}", path, why);
    tellPlayer(fmt::format("{}, as it could not be written in {}: {}.", failure,
                           isolatedPath(std::filesystem::path(path).parent_path()), why));
    return false;
}

}  // namespace pomvale

namespace pomvale::AndroidJNI {
namespace {

void announceVideo(const std::string& message, bool available) {
    host().showMessageBox(message, message);
    store().save(keys::kVideoAvailable, available);
}

}  // namespace

// Text without leading digits, or with a number too large for unsigned, changes nothing. "90" sets
// ScalePixels to 91, so the scene is squeezed to 0.91.
void ScaleMyView(std::string_view percent) {
    unsigned number = 0;
    if (std::from_chars(percent.data(), percent.data() + percent.size(), number).ec != std::errc{}) return;
    globals.IsScaleWithAnimation = true;
    globals.ScalePixels = float(number) + 1;
    demoClass::ScaleMyView_Global();
    logDebug("{} View Scale", number);
}

void isAdColonyAdAvailable() { announceVideo("AdColony ad Available", true); }

void AdColonyVideoShown() { announceVideo("AdColony Video Compelte", false); }

void saveShareCallback() { logDebug("Sharing Done"); }

}  // namespace pomvale::AndroidJNI
