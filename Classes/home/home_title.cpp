/*
 * Puts the title together from pictures that start shrunk or hidden and run their entrances side
 * by side. English gets a pumpkin, a name and single letters; other languages get one translated
 * picture. An unseen picture of the title is the tap area in both cases.
 */
#include "home/home_title.h"

#include "core/globals.h"
#include "core/texts.h"

namespace pomvale {
namespace {

constexpr Vec2 kMiddle{414, 624};
constexpr Vec2 kNameFoot{414, 520};

struct Letter {
    Vec2 start, end;
    float wait;
};

// The row gives the picture's number, so the order matters. The sixth letter lands last, at 0.6 +
// 0.5 = 1.1 seconds.
constexpr std::array<Letter, 10> kLetters{{
    {{207, 715}, {272, 552}, 0},
    {{257, 716}, {302, 558}, 0.2f},
    {{291, 725}, {342, 562}, 0.3f},
    {{334, 727}, {370, 562}, 0.4f},
    {{350, 727}, {394, 564}, 0.5f},
    {{386, 724}, {422, 565}, 0.6f},
    {{431, 729}, {464, 560}, 0},
    {{454, 722}, {485, 562}, 0.2f},
    {{488, 728}, {507, 559}, 0.3f},
    {{535, 728}, {534, 555}, 0.4f},
}};

// Four hops with no net shift, so the title ends where it began.
Action hops() { return jumpBy(5, {}, 25, 4); }

Sprite* addShrunk(Node* parent, std::string_view picture, Vec2 position) {
    Sprite* sprite = createSprite(parent, picture, position);
    sprite->setScale(0);
    return sprite;
}

Sprite* addFaintName(Node* parent, Vec2 foot) {
    Sprite* name = createSprite(parent, "grobbel.png", foot);
    // With the anchor at the bottom edge, the name stretches upwards from its foot.
    name->setAnchor({0.5f, 0});
    name->setOpacity(100);
    name->hide();
    return name;
}

}  // namespace

HomeTitle::HomeTitle() : hitArea(addShrunk(this, "MS_Title2.png", kMiddle)) {
    // Runs on the layer, so all the pieces hop together.
    run(forever(sequence(delay(8), hops())));
    hitArea->setOpacity(0);
    hitArea->run(sequence(delay(2), scaleTo(0, 1)));
    if (isEnglish()) {
        addPumpkin();
        addName();
        addLetters();
    } else {
        addTranslation();
    }
}

void HomeTitle::hop() { run(hops()); }

void HomeTitle::addPumpkin() {
    addShrunk(this, "pumkin_1.png", {576, 693})->run(sequence(delay(0.5f), easeBackOut(scaleTo(0.5f, 1))));
}

void HomeTitle::addName() {
    // The name throbs once when it has risen, and this echo shows behind it meanwhile.
    addFaintName(this, kNameFoot)->run(sequence(delay(1.8f), showSelf(), delay(0.4f), hideSelf()));

    Sprite* name = addFaintName(this, {414, 455});
    name->setScaleY(0.5f);
    name->run(sequence(delay(0.5f), showSelf(), spawn(fadeIn(0.5f), scaleTo(0.5f, 1))));
    // Keep in step with the echo: 0.5 + 0.3 + 1 puts the throb at 1.8 seconds, and it lasts 0.4.
    // The other sequence is over at 1 second, so the two do not scale the name at once.
    name->run(sequence(delay(0.5f), moveTo(0.3f, kNameFoot), delay(1), spawn(fadeTo(0.2f, 180), scaleTo(0.2f, 1.05f)),
                       spawn(fadeIn(0.2f), scaleTo(0.2f, 1))));
}

void HomeTitle::addLetters() {
    for (int number = 1; const auto& [start, end, wait] : kLetters) {
        addShrunk(this, fmt::format("title{}.png", number++), start)
            ->run(sequence(delay(wait), spawn(moveTo(0.5f, end), rotateBy(0.5f, 360), scaleTo(0.5f, 1))));
    }
}

void HomeTitle::addTranslation() {
    addShrunk(this, fmt::format("MS_Title{}.png", globals.LanguageID), kMiddle)
        ->run(sequence(delay(1), easeBackOut(scaleTo(1, 1))));
}

}  // namespace pomvale
