#pragma once

#include <string>
#include <string_view>

#include "engine/service.h"

namespace engine {

/// The program around the game. Whatever a host does not override is only noted, so nothing leaves the machine.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    /// Hands the host a back key that the game has no use for.
    virtual void getInstance() { note("getInstance"); }

    // Both take the name of a picture in the data folder; the second shares it.
    virtual void SaveImageToGallery(const std::string& picture) { note("SaveImageToGallery", picture); }
    virtual void SaveImageAndroidJNI(const std::string& picture) { note("SaveImageAndroidJNI", picture); }

    virtual std::string languageCode() const { return "en"; }
    virtual void call_multilang(const std::string& language) { note("call_multilang", language); }
    virtual void multitouchon() { note("multitouchon"); }
    virtual void multitouchoff() { note("multitouchoff"); }
    virtual void showMessageBox(const std::string& /*title*/, const std::string& text) { note("showMessageBox", text); }

    // Promotions and advertisements.
    virtual void showMore() { note("showMore"); }
    virtual void hideMore() { note("hideMore"); }
    virtual void mainScreenTrue() { note("mainScreenTrue"); }
    virtual void mainScreenFalse() { note("mainScreenFalse"); }
    virtual void getAd() { note("getAd"); }
    virtual void adshow() { note("adshow"); }
    virtual void showAdColonyVideoAd() { note("showAdColonyVideoAd"); }

    // Analytics.
    virtual void setTrackerWithTrackingId(const std::string& /*id*/) { note("setTrackerWithTrackingId"); }
    virtual void sendScreen(const std::string& name) { note("sendScreen", name); }
    virtual void sendEvent(const std::string& /*category*/, const std::string& action, const std::string& /*label*/,
                           int /*value*/) {
        note("sendEvent", action);
    }
    virtual void setDispatchInterval(int /*seconds*/) { note("setDispatchInterval"); }
    virtual void setTrackUncaughtExceptions(bool /*on*/) { note("setTrackUncaughtExceptions"); }
    virtual void setCustomDimension(int /*index*/, const std::string& value) { note("setCustomDimension", value); }

protected:
    virtual void note(std::string_view method, std::string_view argument = {}) = 0;
};

inline Host& host() { return Host::get(); }

}  // namespace engine
