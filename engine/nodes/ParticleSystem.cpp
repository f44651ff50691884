// Particle system: emission on the node's own clock, a private generator, drawing per particle.
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/MissingAsset.h"
#include "engine/base/PropertyList.h"
#include "engine/textures/Texture2D.h"

namespace eng {
namespace {
// Blend factors as particle files write them (the usual graphics library numbers).
constexpr int kFileOne = 1, kFileSrcAlpha = 770;

// Reads the leading number of the text, so "12px" gives 12. Empty text, text with no number at its
// start, and infinite or NaN values give the fallback, which keeps the clamps and divisions of the
// callers on finite input.
float number(const PlistValue& d, const char* key, float fallback) {
    const std::string& s = d.stringFor(key);
    if (s.empty()) return fallback;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(v) ? fallback : v;
}

Color4B color(const PlistValue& d, const std::string& prefix) {
    auto channel = [&](const char* name) {
        // A channel left out of the file counts as 1, so a colour with no keys becomes opaque
        // white. The added 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
        float v = number(d, (prefix + name).c_str(), 1);
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return Color4B(channel("Red"), channel("Green"), channel("Blue"), channel("Alpha"));
}

ParticleSettings settingsFromFile(const PlistValue& d) {
    ParticleSettings s;
    s.duration = number(d, "duration", s.duration);
    // Bounded before it becomes an int: a float past the int range has no int value.
    s.totalParticles = static_cast<int>(std::clamp(number(d, "maxParticles", 50), 0.0f, 10000.0f));
    // Must be read before the emission rate, whose fallback divides by it.
    s.life = std::max(0.0f, number(d, "particleLifespan", s.life));
    s.lifeVar = number(d, "particleLifespanVariance", 0);
    // Without a rate in the file, births are spread over one lifetime: 50 particles living 2
    // seconds give 25 per second. A zero life would divide by zero, so it takes 10 instead.
    s.emissionRate = number(d, "emissionRate", s.life > 0 ? s.totalParticles / s.life : 10);
    s.speed = number(d, "speed", s.speed);
    s.speedVar = number(d, "speedVariance", 0);
    s.angle = number(d, "angle", s.angle);
    s.angleVar = number(d, "angleVariance", 0);
    s.gravity = Vec2(number(d, "gravityx", 0), number(d, "gravityy", 0));
    s.startColor = color(d, "startColor");
    s.endColor = color(d, "finishColor");
    s.startSize = number(d, "startParticleSize", s.startSize);
    s.startSizeVar = number(d, "startParticleSizeVariance", 0);
    s.endSize = number(d, "finishParticleSize", s.endSize);
    s.endSizeVar = number(d, "finishParticleSizeVariance", 0);
    s.posVar =
        Vec2(number(d, "sourcePositionVariancex", 0), number(d, "sourcePositionVariancey", 0));
    // Only the pair source alpha and one selects additive blending; any other pair, or a missing
    // destination, is drawn with plain alpha.
    bool additive = number(d, "blendFuncSource", kFileSrcAlpha) == kFileSrcAlpha &&
                    number(d, "blendFuncDestination", 0) == kFileOne;
    s.blend = additive ? BlendFunc::additive() : BlendFunc::alpha();
    return s;
}

// What a missing particle file shows: a short puff of white points.
ParticleSettings fallbackSettings() {
    // About 20 particles in all (40 per second for half a second). A variance of 180 degrees
    // either way covers the full circle, and the end colour's zero alpha fades them out.
    ParticleSettings s;
    s.duration = 0.5f;
    s.emissionRate = 40;
    s.life = 0.5f;
    s.angleVar = 180;
    s.speed = 80;
    s.endColor = Color4B(255, 255, 255, 0);
    return s;
}

// Picture names in particle files are relative to the file's folder.
Texture2D* textureBeside(const std::string& file, const std::string& picture) {
    if (picture.empty()) return nullptr;
    size_t slash = file.rfind('/');
    // "fx/snow.plist" with "flake.png" gives "fx/flake.png"; a file name without a slash adds no
    // folder.
    std::string dir = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* t = cache->addImage(dir + picture);
    // A null result makes draw fall back to plain squares rather than show the placeholder
    // picture.
    return t->isPlaceholder() ? nullptr : t;
}
}  // namespace

ParticleSystem* ParticleSystem::create(const ParticleSettings& settings) {
    return createNode<ParticleSystem>(settings);
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* p = new ParticleSystem();
    // The result needs no check: both paths of initWithFile end in init, which returns true.
    p->initWithFile(file);
    p->autorelease();
    return p;
}

bool ParticleSystem::init(const ParticleSettings& settings) {
    settings_ = settings;
    resetSystem();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    PropertyList::Result plist = PropertyList::loadFile(file);
    if (!plist || !plist.root.isDict()) {
        logMissingOnce("missing particle file " + file);
        return init(fallbackSettings());
    }
    texture_ = textureBeside(file, plist.root.stringFor("textureFileName"));
    return init(settingsFromFile(plist.root));
}

// Restarts emission and drops living particles at once. The generator's state is kept, so a second
// burst differs from the first unless the seed is set again.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Ends births only; living particles go on ageing in update until they die.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = settings_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// xorshift32: small, fast and the same on every platform.
float ParticleSystem::random11() {
    // The state must not be zero, since shifts and xors would keep it zero forever; setSeed turns
    // 0 into 1 for this reason.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The remainder runs from 0 to 20000, giving -1 to 1 inclusive in steps of 0.0001; 10000 maps
    // to 0.
    return static_cast<float>(rng_ % 20001) / 10000.0f - 1.0f;
}

void ParticleSystem::update(float dt) {
    // Emission comes first, so newborn particles already age by this frame's full dt, and an
    // emitter that ends here can be removed in the same call.
    if (active_) emit(dt);
    ageParticles(dt);
    if (!active_ && particles_.empty() && autoRemove_) {
        unscheduleUpdate();
        removeFromParent();  // may free this node: nothing may follow
    }
}

void ParticleSystem::emit(float dt) {
    const ParticleSettings& s = settings_;
    if (s.emissionRate > 0) {
        float period = 1.0f / s.emissionRate;
        // The counter stands still while the system is full, so no backlog builds up to burst out
        // when places free.
        if (particles_.size() < static_cast<size_t>(s.totalParticles)) emitCounter_ += dt;
        while (particles_.size() < static_cast<size_t>(s.totalParticles) &&
               emitCounter_ + 1e-6f >= period) {
            // Time left over carries to the next frame: at 10 per second, a dt of 0.25 makes two
            // particles and keeps 0.05. The small tolerance stops rounding from delaying a birth
            // by a frame.
            addParticle();
            emitCounter_ -= period;
        }
    }
    elapsed_ += dt;
    // The clock runs even when the rate is zero, so a timed emitter still finishes.
    if (s.duration != ParticleSettings::kForever && elapsed_ + 1e-6f >= s.duration) stopSystem();
}

void ParticleSystem::addParticle() {
    const ParticleSettings& s = settings_;
    Particle p;
    p.timeToLive = std::max(0.0f, s.life + s.lifeVar * random11());
    p.pos = Vec2(s.posVar.x * random11(), s.posVar.y * random11());
    float a = (s.angle + s.angleVar * random11()) * 3.14159265f / 180.0f;
    float speed = s.speed + s.speedVar * random11();
    p.velocity = Vec2(std::cos(a) * speed, std::sin(a) * speed);
    const float from[4] = {float(s.startColor.r), float(s.startColor.g), float(s.startColor.b),
                           float(s.startColor.a)};
    const float to[4] = {float(s.endColor.r), float(s.endColor.g), float(s.endColor.b),
                         float(s.endColor.a)};
    // Keeps the divisions below finite for a particle born with no life; ageParticles removes it
    // in the same update.
    float life = std::max(p.timeToLive, 1e-3f);
    for (int i = 0; i < 4; ++i) {
        p.color[i] = from[i];
        // Change per second: from 255 to 0 over half a second is -510.
        p.deltaColor[i] = (to[i] - from[i]) / life;
    }
    p.size = std::max(0.0f, s.startSize + s.startSizeVar * random11());
    // A negative end size means no change, and its variance is then ignored.
    float end = s.endSize < 0 ? p.size : std::max(0.0f, s.endSize + s.endSizeVar * random11());
    p.deltaSize = (end - p.size) / life;
    particles_.push_back(p);
}

void ParticleSystem::ageParticles(float dt) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but changes the
            // drawing order. The index stays put so that the moved particle is aged too.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position: from rest, gravity -100 and dt 0.1 give velocity -10
        // and a move of -1.
        p.velocity = p.velocity + settings_.gravity * dt;
        p.pos = p.pos + p.velocity * dt;
        // The clamp also keeps the values within what draw can convert to bytes.
        for (int c = 0; c < 4; ++c)
            p.color[c] = std::clamp(p.color[c] + p.deltaColor[c] * dt, 0.0f, 255.0f);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        ++i;
    }
}

