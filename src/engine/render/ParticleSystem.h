#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Renderer.h"

namespace felt::engine {

// Squares of the material that fly from the object in its own plane, and move and scale with it. The scale
// of a particle system higher up does not pass on, so scaling every system of an effect scales each once.
class ParticleSystem final : public Renderer {
public:
    static constexpr size_t kMaxParticles = 2000;

    // Each particle draws its own value between the two.
    struct Range {
        float least;
        float most;
    };

    // See docs/animation.md.
    struct Settings {
        bool playOnEnable = true;
        bool loop = true;
        float duration = 1;
        float rate = 0;
        int burst = 0;
        float radius = 0;
        float gravity = 0;
        Range lifetime{1, 1};
        Range speed{0, 0};
        Range direction{0, 360};
        Range size{1, 1};
        Range spin{0, 0};
        std::optional<Curve> sizeOverLife;
        std::optional<Curve> alphaOverLife;
    };

    Settings settings;

    // With `withChildren`, these also reach the systems on the active descendants.
    // Play does nothing to one that is emitting; Stop lets the particles live out their time.
    void Play(bool withChildren);
    void Stop(bool withChildren);
    void Clear(bool withChildren);

    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    void Build(Triangles& out) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        float size;
        float spin;
        float lifetime;
        float age;
    };

    void Apply(bool withChildren, void (*operation)(ParticleSystem&));
    void Emit(float seconds);
    void Spawn(float count);
    float Pick(Range range);
    Mat4 ParticlesToWorld() const;

    std::vector<Particle> mParticles;
    std::minstd_rand mRandom{std::random_device()()};
    bool mEmitting = false;
    bool mBurstDue = false;
    float mTime = 0;
    float mOwed = 0;  // the part of a particle that the rate has not yet made whole
};

}  // namespace felt::engine
