// The game's sounds: button clicks, swaps, the rising chimes of eliminations, special fruits
// forming and going off, praise fanfares, and three music loops.
#include <string>
#include <vector>

#include "tools/artgen/Families.h"
#include "tools/artgen/Mp3.h"
#include "tools/artgen/Synth.h"

namespace art {

namespace {

// Semitone offsets in this file count from this pitch in hertz. Halving it drops one octave and
// quartering it two, which is how the loops place their pad and bass below the melody.
constexpr double kC5 = 523.25;

// Call this last, once every layer is in `s`: it rescales the mix in place. Volumes inside one
// sound therefore matter only relative to each other, while `peak` sets how loud sounds are
// against one another. `name` may carry a folder, so "layer/button" becomes
// "music/layer/button.mp3".
void save(ArtWriter& out, Sound& s, const std::string& name, double peak = 0.8) {
    s.normalize(peak);
    out.writeBytes(encodeMp3(s), "music/" + name + ".mp3");
}

// Builds a struck note from two layers. Lengths follow `decay`, so a longer ring needs no other
// change: the default 0.15 gives a 0.75 s fundamental and a 0.45 s overtone.
void bell(Sound& s, double at, int semitone, double volume, double decay = 0.15) {
    double hz = noteHz(kC5, semitone);
    s.tone(at, decay * 5, hz, hz, volume, Wave::Bell, {0.003, decay});
    // The octave above has a fifth of the volume and half the decay, so the strike starts bright
    // and mellows as it rings.
    s.tone(at, decay * 3, hz * 2, hz * 2, volume * 0.2, Wave::Sine, {0.002, decay * 0.5});
}

// Notes struck one after another, each `gap` seconds after the last.
void arpeggio(Sound& s, double at, const std::vector<int>& semitones, double gap, double volume) {
    // Each bell lasts 0.75 s, far longer than the gaps used here, so the notes ring over one
    // another. An empty list adds nothing.
    for (size_t i = 0; i < semitones.size(); ++i)
        bell(s, at + gap * double(i), semitones[i], volume);
}

// The decay is a third of the length, so a longer shimmer also fades more slowly.
void sparkleNoise(Sound& s, double at, double length) {
    s.noise(at, length, 0.12, 0.9, {0.02, length / 3});
}

void interfaceSounds(ArtWriter& out) {
    Sound click(0.08);
    click.tone(0, 0.07, 900, 600, 0.8, Wave::Sine, {0.002, 0.02});
    click.noise(0, 0.02, 0.15, 0.6, {0.001, 0.005});
    save(out, click, "layer/button");
    Sound select(0.12);
    select.tone(0, 0.11, 660, 990, 0.7, Wave::Triangle, {0.003, 0.04});
    save(out, select, "main_select", 0.6);
    Sound swap(0.22);
    swap.noise(0, 0.2, 0.8, 0.25, {0.07, 0.06});
    save(out, swap, "move", 0.5);
    Sound hint(0.5);
    // Two short bells rising from semitone 7 to 12. The decay of 0.1 keeps them crisper than the
    // default would.
    bell(hint, 0, 7, 0.5, 0.1);
    bell(hint, 0.12, 12, 0.5, 0.1);
    save(out, hint, "sound.hint", 0.5);
}

void eliminationChimes(ArtWriter& out) {
    // A pentatonic run, so that the chimes of one move climb without a sour step.
    const int scale[9] = {0, 2, 4, 7, 9, 12, 14, 16, 19};
    // The file number is one more than the index: i = 0 writes main_eliminate1 at semitone 0, and
    // i = 8 writes main_eliminate9 at semitone 19. The bound must match the size of `scale`.
    for (int i = 0; i < 9; ++i) {
        Sound s(0.6);
        bell(s, 0, scale[i], 0.7, 0.12);
        s.noise(0, 0.05, 0.1, 0.5, {0.001, 0.015});
        save(out, s, "main_eliminate" + std::to_string(i + 1), 0.7);
    }
}

void specialSounds(ArtWriter& out) {
    // Both directions share one recipe with the sweep reversed: 300 to 1400 Hz for horizontal,
    // 1400 to 300 Hz for vertical.
    for (bool horizontal : {true, false}) {
        Sound s(0.45);
        s.tone(0, 0.4, horizontal ? 300 : 1400, horizontal ? 1400 : 300, 0.6, Wave::Saw,
               {0.01, 0.15});
        s.noise(0, 0.35, 0.4, 0.7, {0.01, 0.1});
        save(out, s, horizontal ? "main_active_crossH" : "main_active_crossV");
    }
    Sound boom(0.8);
    boom.noise(0, 0.75, 1.0, 0.08, {0.005, 0.18});
    boom.tone(0, 0.6, 95, 40, 0.9, Wave::Sine, {0.003, 0.15});
    save(out, boom, "main_active_boom", 0.9);
    Sound star(1.0);
    // A major chord climbing over two octaves. With a gap of 0.05 the eighth note starts at 0.35
    // s, and the shimmer runs on beneath the ringing notes.
    arpeggio(star, 0, {0, 4, 7, 12, 16, 19, 24, 28}, 0.05, 0.5);
    sparkleNoise(star, 0, 0.9);
    save(out, star, "main_active_star");
    Sound stripe(0.4);
    stripe.tone(0, 0.15, 700, 1400, 0.5, Wave::Triangle, {0.005, 0.06});
    // Starts at 0.08 s, before the first tone ends at 0.15 s, so the two overlap. Both climb an
    // octave, this one at 1.5 times the pitch, a fifth higher.
    stripe.tone(0.08, 0.2, 1050, 2100, 0.4, Wave::Triangle, {0.005, 0.07});
    save(out, stripe, "mian_creat_hv", 0.7);
    Sound bomb(0.4);
    bomb.tone(0, 0.3, 220, 110, 0.7, Wave::Sine, {0.005, 0.1});
    bomb.tone(0, 0.2, 110, 110, 0.25, Wave::Square, {0.005, 0.06});
    save(out, bomb, "mian_creat_bomb", 0.7);
    Sound starMade(1.0);
    // All three bells start at 0 and so sound as one chord, where `arpeggio` would spread them
    // out.
    for (int semitone : {12, 16, 19}) bell(starMade, 0, semitone, 0.4, 0.2);
    sparkleNoise(starMade, 0.05, 0.8);
    save(out, starMade, "main_creat_star", 0.7);
}

void boardEventSounds(ArtWriter& out) {
    Sound hammer(0.4);
    hammer.tone(0, 0.3, 150, 60, 0.9, Wave::Sine, {0.002, 0.08});
    hammer.noise(0, 0.15, 0.5, 0.15, {0.001, 0.04});
    save(out, hammer, "sound.eliminate.hammer");
    Sound meteor(0.6);
    meteor.noise(0, 0.55, 0.6, 0.35, {0.2, 0});
    meteor.tone(0, 0.55, 500, 1500, 0.3, Wave::Sine, {0.2, 0});
    save(out, meteor, "sound.step.to.line", 0.6);
    Sound crack(0.3);
    crack.noise(0, 0.25, 0.9, 0.95, {0.001, 0.05});
    crack.tone(0, 0.1, 2000, 800, 0.3, Wave::Square, {0.001, 0.03});
    save(out, crack, "main_event_icebreak", 0.7);
    Sound zap(0.4);
    zap.tone(0, 0.35, 1500, 200, 0.5, Wave::Saw, {0.002, 0.1});
    zap.noise(0, 0.3, 0.3, 0.8, {0.002, 0.08});
    save(out, zap, "layer_shandian_consume", 0.7);
    for (int i = 0; i < 3; ++i) {
        Sound s(0.8);
        // Each star is four semitones above the one before: 7, 11, then 15.
        bell(s, 0, 7 + 4 * i, 0.6, 0.18);
        sparkleNoise(s, 0, 0.5);
        save(out, s, "catch_star0" + std::to_string(i + 1), 0.7);
    }
    Sound rank(1.2);
    arpeggio(rank, 0, {0, 4, 7, 12}, 0.12, 0.6);
    // The run above starts its fourth note at 0.36 s, so this chord at 0.5 s lands after it as a
    // closing hit.
    for (int semitone : {12, 16, 19, 24}) bell(rank, 0.5, semitone, 0.35, 0.25);
    save(out, rank, "catch_star_quanqiu");
}

void fanfares(ArtWriter& out) {
    struct Fanfare {
        const char* name;
        std::vector<int> notes;
        bool shimmer;
    };
    // Stronger praise gets a longer climb: the last note starts at 0.18, 0.27 and 0.36 s in turn.
    // Only the third adds the shimmer.
    const Fanfare list[] = {{"layer/great", {0, 4, 7}, false},
                            {"layer/excellent", {0, 4, 7, 12}, false},
                            {"layer/amazing", {0, 4, 7, 12, 16}, true}};
    for (const Fanfare& f : list) {
        Sound s(1.1);
        arpeggio(s, 0, f.notes, 0.09, 0.6);
        if (f.shimmer) sparkleNoise(s, 0.2, 0.8);
        save(out, s, f.name);
    }
    Sound bonus(1.0);
    // Climbs to the octave, falls back to semitone 7, then climbs higher, the eighth note starting
    // at 0.56 s.
    arpeggio(bonus, 0, {0, 4, 7, 12, 7, 12, 16, 19}, 0.08, 0.5);
    save(out, bonus, "layer/jiangli_time");
    Sound lose(1.4);
    // The line falls 7, 4, 0 and then to -1, a semitone under the base, which is itself an octave
    // below the chimes.
    playNotes(lose, 0, {{7, 1}, {4, 1}, {0, 1}, {-1, 2}}, kC5 / 2, 150, 0.6, Wave::Triangle,
              {0.01, 0.35});
    save(out, lose, "layer/game_lose", 0.7);
}

// A music loop of 8 bars: melody, bass on the chord roots, a soft pad and light drums. Its
// length is a whole number of bars, so that it loops without a seam.
struct Tune {
    // `music` reads exactly eight bars of four beats, so the note lengths in `melody` should add
    // up to 32. `roots` and `minor` are read with the same bar index and must be edited together.
    const char* name;
    double bpm;
    std::vector<Note> melody;
    int roots[8];  // the root of each bar's chord, in semitones from C

