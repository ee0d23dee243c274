/*
 * Emits, ages and draws the particles that a recipe describes. Each update ages the living, drops
 * those whose life is over and then bears new ones. A particle keeps only its starting values and
 * its age, from which draw() works out place, size and opacity afresh.
 */
#include "engine/particle_system.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/scheduler.h"

namespace engine {
namespace {
constexpr std::size_t kMostParticles = 600;
}

ParticleSystem::ParticleSystem(std::string_view file)
    : file_(file), recipe_(ParticleRecipe::read(file)), seed_(std::uint32_t(scheduler().now())) {
    if (!recipe_.picture.empty()) texture_ = graphics().texture(recipe_.picture);
    restart();
    scheduleUpdate();
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    // The burst is owed, not born here: the next update pays it out.
    owed_ = recipe_.burst;
    emitting_ = true;
}

void ParticleSystem::update(float seconds) {
    // Ageing comes before emitting, so a new particle is not aged in the frame of its birth.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(seconds);
    if (removeWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    // Fractions carry over: at a rate of 30 and steps of 1/60 second, one particle is born every
    // second step. The debt is cut to the room left, so with 590 alive at most 10 are owed and the
    // rest is forgotten.
    owed_ = std::min(owed_ + recipe_.rate * seconds, float(kMostParticles - particles_.size()));
    for (; owed_ >= 1; --owed_) particles_.push_back(bear());
    elapsed_ += seconds;
    if (recipe_.duration >= 0 && elapsed_ >= recipe_.duration) stop();
}

/// From 0 to 1. Particles have their own source, so that a change of looks never changes a game's draws.
float ParticleSystem::chance() {
    // The 24 bits that are kept fit a float exactly, so the result stays below 1, as the choice of
    // a colour by index needs.
    seed_ = seed_ * 1664525u + 1013904223u;
    return float(seed_ >> 8) / (1 << 24);
}

ParticleSystem::Particle ParticleSystem::bear() {
    // Spreads evenly to both sides: a base of 90 with a spread of 10 gives 80 to 100.
    const auto pick = [this](ParticleRecipe::Varied value) { return value.base + value.spread * (2 * chance() - 1); };
    const float angle = radians(pick(recipe_.angle));
    const bool spins = recipe_.spin.base != 0 || recipe_.spin.spread != 0;
    // Life is at least one frame, because draw() divides by it. The origin records where the
    // system stood in the window at the birth.
    return {
        .origin = toWindow({}),
        .start = {pick(recipe_.x), pick(recipe_.y)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
        .life = std::max(pick(recipe_.life), kFrameSeconds),
        .size = pick(recipe_.size),
        .rotation = spins ? 360 * chance() : 0,
        .spin = pick(recipe_.spin),
        .color = recipe_.colors.empty() ? kWhite : recipe_.colors[std::size_t(chance() * float(recipe_.colors.size()))],
    };
}

void ParticleSystem::draw(Canvas& canvas, const Affine& transform) {
    if (!texture_ || texture_->area().isEmpty()) return;
    // One unit wide in the picture's proportions, so that a particle's size is its width.
    const Rect box = Rect::around({}, {1, texture_->size().height / texture_->size().width});
    const Vec2 here = toWindow({});
    for (const Particle& particle : particles_) {
        const float age = particle.age, share = age / particle.life;
        const auto ramp = [](float way, float length) { return length > 0 ? std::min(way / length, 1.0f) : 1; };
        // With a fadeIn of 0.2 and a fadeOut of 0.3, a particle is at half strength at 0.1 and at
        // 0.85 of its life.
        const float strength = ramp(share, recipe_.fadeIn) * ramp(1 - share, recipe_.fadeOut);
        const float size = particle.size * std::lerp(1.0f, recipe_.endScale, share);
        const Vec2 position = particle.start + particle.velocity * age + recipe_.gravity * (age * age / 2);

        // Unless particles follow, this undoes the system's movement since the birth: born at x
        // 100 and drawn with the system at 130, a particle is shifted by -30.
        const Affine lag = Affine::translation(recipe_.follow ? Vec2{} : particle.origin - here);
        const Affine own = Affine::placement(position, particle.rotation + particle.spin * age, {size, size});
        canvas.add(*texture_, lag * transform * own, box,
                   particle.color * color() * Color{.a = Opacity(strength * kOpaque)},
                   recipe_.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace engine
