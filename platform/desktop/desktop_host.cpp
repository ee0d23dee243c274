#include "desktop/desktop_host.h"

#include "desktop/folders.h"
#include "desktop/sdl.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

namespace desktop {

void DesktopHost::getInstance() { engine::director().end(); }

void DesktopHost::SaveImageToGallery(const std::string& picture) {
    copyUnderNewName(engine::files().writablePath(picture), picturesFolder(), title_);
}

void DesktopHost::SaveImageAndroidJNI(const std::string& picture) {
    const auto saved = copyUnderNewName(engine::files().writablePath(picture), picturesFolder(), title_);
    if (saved && SDL_OpenURL(std::filesystem::absolute(*saved).c_str()) != 0) {
        engine::logError("the picture is saved as {}, but cannot be opened: {}", saved->string(), SDL_GetError());
    }
}

std::string DesktopHost::languageCode() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : Host::languageCode();
}

void DesktopHost::note(std::string_view method, std::string_view argument) {
    engine::logDebug("host: {}({})", method, argument);
}

}  // namespace desktop
