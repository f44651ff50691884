// Text labels: a line or box of text drawn by the backend, and number strips cut from a picture.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/textures/Texture2D.h"

namespace eng {

// The values match the alignment codes of TextCommand.
enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

// The box a text needs in points; a window backend installs its font metrics here.
using TextMeasureFunc =
    std::function<Size(const std::string& text, const std::string& font, float fontSize)>;

// A text drawn as one TextCommand over its content box. Without dimensions the box fits the
// text; with dimensions the text is laid out inside them by the alignments.
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign,
                         TextVAlignment vAlign = TextVAlignment::TOP);
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize,
                      const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // A zero width or height takes the measured text's.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment a) { hAlign_ = a; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlignment a) { vAlign_ = a; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

    // Null restores the built-in estimate: 0.6 em per Latin character, 1 em per wide (CJK)
    // character, lines of 1.2 em.
    static void setTextMeasure(TextMeasureFunc fn);
    static Size measure(const std::string& text, const std::string& font, float fontSize);

private:
    void updateSize();

    std::string text_, font_;
    float fontSize_ = 20;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::CENTER;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
};

// Characters cut from a picture of equal cells, read row by row starting at `startChar`
// (for example "0123456789" with startChar '0'); drawn as one QuadCommand per character.
// The content size is the number of characters times the cell width, by the cell height.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, int startChar);
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, int startChar);

    // A character outside the picture keeps its cell but is left blank (logged).
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMap_; }

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    // The cell of a character in texture pixels; false when the picture has no such cell.
    bool cellOf(unsigned char c, Rect& cell) const;

    RefPtr<Texture2D> texture_;
    std::string text_, charMap_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
};

}  // namespace eng
