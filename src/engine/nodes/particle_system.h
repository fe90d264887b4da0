// Sparks, drops and smoke. A particle stays where it was born in the nearest layer, so an emitter
// that moves leaves a trail.
#pragma once

#include "engine/nodes/particle_recipe.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {

class ParticleSystem : public Node {
public:
    /// It is emitting from the start.
    explicit ParticleSystem(const std::string& plist);

    static std::shared_ptr<ParticleSystem> create(const std::string& plist, Vec2 at = {});

    const std::string& plist() const { return plist_; }
    void setPicture(const std::string& picture) { texture_ = textures().get(picture); }

    /// Starts afresh, without the particles that were alive.
    void restart();
    /// Emits no more; those alive live out their lives.
    void stop() { isEmitting_ = false; }

private:
    struct Particle {
        Vec2 emitter;  // Where the system stood in its layer at the birth.
        Vec2 offset, velocity;
        float age, life;
        float startSize, endSize;
        float startSpin, endSpin;
    };

    void animate(float seconds) override;
    void draw(const Transform& toTarget) override;
    Particle born(Vec2 emitter) const;
    Transform toLayer() const;

    std::string plist_;
    ParticleRecipe recipe_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  // Particles that are due, with the fraction of the next.
    bool isEmitting_ = false;
};

}  // namespace zv
