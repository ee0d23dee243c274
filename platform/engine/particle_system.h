#pragma once

#include "engine/node.h"
#include "engine/particle_recipe.h"
#include "engine/texture.h"

namespace engine {

/// Emits from the moment it is made until its duration is over, or it is stopped.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    /// Drops the living particles and emits afresh.
    void restart();
    /// Ends the emission; the living particles play out.
    void stop() { emitting_ = false; }
    /// Negative is endless.
    void setDuration(float seconds) { recipe_.duration = seconds; }
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

    void update(float seconds) override;
    std::string name() const override { return file_; }

protected:
    void draw(Canvas& canvas, const Affine& transform) override;

private:
    struct Particle {
        Vec2 origin;  ///< Where the node stood in the window at its birth.
        Vec2 start, velocity;
        float life, size, rotation, spin;
        Color color;
        float age = 0;
    };

    void emit(float seconds);
    Particle bear();
    float chance();

    std::string file_;
    ParticleRecipe recipe_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0, owed_ = 0;
    std::uint32_t seed_;
    bool emitting_ = false, removeWhenFinished_ = false;
};

}  // namespace engine