    bool minor[8];  // whether that chord is minor
};

void music(ArtWriter& out, const Tune& tune) {
    // Seconds per beat, so `bpm` must not be zero. At 120 a beat is 0.5 s and the 32-beat loop
    // lasts 16 s; at 96 it is 0.625 s and 20 s.
    double beat = 60 / tune.bpm;
    Sound s(32 * beat);
    playNotes(s, 0, tune.melody, kC5, tune.bpm, 0.35, Wave::Triangle, {0.01, 0.35});
    for (int bar = 0; bar < 8; ++bar) {
        double at = bar * 4 * beat;
        int root = tune.roots[bar];
        // Two octaves under the melody's base: a root of -5 gives about 98 Hz. The note is struck
        // twice a bar and held for 90% of its two beats, which leaves a small gap before the next
        // strike.
        double bassHz = noteHz(kC5 / 4, root);
        s.tone(at, 2 * beat * 0.9, bassHz, bassHz, 0.3, Wave::Triangle, {0.01, 0.5});
        s.tone(at + 2 * beat, 2 * beat * 0.9, bassHz, bassHz, 0.3, Wave::Triangle, {0.01, 0.5});
        // Root, third and fifth of the chord. The third is 3 semitones up when minor and 4 when
        // major, so a minor bar on -3 plays -3, 0 and 4.
        for (int step : {0, tune.minor[bar] ? 3 : 4, 7}) {
            double hz = noteHz(kC5 / 2, root + step);
            s.tone(at, 4 * beat, hz, hz, 0.06, Wave::Sine, {0.3, 0});
        }
        for (int b = 0; b < 4; ++b) {
            double t = at + b * beat;
            // The low thump falls on the first and third beats, while the noise tick falls half a
            // beat after each beat. The final tick, at beat 31.5, still ends inside the loop.
            if (b % 2 == 0) s.tone(t, 0.18, 110, 45, 0.35, Wave::Sine, {0.002, 0.05});
            s.noise(t + beat / 2, 0.05, 0.07, 0.95, {0.001, 0.015});
        }
    }
    save(out, s, tune.name, 0.6);
}

void musicLoops(ArtWriter& out) {
    // Values follow the field order of `Tune`: name, tempo, melody, roots, minor flags. In all
    // three tunes the minor flag is set exactly where the root is -3, so moving that chord means
    // moving its flag too.
    const Tune game = {"layer/gamebg",
                       112,
                       {{4, 1}, {7, 1},  {9, 1},  {7, 1}, {4, 1}, {2, 1}, {0, 2}, {4, 1}, {7, 1},
                        {9, 1}, {12, 1}, {11, 2}, {9, 2}, {9, 1}, {7, 1}, {4, 1}, {7, 1}, {9, 1},
                        {7, 1}, {4, 2},  {2, 1},  {4, 1}, {7, 1}, {4, 1}, {2, 2}, {0, 2}},
                       {0, -5, -3, -5, -7, 0, -5, 0},
                       {false, false, true, false, false, false, false, false}};
    const Tune map = {
        "layer/mapbg",
        96,
        {{0, 2}, {4, 1}, {7, 1},  {9, 2},  {7, 2}, {5, 1}, {4, 1}, {2, 1}, {4, 1}, {0, 4}, {0, 2},
         {4, 1}, {7, 1}, {12, 2}, {11, 1}, {9, 1}, {7, 1}, {5, 1}, {4, 1}, {2, 1}, {0, 4}},
        {0, -3, -7, 0, 0, -3, -7, -5},
        {false, true, false, false, false, true, false, false}};
    const Tune shop = {"layer/coinbg",
                       120,
                       {{7, 1}, {0, 0.5, true}, {7, 0.5}, {9, 1},  {7, 1},  {4, 2},  {0, 2}, {5, 1},
                        {7, 1}, {9, 1},         {11, 1},  {12, 4}, {12, 1}, {11, 1}, {9, 1}, {7, 1},
                        {9, 2}, {5, 2},         {4, 1},   {2, 1},  {4, 1},  {7, 1},  {0, 4}},
                       {0, 0, -7, -5, -3, -7, -5, 0},
                       {false, false, false, false, true, false, false, false}};
    music(out, game);
    music(out, map);
    music(out, shop);
}

}  // namespace

// Each group builds its sounds in local `Sound` objects and hands nothing to the next. File names
// must stay distinct across the groups, since they all write under "music/".
void makeSounds(ArtWriter& out) {
    interfaceSounds(out);
    eliminationChimes(out);
    specialSounds(out);
    boardEventSounds(out);
    fanfares(out);
    musicLoops(out);
}

}  // namespace art
