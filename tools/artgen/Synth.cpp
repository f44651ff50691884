// A tiny synthesiser for the game's sound effects and music loops.
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

// Mixes tones and filtered noise into a Sound's sample buffer by adding, so calls may overlap in
// time. Both tone and noise turn seconds into sample indices, shape each sample with envelopeAt
// and drop whatever runs past the buffer's end. The sum can grow beyond the volume of a single
// sound, so normalize belongs after the last one has been added. playNotes lays tones end to end
// and returns the time at which a next phrase can start.
double envelopeAt(const Envelope& env, double t, double length) {
    double level = env.attack > 0 && t < env.attack ? t / env.attack : 1;
    if (env.decay > 0 && t > env.attack) level *= std::exp(-(t - env.attack) / env.decay);
    const double release = 0.01;
    if (t > length - release) level *= std::max(0.0, (length - t) / release);
    return level;
}

double waveAt(Wave wave, double phase) {
    // Keeps only the fraction of a cycle, so callers can let the phase grow without limit: 3.25
    // reads as 0.25.
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * M_PI * p);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(p - 0.5);
        case Wave::Square:
            return p < 0.5 ? 0.6 : -0.6;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Bell:
            return std::sin(2 * M_PI * p) + 0.35 * std::sin(4 * M_PI * p) +
                   0.15 * std::sin(6.8 * M_PI * p);
    }
    return 0;
}

// A fixed-seed generator, so that every build writes the same files.
uint32_t nextNoise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state;
}

}  // namespace

void Sound::tone(double start, double length, double from, double to, double volume, Wave wave,
                 Envelope env) {
    size_t first = size_t(start * kRate), count = size_t(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = double(i) / kRate;
        double hz = from * std::pow(to / from, t / length);
        // Adding up the phase keeps the wave unbroken while the pitch glides; halfway from 200 to
        // 800 Hz, hz is 400.
        phase += hz / kRate;
        samples_[first + i] += float(volume * envelopeAt(env, t, length) * waveAt(wave, phase));
    }
}

void Sound::noise(double start, double length, double volume, double brightness, Envelope env) {
    size_t first = size_t(start * kRate), count = size_t(length * kRate);
    // Seeding from the start index makes noise at different times differ, yet repeat exactly on
    // every run.
    uint32_t state = uint32_t(first * 2654435761u + 12345u);
    double filtered = 0, a = std::clamp(brightness, 0.01, 1.0);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        // The upper 24 bits become a value from -1 up to just below 1.
        double white = double(nextNoise(state) >> 8) / double(1u << 24) * 2 - 1;
        filtered += a * (white - filtered);
        double t = double(i) / kRate;
        samples_[first + i] += float(volume * envelopeAt(env, t, length) * filtered);
    }
}

void Sound::normalize(double peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer has no peak to divide by.
    if (loudest <= 0) return;
    float k = float(peak / loudest);
    for (float& s : samples_) s *= k;
}

double noteHz(double baseHz, int semitone) {
    return baseHz * std::pow(2.0, semitone / 12.0);
}

double playNotes(Sound& sound, double start, const std::vector<Note>& notes, double baseHz,
                 double bpm, double volume, Wave wave, Envelope env) {
    double t = start, beat = 60 / bpm;
    for (const Note& n : notes) {
        double length = n.beats * beat;
        if (!n.rest) {
            double hz = noteHz(baseHz, n.semitone);
            // Sounding for 95% of the slot separates repeated notes, while t still advances by the
            // full beat.
            sound.tone(t, length * 0.95, hz, hz, volume, wave, env);
        }
        t += length;
    }
    return t;
}

}  // namespace art
