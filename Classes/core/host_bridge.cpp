#include "core/host_bridge.h"

#include <charconv>

#include "core/banner.h"
#include "core/globals.h"
#include "core/prelude.h"

namespace pomvale::AndroidJNI {
namespace {

void announceVideo(const std::string& message, bool available) {
    host().showMessageBox(message, message);
    store().save(keys::kVideoAvailable, available);
}

}  // namespace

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
