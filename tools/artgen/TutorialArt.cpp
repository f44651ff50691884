// The tutorial's step pictures, the prop help's rows and demonstration frames, and the pause
// dialog's title and sound switches.
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints the guide texts, prop help and pause dialog pictures and hands each to the ArtWriter
// under its own path. drawTutorialAndHelp runs the painters in turn; they share no changing state,
// only the ink colour and the text and plate helpers. Each picture gets a fresh Canvas and is
// built from back to front, so later shapes cover earlier ones. File names are put together from
// table entries, which makes the name fields part of the output and not mere labels.
const Colour kInk = Colour::hex(0x2a1406);

// The outline stays 2.5 wide at every size, so it weighs more on the 17-unit prop texts than on
// the 40-unit titles.
TextStyle plateText(double size) {
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xffe08a)}};
    style.outline = kInk;
    style.outlineWidth = 2.5;
    style.shadow = false;
    return style;
}

// A dark rounded plate with a gold rim.
void plate(cairo_t* cr, double w, double h) {
    // The inset of 4 leaves room for the rim: a stroke of 3 reaches 1.5 beyond the path and would
    // otherwise be cut off at the canvas edge.
    roundedRect(cr, 4, 4, w - 8, h - 8, 22);
    setColour(cr, Colour::hex(0x3a1d08, 0.9));
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xffd46a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Puts line i at top + step * i, all centred on cx. The block is not centred vertically by itself;
// the caller picks top to suit the number of lines.
void lines(cairo_t* cr, const std::vector<std::string>& text, double cx, double top, double step,
           double size) {
    for (size_t i = 0; i < text.size(); ++i)
        drawText(cr, text[i], cx, top + step * double(i), plateText(size));
}

// The name completes the path under img/guide, so it must be unique among the steps.
struct StepText {
    const char* name;
    std::vector<std::string> text;
};

// Each step's explanation, under the dark board and above the prop bar.
void stepPictures(ArtWriter& out) {
    // Each entry has two lines, which the fixed layout below counts on.
    const StepText steps[] = {
        {"1_1", {"Swap the two fruits the finger shows", "to line up three of a kind!"}},
        {"1_2", {"Well done! Swap downwards this time", "to make another line of three."}},
        {"1_3", {"Collect the fruits shown at the top", "before your moves run out."}},
        {"2_1", {"Line up four in a row", "to make a striped fruit."}},
        {"2_2", {"Match the striped fruit:", "it clears its whole column!"}},
        {"2_3", {"Striped fruits clear a row or a column.", "Use them well!"}},
        {"3_1", {"Line up five in an L or T shape", "to make a bomb."}},
        {"3_2", {"Match the bomb to blast", "the fruits around it!"}},
        {"3_3", {"Bombs burst twice.", "Look for L and T shapes!"}},
        {"4_1", {"Five in a row make a star", "that clears a whole colour."}},
        {"4_2", {"Swap the star with any fruit", "to clear every fruit of that colour!"}},
        {"4_3", {"Reach the target score", "shown at the top to win."}},
        {"5_1", {"A striped fruit in a line fires too.", "Try it!"}},
        {"6_1", {"Some cells are holes:", "fruits slide around them."}},
        {"6_2", {"Plan your moves around the holes", "to reach your goal."}},
        {"16_1", {"Swap two special fruits", "to combine their power!"}},
        {"16_2", {"Combinations clear much more", "than one special alone."}},
        {"22_1", {"Bring the walnut down", "to the bottom of the board."}},
        {"24_1", {"Some levels run on time:", "score before the clock ends!"}},
        {"stone", {"Stones block fruits.", "Match next to them to break them."}},
        {"mouse_1", {"A mouse runs along its path.", "Match to open its way!"}},
        {"mouse_2", {"Help the mouse reach", "its hole."}},
    };
    for (const StepText& s : steps) {
        Canvas c(600, 150);
        plate(c.cr(), 600, 150);
        // Two lines land at y 52 and 98, evenly about 75, the middle of the 150-high plate. A
        // third would fall at 144, on the rim.
        lines(c.cr(), s.text, 300, 52, 46, 26);
        out.write(c, std::string("img/guide/") + s.name + ".png");
    }
}

// The name goes into the file name, while title and text are what the player reads; colour is the
// fruit number passed to drawFruit, 1 to 5 in the table.
struct Prop {
    const char* name;
    const char* title;
    const char* text;
    int colour;
};

// Entries may share wording, as the two Shuffle rows do, but each needs its own name or one
// picture would take the other's path.
const Prop kProps[] = {
    {"hammer", "Hammer", "Smash any one fruit", 1},
    {"magic", "Magic wand", "Clear a row or a column", 2},
    {"fresh", "Shuffle", "Mix all the fruits", 3},
    {"super_magic", "Super magic", "Clear a cross of fruits", 4},
    {"swap", "Swap", "Swap any two fruits", 5},
    {"add_step5", "Five moves", "Five more moves", 1},
    {"add_time15", "Fifteen seconds", "Fifteen more seconds", 2},
    {"ls_magic", "Magic start", "Start with a striped fruit", 3},
    {"ls_fresh", "Shuffle", "Mix all the fruits", 4},
    {"ls_add_step3", "Three moves", "Start with three more moves", 5},
};

// A row's picture: the prop's name and what it does, beside a fruit of its colour.
void rowPictures(ArtWriter& out) {
    for (const Prop& p : kProps) {
        Canvas c(320, 200);
        cairo_t* cr = c.cr();
        plate(cr, 320, 200);
        drawFruit(cr, p.colour, 160, 70, 70);
        drawText(cr, p.title, 160, 135, plateText(26));
        drawText(cr, p.text, 160, 170, plateText(17));
        out.write(c, std::string("img/hint/") + p.name + ".png");
    }
}

// Four frames per demonstration: a 3 x 3 board on which a light runs over the cells the prop
// acts on.
void demoFrames(ArtWriter& out) {
    // The position in this list matters as well as the name: it shifts the pattern of lights and
    // fruits, and index 2, "fresh", gets special treatment below.
    const char* movements[] = {"hammer",    "magic",      "fresh",    "super_magic", "swap",
                               "add_step5", "add_time15", "ls_magic", "ls_add_step3"};
    // The 9 repeats the length of the list above, so both must change together.
    for (int m = 0; m < 9; ++m) {
        for (int k = 0; k < 4; ++k) {
            Canvas c(200, 200);
            cairo_t* cr = c.cr();
            roundedRect(cr, 6, 6, 188, 188, 20);
            setColour(cr, Colour::hex(0x6a3a18, 0.85));
            cairo_fill(cr);
            for (int cell = 0; cell < 9; ++cell) {
                // Cells count row by row, with centres at 40, 100 and 160; cell 5 is at x 160, y
                // 100.
                double x = 40 + 60 * (cell % 3), y = 40 + 60 * (cell / 3);
                // Each cell is lit in exactly one of the four frames. For m = 0, frame 0 lights
                // cells 0, 4 and 8, and frame 1 lights 1 and 5.
                bool lit = (cell + m) % 4 == k;
                if (lit) {
                    circle(cr, x, y, 28);
                    setColour(cr, Colour::hex(0xfff4a0, 0.8));
                    cairo_fill(cr);
                }
                // The remainder plus 1 keeps the fruit number within 1 to 5. Only "fresh" adds the
                // frame number, so its fruits change as if shuffled: cell 0 goes through 3, 4, 5
                // and 1. A lit fruit is drawn smaller to show more of the light behind it.
                drawFruit(cr, 1 + (cell + m + (m == 2 ? k : 0)) % 5, x, y, lit ? 40 : 46);
            }
            out.write(
                c, std::string("img/hint/demo_") + movements[m] + "_" + std::to_string(k) + ".png");
        }
    }
}

void playButton(ArtWriter& out) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    circle(cr, 48, 48, 42);
    fillShaded(cr, 6, 90, Colour::hex(0x4cc43a), kInk, 3);
    // The triangle's box is centred at x 54, right of the disc's centre, but its centre of mass is
    // near 48.7, so it looks balanced.
    polygon(cr, {{38, 28}, {38, 68}, {70, 48}});
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
    out.write(c, "img/hint/btn_play.png");
}

