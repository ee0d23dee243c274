#pragma once

#include "core/store_keys.h"
#include "engine/host.h"

namespace engine {
class RenderTexture;
}

namespace pomvale {

/// The picture, among the working files, that is handed to the host for saving or sharing.
constexpr const char* kPhotoFile = "Image_Save.png";

/// Tells whoever plays, in a box that waits for its OK where there is a screen.
void tellPlayer(const std::string& text);
/// Writes a picture as the photo file. Where it can't, the log and whoever plays are told, in a sentence that begins
/// with `failure` ("The photo could not be taken").
bool writePhoto(engine::RenderTexture& picture, std::string_view failure);

/// What the game asks of its host.
namespace demoClass {

/// Hands the host the back key.
inline void getInstance() { engine::host().getInstance(); }
inline void My_LanguageCodeIs(int language) { engine::host().call_multilang(std::to_string(language)); }
inline void saveToGallry(const std::string& picture) { engine::host().SaveImageToGallery(picture); }
inline void Open_Share_Sheet() { engine::host().SaveImageAndroidJNI(kPhotoFile); }
inline void setMultiTouchOn(bool on) { on ? engine::host().multitouchon() : engine::host().multitouchoff(); }

inline void QELPromotion_ShowMoreButton() { engine::host().showMore(); }
inline void QELPromotion_HideMoreButton() { engine::host().hideMore(); }
inline void QELPromotion_ShowHomeScreenPopup(bool show) {
    show ? engine::host().mainScreenTrue() : engine::host().mainScreenFalse();
}

inline void Show_Banner() {
    engine::host().getAd();
    engine::host().adshow();
}
inline void ShowAdColonyAd() { engine::host().showAdColonyVideoAd(); }
inline bool isAdcolonyAdAvailable() { return engine::store().getBool(keys::kVideoAvailable); }

}  // namespace demoClass

namespace GoogleAnalytics {

inline void setTrackerWithTrackingId(const std::string& id) { engine::host().setTrackerWithTrackingId(id); }
inline void sendScreen(const std::string& name) { engine::host().sendScreen(name); }
inline void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value) {
    engine::host().sendEvent(category, action, label, int(value));
}
inline void setDispatchInterval(int seconds) { engine::host().setDispatchInterval(seconds); }
inline void setTrackUncaughtExceptions(bool on) { engine::host().setTrackUncaughtExceptions(on); }
inline void setCustomDimension(int index, const std::string& value) { engine::host().setCustomDimension(index, value); }

}  // namespace GoogleAnalytics

/// What a host may tell the game, between frames.
namespace AndroidJNI {

/// A banner leaves the scene this percentage of the height, less one. Text that is no such number is ignored.
void ScaleMyView(std::string_view percent);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

}  // namespace AndroidJNI

}  // namespace pomvale
