#pragma once

#include <stdexcept>

#include "core/globals.h"
#include "core/prelude.h"
#include "drive/recording_mixer.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/store.h"

namespace pomvale {

/// Something that the driver was asked to do could not be done.
struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverSetup {
    std::uint32_t seed = 1;
    std::string dataFolder;   ///< Empty for a temporary one.
    std::string assetFolder;  ///< Empty for the one beside the program.
    bool draws = false;       ///< Has a renderer, for pictures and for whatever reads pixels back.
    bool shows = false;       ///< Draws in a real window on the display, not an offscreen one.
    /// Makes a host that records what it is asked; without one, the caller has made a host, and nothing is recorded.
    bool recordsHost = true;
};

/// One run of the game, from its launch, without a window and on simulated time. Only one can exist at a time.
/// Points are window points. What can't be done throws a DriveError.
class Driver {
public:
    using Condition = std::function<bool()>;

    explicit Driver(const DriverSetup& setup = {});
    virtual ~Driver();

    // Time.

    void step();
    void wait(float seconds);
    /// `what` names the condition in the error if it has not come true within the limit.
    void waitUntil(std::string_view what, const Condition& condition, float limit = 30);
    /// Waits until the scene runs on its own, with the transition over.
    void waitForScene(std::string_view className, float limit = 30);
    /// Waits until a sound has been played since the last forgetSounds().
    void waitForSound(std::string_view file, float limit = 30);
    void waitForInput();
    /// Game seconds since the launch.
    float now() const;
    /// Called around every step.
    std::function<void()> beforeStep, afterStep;

    // The finger and the back key. Each of the first four takes one frame.

    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void back();
    void up() { up(finger_); }
    void tap(Vec2 point);
    /// Taps the middle of a node.
    void tap(const Node& node) { tap(centreOf(node)); }
    /// Moves the finger in a straight line, a little each frame. It stops early if `until` comes true.
    void slide(Vec2 to, float seconds, const Condition& until = {});
    void drag(Vec2 from, Vec2 to, float seconds = 0.5f);
    Vec2 finger() const { return finger_; }

    // What is on stage.

    /// The running scene's layer, and the name of its class.
    const Node& layer() const;
    std::string sceneName() const;
    /// "none", "won" or "lost".
    std::string result() const;
    bool hasResult() const { return result() != "none"; }
    /// Every node of the running scene, parents first.
    std::vector<const Node*> nodes() const;
    /// The nodes with this picture, skeleton json, particle file or text, shown or not.
    std::vector<const Node*> findAll(std::string_view name) const;
    /// The first of those that can be seen; if none can, the first of them all.
    const Node& find(std::string_view name) const;
    /// The nodes whose names begin like this, shown or not.
    std::vector<const Node*> findByPrefix(std::string_view prefix) const;
    int countSeen(std::string_view name) const;
    bool shows(std::string_view name) const { return countSeen(name) > 0; }
    /// Visible, not transparent, not shrunk to nothing, and at least partly in the window.
    static bool isSeen(const Node& node);
    static Vec2 centreOf(const Node& node) { return node.windowBox().centre(); }

    // What has been heard, and asked of the host, since it was last forgotten.

    const std::vector<std::string>& sounds() const;
    int timesHeard(std::string_view file) const;
    /// Comes true when the sound is played from now on.
    Condition hears(std::string_view file) const;
    /// The effects that were stopped one by one, whether they had played out or not; but not those that had played out
    /// before the sounds were last forgotten.
    const std::vector<std::string>& stoppedSounds() const;
    void forgetSounds();
    /// The looping effects that are playing now.
    std::vector<std::string> loops() const;
    const std::vector<std::string>& hostCalls() const;
    /// The texts of the messages that the game asked the host to show to whoever plays.
    const std::vector<std::string>& hostMessages() const;
    void forgetHostCalls();

    // What the game plays, mixed as the window's mixer mixes it.

    /// Keeps the mix from now on, and writes it to a WAV file when it stops; an empty name keeps it only in memory.
    void record(const std::string& file = {});
    void stopRecording();
    /// The last or the running recording.
    const Recording& recording() const;

    // Pictures, for a driver that draws.

    Image screenshot();
    void shot(const std::string& file);
    /// Draws the frame in the offscreen window, as the real program would.
    void drawFrame();
    /// The same with one picture over the whole window, in the place of the scene.
    void drawInstead(Texture& picture);
    /// Draws on a target that keeps its frame only what has changed since the last call, as the real window is drawn.
    /// Returns whether anything has.
    bool drawChanges(Surface* target);
    /// Draws and shows what has changed in the window, as the game does after each step. Returns whether anything has.
    bool showChanges();
    Renderer& renderer() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Vec2 finger_;
};

/// The name of a class, without its namespace.
std::string className(const std::type_info& type);

}  // namespace pomvale
