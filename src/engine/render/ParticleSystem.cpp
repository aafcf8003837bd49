/*
 * Moves particles by age alone: Spawn fixes each one's origin, velocity and other values,
 * OnLateFrame raises the ages, and Build works out place, turn, size and alpha from them. Play
 * only arms the emission, and the next OnLateFrame lets Emit spawn. Stop ends emission without
 * touching the particles, while OnDisable removes them too.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "engine/frame/Time.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine {
namespace {

Vec2 Towards(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float OverLife(const std::optional<Curve>& curve, float share) {
    return curve ? curve->At(share) : 1;
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) {
        if (std::exchange(system.mEmitting, true)) return;
        system.mBurstDue = true;
        system.mTime = system.mOwed = 0;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) { system.mEmitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::Build(Triangles& out) const {
    const Mat4 toWorld = ParticlesToWorld();
    for (const Particle& particle : mParticles) {
        const float age = particle.age;
        // With an upward speed of 2, a gravity of 4 and an age of 1, the particle has risen 2 - 2
        // = 0 and is back at its starting height.
        const Vec2 position =
            particle.origin + particle.velocity * age - Vec2(0, settings.gravity * age * age / 2);
        const Mat4 placed = glm::rotate(glm::translate(toWorld, Vec3(position, 0)),
                                        glm::radians(particle.spin * age), Vec3(0, 0, 1));
        const float size = particle.size * OverLife(settings.sizeOverLife, age / particle.lifetime);
        const float alpha = OverLife(settings.alphaOverLife, age / particle.lifetime);
        AddQuad(out, placed, {-size / 2, -size / 2, size, size}, kWholeTexture, {1, 1, 1, alpha});
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnLateFrame() {
    for (Particle& particle : mParticles) particle.age += Time::Delta();
    // Written as a negation so that an age or lifetime that is NaN also removes the particle.
    std::erase_if(mParticles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    // Emission follows the ageing, so new particles are first shown at age 0.
    if (mEmitting) Emit(Time::Delta());
}

void ParticleSystem::Apply(bool withChildren, void (*operation)(ParticleSystem&)) {
    operation(*this);
    if (!withChildren) return;
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) operation(*system);
}

void ParticleSystem::Emit(float seconds) {
    if (std::exchange(mBurstDue, false)) Spawn(static_cast<float>(settings.burst));
    float whole = 0;
    // Without a loop, only the rest of the duration counts: at 0.75 of 1 second, a frame of 0.5
    // emits for 0.25.
    const float emitting = settings.loop ? seconds : std::min(seconds, settings.duration - mTime);
    // At a rate of 10, a frame of 0.25 seconds makes 2.5: two are spawned and 0.5 is owed, so the
    // next such frame reaches 3.
    mOwed = std::modf(mOwed + settings.rate * emitting, &whole);
    Spawn(whole);

    mTime += seconds;
    if (mTime < settings.duration) return;
    mTime = 0;
    // A loop arms another burst for the next call; otherwise emission ends here.
    mEmitting = mBurstDue = settings.loop;
}

// Once kMaxParticles is reached, the rest of the count is dropped, not owed to a later frame.
void ParticleSystem::Spawn(float count) {
    for (; count > 0 && mParticles.size() < kMaxParticles; --count) {
        // The root spreads them evenly over the disc.
        const Vec2 origin = Towards(Pick({0, 360})) * settings.radius * std::sqrt(Pick({0, 1}));
        mParticles.push_back({origin, Towards(Pick(settings.direction)) * Pick(settings.speed),
                              Pick(settings.size), Pick(settings.spin), Pick(settings.lifetime), 0});
    }
}

float ParticleSystem::Pick(Range range) {
    return std::lerp(range.least, range.most, std::uniform_real_distribution<float>()(mRandom));
}

// Divides out the scale of each particle system above. With 2 on such a parent and 3 here,
// LocalToWorld scales by 6, and 6 / 2 leaves 3. Ancestors without a system still pass their scale
// on.
Mat4 ParticleSystem::ParticlesToWorld() const {
    Vec3 inherited(1);
    for (const Transform* above = GetTransform().Parent(); above; above = above->Parent()) {
        if (above->Owner().GetComponent<ParticleSystem>()) inherited *= above->localScale;
    }
    return glm::scale(GetTransform().LocalToWorld(), Vec3(1.f / Vec2(inherited), 1));
}

}  // namespace felt::engine
