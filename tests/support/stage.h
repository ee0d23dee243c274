/*
 * Builds an engine with a scratch folder for its data and a mixer that records, and puts an empty
 * scene on it. Tests add nodes to that scene, step it with frames(), and then look at the nodes,
 * at single pixels or at the trace that their callbacks left.
 */
#pragma once

#include "desktop/folders.h"
#include "desktop/window.h"
#include "drive/recorders.h"
#include "drive/scratch_folder.h"
#include "engine/render_texture.h"
#include "support/game.h"

namespace pomvale {

/// The engine alone, running an empty scene.
class Stage {
public:
    // Unless it draws, there is no window and the engine is given a null renderer.
    explicit Stage(bool draws = false)
        : window(draws ? std::make_unique<desktop::Window>(desktop::WindowSetup{.offscreen = true}) : nullptr) {
        director().replaceScene(scene);
        engine.step();
    }

    template <class Kind = Node, class... Arguments>
    Kind* add(Arguments&&... arguments) {
        return scene->addChild(create<Kind>(std::forward<Arguments>(arguments)...));
    }

    /// A sprite of one colour.
    Sprite* addBlock(Color color, const Rect& box) {
        Sprite* block = add<Sprite>(Texture::fromImage({1, 1, {color}}));
        block->setSize({box.width, box.height});
        // The sprite is placed by its middle: a box at x 10 that is 40 wide puts it at x 30.
        block->setPosition(box.centre());
        return block;
    }

    void frames(int count) {
        while (count-- > 0) engine.step();
    }

    /// The pixel that is drawn at a window point.
    Color pixel(Vec2 point) {
        RenderTexture* picture = create<RenderTexture>();
        engine.draw(picture->texture()->surface());
        return picture->readBack().value().at(int(point.x), int(kWindow.height - 1 - point.y));
    }

    /// A callback that appends to `trace`.
    std::function<void()> note(char mark) {
        // The callback keeps a pointer to this stage, so it must not run after the stage is gone.
        return [this, mark] { trace += mark; };
    }

    std::string trace;
    ScratchFolder data;
    std::string assets = desktop::findAssetFolder({}, "pomvale");
    std::unique_ptr<desktop::Window> window;
    RecordingMixer mixer{assets};
    // Built from the members above and destroyed before them, so it has to stay below them.
    Engine engine{{assets, data.path()}, window ? &window->renderer() : nullptr, mixer};
    Scene* scene = create<Scene>();
};

}  // namespace pomvale