void ParticleSystem::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    for (const Particle& p : particles_) {
        // The node's opacity scales alpha only: 128 at opacity 128 gives 64.
        Color4B c(uint8_t(p.color[0]), uint8_t(p.color[1]), uint8_t(p.color[2]),
                  uint8_t(p.color[3] * opacity / 255));
        float h = p.size / 2;
        if (texture_) {
            QuadCommand q;
            q.texture = texture_.get();
            q.rect =
                Rect(0, 0, texture_->getContentSize().width, texture_->getContentSize().height);
            // The whole picture is stretched to a square, whatever its own proportions, and
            // centred on the particle.
            q.size = Size(p.size, p.size);
            q.offset = Vec2(p.pos.x - h, p.pos.y - h);
            q.color = c;
            q.world = world;
            q.blend = settings_.blend;
            r.drawQuad(q);
        } else {
            SolidCommand s;
            // Corners run counter-clockwise from the bottom left, in the node's own space; the
            // world transform then moves living particles along with the node.
            s.points = {{p.pos.x - h, p.pos.y - h},
                        {p.pos.x + h, p.pos.y - h},
                        {p.pos.x + h, p.pos.y + h},
                        {p.pos.x - h, p.pos.y + h}};
            s.color = c;
            s.world = world;
            s.blend = settings_.blend;
            r.drawSolid(s);
        }
    }
}

}  // namespace eng
