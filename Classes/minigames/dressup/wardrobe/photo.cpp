// The camera, and the frame in which its photo is shown and saved.

#include "core/host_bridge.h"
#include "engine/files.h"
#include "engine/isolated_names.h"
#include "engine/render_texture.h"
#include "minigames/dressup/wardrobe/dressup_view.h"

namespace pomvale {
namespace {

constexpr float kFrameTilt = -6;
constexpr std::array kComments{"That's a nice click.mp3", "Ohhh that's a pretty picture.mp3"};

/// Writes the photo file with the node alone in it. A banner's squeeze is the scene's, and so stays out of the picture.
bool photograph(Node& subject, std::string_view failure) {
    RenderTexture* film = create<RenderTexture>();
    film->paint(subject);
    return writePhoto(*film, failure);
}

}  // namespace

void Dressup_View::buildPhotoFrame() {
    photoShade = addHidden(this, "Dressup_black_bg.png", kWindowCentre, 100);
    photoShade->setScale(5);

    photoFrame = addShrunk(this, "Dressup_Popup.png", {536, 364}, 100);
    photoFrame->setRotation(kFrameTilt);
    // The buttons are placed by fractions of the frame's size, so they keep their relative places
    // if the picture changes.
    const auto [width, height] = photoFrame->size();
    photoSaveButton = createSprite(photoFrame, "Save.png", {width / 2, 0.095f * height}, 100);
    photoCloseItem = addCloseButton(photoFrame, {0.93f * width, 0.97f * height}, 1000000, &Dressup_View::Frame_Closed);
}

void Dressup_View::pressCamera() {
    unschedule(&Dressup_View::Idel_Sound);
    // Set before the pulse ends, so a second tap on the camera can't start another photo.
    isPhotoOpen = true;
    playEffect("Camera Click.mp3");
    cameraButton->run(sequence(pulse(0.1f, 0.95f), call(this, &Dressup_View::show_Photo)));
}

// Takes the picture with the controls hidden, then reads the written file back as a texture for
// the frame. The controls return before the result is examined, so a failure can't leave them
// hidden.
void Dressup_View::show_Photo() {
    Hide_all(false);
    const bool isWritten = photograph(*this, "The photo could not be taken");
    Hide_all(true);

    const std::string path = files().workingPath(kPhotoFile);
    const auto photo = isWritten ? Texture::fromFile(path, kPhotoFile) : nullptr;
    if (!photo) {
        // Only a failed read-back is reported here. For a failed write, the message was already
        // handed to photograph.
        if (isWritten) {
            logError("cannot keep the photo in {}", path);
            tellPlayer(
                fmt::format("The photo could not be taken, as it could not be read back from {}.", isolatedPath(path)));
        }
        // Clears isPhotoOpen as well, without which the camera and the other buttons would stay
        // unusable.
        return Close_Action();
    }

    // Removes the photo from an earlier press in this visit, which would otherwise remain in the
    // frame under the new one. The pointer is null the first time.
    if (photoSprite) photoSprite->removeFromParent();
    photoSprite = photoFrame->addChild(create<Sprite>(photo));
    photoSprite->setPosition({404, 341});
    photoSprite->setScale(0.66f);
    photoShade->show();
    // A full turn brings the frame back to its tilt: -6 + 360 = 354 degrees, the same angle.
    photoFrame->run(spawn(scaleTo(0.5f, 1), rotateBy(0.5f, 360)));
    playOneOf(kComments);
}

/// Hides or shows the controls, which don't belong in a photo.
void Dressup_View::Hide_all(bool show) {
    // Icons and shelves are children of the scene, not of the panels, so they are hidden one by
    // one. The category buttons go with categoryMenu.
    for (const Shelf& each : shelves) {
        each.categoryIcon->setVisible(show);
        each.layer->setVisible(show);
    }
    for (Node* control :
         std::array<Node*, 6>{backButton, cameraButton, diceButton, mainPanel, categoryMenu, subPanel}) {
        control->setVisible(show);
    }
}

void Dressup_View::pressSave() {
    if (!startCooldown(photoSaveButton, 2)) return;
    TapButtonSound();
    photoSaveButton->run(sequence(pulse(0.1f, 0.9f), call(this, &Dressup_View::Save_Action)));
}

// Paints the frame with the photo inside it. Its two buttons are hidden for that moment and return
// whether or not the writing works; only a written picture goes on to the gallery.
void Dressup_View::Save_Action() {
    photoCloseItem->hide();
    photoSaveButton->hide();
    const bool isWritten = photograph(*photoFrame, "The picture could not be saved");
    photoCloseItem->show();
    photoSaveButton->show();

    if (isWritten) demoClass::saveToGallry(kPhotoFile);
}

void Dressup_View::Frame_Closed() {
    // The close button is a menu item with its own touches, so it needs its own check that a photo
    // is open.
    if (!isPhotoOpen) return;
    Idel_Sound_Call();
    TapButtonSound();
    photoCloseItem->run(sequence(pulse(0.1f, 0.9f), call(this, &Dressup_View::Close_Action)));
}

// Reached from the close button, the back key and a failed photo, so it must restore the closed
// state from any point of the opening.
void Dressup_View::Close_Action() {
    // A press that is still under way would open the frame again, or save an empty picture.
    for (Node* button : std::array<Node*, 3>{cameraButton, photoSaveButton, photoCloseItem}) {
        button->stopActions();
        // A pulse cut short would leave the button at a scale such as 0.95.
        button->setScale(1);
    }
    photoFrame->stopActions();
    photoFrame->setScale(0);
    photoFrame->setRotation(kFrameTilt);
    photoShade->hide();
    isPhotoOpen = false;
}

}  // namespace pomvale