void framesAndTitles(ArtWriter& out) {
    Canvas row(590, 230);
    roundedRect(row.cr(), 4, 4, 582, 222, 24);
    setColour(row.cr(), Colour::hex(0xffe8b8));
    cairo_fill_preserve(row.cr());
    setColour(row.cr(), Colour::hex(0xc08040));
    cairo_set_line_width(row.cr(), 3);
    cairo_stroke(row.cr());
    out.write(row, "img/hint/row_bg.png");
    // These pictures are text alone with no plate, and their full paths are given because they go
    // to two folders.
    const std::pair<const char*, const char*> titles[] = {
        {"img/hint/title_item1.png", "Props on the board"},
        {"img/hint/title_item2.png", "Props before the level"},
        {"img/pause/title.png", "Paused"}};
    for (const auto& [name, text] : titles) {
        Canvas c(460, 80);
        drawText(c.cr(), text, 230, 40, plateText(40));
        out.write(c, name);
    }
}

// A note or a speaker on a round button; the off look is grey and struck through.
void soundSwitch(ArtWriter& out, bool music, bool on) {
    Canvas c(110, 110);
    cairo_t* cr = c.cr();
    circle(cr, 55, 55, 48);
    // The shading runs from 7 to 103, the top and bottom of the disc (55 - 48 and 55 + 48).
    fillShaded(cr, 7, 103, on ? Colour::hex(0xf0a030) : Colour::hex(0x9a9a9a), kInk, 3);
    setColour(cr, Colour::hex(0xffffff));
    if (music) {
        ellipse(cr, 44, 72, 12, 9);
        cairo_fill(cr);
        // The stem spans x 52 to 57 and ends at the head's middle height; the head reaches x 56,
        // so the two join without a gap.
        cairo_rectangle(cr, 52, 30, 5, 42);
        cairo_fill(cr);
        polygon(cr, {{52, 30}, {74, 38}, {74, 46}, {52, 38}});
        cairo_fill(cr);
    } else {
        polygon(cr, {{32, 45}, {46, 45}, {62, 30}, {62, 80}, {46, 65}, {32, 65}});
        cairo_fill(cr);
        cairo_set_line_width(cr, 4);
        // The angles are in radians about the x axis, so the arc bulges to the right, as a sound
        // wave leaving the speaker.
        cairo_arc(cr, 64, 55, 16, -0.8, 0.8);
        cairo_stroke(cr);
    }
    // Drawn last so that the bar crosses the symbol. Its ends lie about 38 from the centre, inside
    // the disc's radius of 48.
    if (!on) {
        cairo_set_line_width(cr, 7);
        setColour(cr, Colour::hex(0xd02020));
        cairo_move_to(cr, 28, 28);
        cairo_line_to(cr, 82, 82);
        cairo_stroke(cr);
    }
    // The two flags give four distinct names; music switched off becomes img/pause/music_off.png.
    out.write(c, std::string("img/pause/") + (music ? "music" : "effect") + (on ? "_on" : "_off") +
                     ".png");
}

}  // namespace

void drawTutorialAndHelp(ArtWriter& out) {
    stepPictures(out);
    rowPictures(out);
    // Only the demonstration frames are drawn through a callback given to out.sheet; the other
    // painters write their pictures directly.
    out.sheet("img/hint/yindaodh0", [&out] { demoFrames(out); });
    playButton(out);
    framesAndTitles(out);
    for (bool music : {true, false}) {
        soundSwitch(out, music, true);
        soundSwitch(out, music, false);
    }
}

}  // namespace art
