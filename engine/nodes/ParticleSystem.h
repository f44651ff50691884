// A small particle emitter: points or pictures thrown from the node's origin, falling under
// gravity while they change colour and size, for bursts, snow and confetti.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"

namespace eng {

struct ParticleSettings {
    static constexpr float kForever = -1;

    float duration = kForever;        // seconds of emission
    float emissionRate = 10;          // particles per second
    float life = 1, lifeVar = 0;      // seconds
    float speed = 100, speedVar = 0;  // points per second
    float angle = 90, angleVar = 0;   // degrees, counter-clockwise from the x axis
    Vec2 gravity;                     // points per second squared
    Color4B startColor, endColor;
    float startSize = 8, startSizeVar = 0;  // points
    float endSize = -1, endSizeVar = 0;     // -1 keeps the start size
    Vec2 posVar;              // the birth point varies by up to this much around the origin
    int totalParticles = 50;  // alive at once
    BlendFunc blend;
};

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos, velocity;
        float color[4], deltaColor[4];  // 0..255 per channel, and change per second
        float size, deltaSize, timeToLive;
    };

    static ParticleSystem* create(const ParticleSettings& settings);
    // A particle file (a property list of emitter values); a missing or unreadable file gives
    // a short burst of white points and is logged, so that the game stays usable.
    static ParticleSystem* create(const std::string& file);
    bool init() override { return init(ParticleSettings()); }
    bool init(const ParticleSettings& settings);
    bool initWithFile(const std::string& file);

    ParticleSettings& settings() { return settings_; }
    void setDuration(float seconds) { settings_.duration = seconds; }
    void setEmissionRate(float perSecond) { settings_.emissionRate = perSecond; }
    void setTotalParticles(int n) { settings_.totalParticles = n; }
    // When the emission has ended and the last particle has died, the node removes itself.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Particles are drawn as this picture when set, else as square points.
    void setTexture(Texture2D* texture) { texture_ = texture; }
    Texture2D* getTexture() const { return texture_.get(); }
    // The emitter's own generator, so that effects never disturb the game's random sequence.
    void setSeed(uint32_t seed) { rng_ = seed ? seed : 1; }

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    float random11();
    void emit(float dt);
    void addParticle();
    void ageParticles(float dt);

    ParticleSettings settings_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    uint32_t rng_ = 0x2545F491;
    float elapsed_ = 0, emitCounter_ = 0;
    bool active_ = true, autoRemove_ = false;
};

}  // namespace eng
