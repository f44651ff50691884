// Pieces shared by the start screen's and the level map's pictures: word buttons, round icon
// buttons, dialog panels and the text files (particles, animations) written beside them.
#pragma once

#include <functional>
#include <string>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Paint.h"

namespace art {

// A glossy pill of w x h with a word on it.
void wordButton(ArtWriter& out, const std::string& name, int w, int h, const Colour& base,
                const std::string& text, double textSize);
// A round button of `size` pixels with an icon drawn around its centre (cx, cy).
using IconAt = std::function<void(cairo_t* cr, double cx, double cy, double r)>;
void iconButton(ArtWriter& out, const std::string& name, int size, const Colour& base,
                const IconAt& icon);
// A cream panel with a wooden rim, for dialogs and boxes.
void panelPicture(ArtWriter& out, const std::string& name, int w, int h, const Colour& fill);
// A banner: a rounded ribbon of w x h with a line of text.
void banner(ArtWriter& out, const std::string& name, int w, int h, const Colour& base,
            const std::string& text, double textSize);
// A soft round dot fading to transparent, the texture of particles.
void softDot(ArtWriter& out, const std::string& name, int size, const Colour& colour);
void writeText(ArtWriter& out, const std::string& name, const std::string& text);

// An outlined white word, the style of every button's caption.
TextStyle captionStyle(double size);

}  // namespace art
