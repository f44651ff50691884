// A tiny synthesiser for the game's sound effects and music loops: tones with envelopes,
// filtered noise and note sequences, mixed into one mono buffer.
#pragma once

#include <cstddef>
#include <vector>

namespace art {

enum class Wave { Sine, Triangle, Square, Saw, Bell };

// Rises linearly for `attack` seconds, then decays exponentially with time constant `decay`
// (0 keeps it level until the end, where a short release avoids a click).
struct Envelope {
    double attack = 0.005, decay = 0;
};

class Sound {
public:
    static constexpr int kRate = 22050;

    explicit Sound(double seconds) : samples_(size_t(seconds * kRate), 0.0f) {}
    const std::vector<float>& samples() const { return samples_; }
    double seconds() const { return double(samples_.size()) / kRate; }

    // A tone gliding from `from` to `to` Hz (exponentially) over its length.
    void tone(double start, double length, double from, double to, double volume, Wave wave,
              Envelope env = {});
    // White noise through a one-pole low-pass filter; `brightness` 0 (dull) to 1 (hiss).
    void noise(double start, double length, double volume, double brightness, Envelope env = {});
    // Scales the whole buffer so that its loudest sample is `peak`.
    void normalize(double peak);

private:
    std::vector<float> samples_;
};

// A note of a tune: semitones above the tune's base note, and its length in beats; a rest has
// `rest` set.
struct Note {
    int semitone;
    double beats;
    bool rest = false;
};

// Plays the notes one after the other from `start`; returns the time after the last note.
double playNotes(Sound& sound, double start, const std::vector<Note>& notes, double baseHz,
                 double bpm, double volume, Wave wave, Envelope env);

double noteHz(double baseHz, int semitone);

}  // namespace art
