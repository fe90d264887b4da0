/*
 * Emits, moves and draws particles by a recipe. `restart` switches emission on; each `animate`
 * then adds the particles that are due, moves all of them and removes the dead. Once emission has
 * stopped and the last particle is gone, it switches its own animation off until the next
 * `restart`. Each particle remembers where the emitter stood in the layer, and `draw` maps that
 * point back through the node's current transform, so living particles are not dragged along.
 */
#include "engine/nodes/particle_system.h"

#include "engine/core/random.h"
#include "engine/scene/layer.h"

namespace zv {
namespace {

float drawn(const Varied<float>& value) {
    return value.mean + value.variance * randomBetween(-1, 1);
}

Vec2 drawn(const Varied<Vec2>& value) {
    return value.mean + value.variance * Vec2{randomBetween(-1, 1), randomBetween(-1, 1)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& plist)
    : plist_(plist), recipe_(ParticleRecipe::load(plist)) {
    // An unusable recipe leaves the texture null. Its `maxParticles` of 0 keeps `particles_`
    // empty, so `draw` returns before touching the texture.
    if (!recipe_.picture.empty()) setPicture(recipe_.picture);
    restart();
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plist, Vec2 at) {
    auto system = std::make_shared<ParticleSystem>(plist);
    system->position = at;
    return system;
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    isAnimated_ = isEmitting_ = true;
}

Transform ParticleSystem::toLayer() const {
    Transform transform = toParent();
    // The layer's own transform is left out, so scrolling the layer still carries its particles
    // along. Without a layer above, the walk goes up to the root.
    for (const Node* up = parent(); up && !dynamic_cast<const Layer*>(up); up = up->parent()) {
        transform = up->toParent() * transform;
    }
    return transform;
}

ParticleSystem::Particle ParticleSystem::born(Vec2 emitter) const {
    Particle particle{};
    particle.emitter = emitter;
    particle.offset = drawn(recipe_.birthPlace);
    particle.velocity = heading(drawn(recipe_.angle));
    particle.velocity *= drawn(recipe_.speed);
    // A wide variance can give zero or less; the floor keeps `age / life` in `draw` defined.
    particle.life = std::max(drawn(recipe_.life), 0.001f);
    particle.startSize = drawn(recipe_.startSize);
    particle.endSize = drawn(recipe_.endSize);
    particle.startSpin = drawn(recipe_.startSpin);
    particle.endSpin = drawn(recipe_.endSpin);
    return particle;
}

void ParticleSystem::animate(float seconds) {
    if (isEmitting_) {
        const Vec2 emitter = transformed(toLayer(), Vec2{});
        const auto room = static_cast<float>(recipe_.maxParticles - std::ssize(particles_));
        // The debt is capped by the free room, so a full system does not store up a burst. If a
        // step adds 1.5, one particle is born and 0.5 is carried over to the next step.
        for (owed_ = std::min(owed_ + recipe_.emissionRate * seconds, room); owed_ >= 1; --owed_) {
            particles_.push_back(born(emitter));
        }
        elapsed_ += seconds;
        // A negative duration never ends, while 0 ends after this one step's worth of particles.
        if (recipe_.duration >= 0 && elapsed_ >= recipe_.duration) stop();
    }

    // Newborns are moved in this step too, and gravity changes the velocity before the offset uses
    // it.
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += recipe_.gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });

    // Screens never remove their bursts, so one that is over must cost nothing.
    if (!isEmitting_ && particles_.empty()) {
        isAnimated_ = false;
        particles_.shrink_to_fit();
    }
}

void ParticleSystem::draw(const Transform& toTarget) {
    if (particles_.empty() || texture_->size().x == 0) return;

    const Transform layer = toLayer();
    const Rect picture{{}, texture_->size()};
    // Puts the picture's centre at the origin, so that it spins and scales about its middle.
    const Transform centred = placement(-picture.centre(), 0, {1, 1});
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // Varied sizes can be negative, which would mirror the picture. The size is a width: 16
        // for a picture 32 wide scales both axes by 0.5.
        const float size = std::max(glm::mix(particle.startSize, particle.endSize, t), 0.0f);
        // `toTarget` applies the node's current placement again, which cancels the `untransformed`
        // for the birth point. The offset is added in the node's own space, so turning the node
        // turns the spread.
        const Transform place = placement(untransformed(layer, particle.emitter) + particle.offset,
                                          glm::mix(particle.startSpin, particle.endSpin, t),
                                          Vec2{size / picture.size.x});
        renderer().draw(texture_, picture, toTarget * place * centred,
                        glm::mix(recipe_.startColor, recipe_.endColor, t));
    }
}

}  // namespace zv
