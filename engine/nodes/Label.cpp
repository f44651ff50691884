// Text labels and picture-cut number labels.
#include "engine/nodes/Label.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"

namespace eng {
namespace {
// Sizes text nodes whenever their content changes and turns them into draw commands. A label takes
// its box from the installed measuring function, or from a rough estimate when there is none, and
// hands its whole text to the renderer as one command. An atlas label looks up a picture cell for
// each character and draws the cells side by side. The measuring function is shared by all labels;
// installing another leaves existing labels at their old size until a setter measures again.
TextMeasureFunc measure_;

// Code points from U+2E80 on (CJK and other wide scripts) take a full em.
bool isWide(unsigned codePoint) {
    return codePoint >= 0x2E80;
}

// Walks the UTF-8 bytes, adding up character widths per line and keeping the widest line. At size
// 20, two lines "ab" and "c" are 24 and 12 wide, so the result is 24 by 48. An empty text still
// counts as one line, 0 by 24.
Size estimate(const std::string& text, float fontSize) {
    float lineWidth = 0, widest = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. The bytes E4 B8 AD have a three-byte
        // lead, and their low bits 4, 0x38 and 0x2D join to 0x4E2D, a wide character.
        size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned cp = lead;
        if (len == 2) cp = lead & 0x1F;
        if (len == 3) cp = lead & 0x0F;
        if (len == 4) cp = lead & 0x07;
        // The second bound keeps a sequence cut off at the end of the text from being read past
        // it.
        for (size_t k = 1; k < len && i + k < text.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += len;
        if (cp == '\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        lineWidth += fontSize * (isWide(cp) ? 1.0f : 0.6f);
    }
    return Size(std::max(widest, lineWidth), lines * fontSize * 1.2f);
}
}  // namespace

void Label::setTextMeasure(TextMeasureFunc fn) {
    measure_ = std::move(fn);
}

Size Label::measure(const std::string& text, const std::string& font, float fontSize) {
    return measure_ ? measure_(text, font, fontSize) : estimate(text, fontSize);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::CENTER, TextVAlignment::TOP);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* l = new Label();
    l->initWithText(text, fontName, fontSize, dimensions, hAlign, vAlign);
    l->autorelease();
    return l;
}

bool Label::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    font_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    updateSize();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateSize();
}

void Label::setFontName(const std::string& font) {
    font_ = font;
    updateSize();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    updateSize();
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    updateSize();
}

void Label::updateSize() {
    // With both sides given nothing is measured. Dimensions of 200 by 0 give a box 200 wide and as
    // high as the measured text; the measurement is not told of the 200.
    Size fit =
        dimensions_.width > 0 && dimensions_.height > 0 ? Size() : measure(text_, font_, fontSize_);
    setContentSize({dimensions_.width > 0 ? dimensions_.width : fit.width,
                    dimensions_.height > 0 ? dimensions_.height : fit.height});
}

void Label::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    if (text_.empty()) return;
    TextCommand cmd;
    cmd.text = text_;
    cmd.font = font_;
    cmd.fontSize = fontSize_;
    cmd.box = getContentSize();
    cmd.hAlign = static_cast<int>(hAlign_);
    cmd.vAlign = static_cast<int>(vAlign_);
    cmd.color = Color4B(getColor(), opacity);
    cmd.world = world;
    r.drawText(cmd);
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startChar) {
    auto* l = new LabelAtlas();
    // A failed label has not been handed to the autorelease pool yet, so it can be deleted
    // directly.
    if (!l->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile,
                                int itemWidth, int itemHeight, int startChar) {
    // Both sides are divisors in cellOf, where a zero would be an integer division by zero.
    if (itemWidth <= 0 || itemHeight <= 0) {
        log("LabelAtlas %s: cell size %d x %d is not positive", charMapFile.c_str(), itemWidth,
            itemHeight);
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    texture_ = TextureCache::getInstance()->addImage(charMapFile);
    charMap_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // Comes last because it uses the cell size, texture and start character stored above.
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize(Size(float(itemWidth_ * text_.size()), float(itemHeight_)));
    Rect cell;
    for (char c : text_) {
        if (!cellOf(static_cast<unsigned char>(c), cell)) {
            log("LabelAtlas %s has no cell for '%c' in \"%s\"", charMap_.c_str(), c, text_.c_str());
            // Stopping at the first missing character logs at most one line per call; the content
            // size already counts the whole text.
            break;
        }
    }
}

// Numbers the cells row by row from startChar_. With cells of 10 by 16 in a picture of 50 by 32
// there are 5 per row and 2 rows; starting at '0', the character '7' has index 7 and gets the cell
// at (20, 16). On false `cell` is left as it was.
bool LabelAtlas::cellOf(unsigned char c, Rect& cell) const {
    int index = int(c) - startChar_;
    int perRow = texture_->getPixelsWide() / itemWidth_;
    int rows = texture_->getPixelsHigh() / itemHeight_;
    if (index < 0 || perRow == 0 || index >= perRow * rows) return false;
    cell = Rect(float(index % perRow * itemWidth_), float(index / perRow * itemHeight_),
                float(itemWidth_), float(itemHeight_));
    return true;
}

void LabelAtlas::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    QuadCommand cmd;
    cmd.texture = texture_.get();
    cmd.size = Size(float(itemWidth_), float(itemHeight_));
    cmd.color = Color4B(getColor(), opacity);
    cmd.world = world;
    for (size_t i = 0; i < text_.size(); ++i) {
        if (!cellOf(static_cast<unsigned char>(text_[i]), cmd.rect)) continue;
        // The offset follows the index in the text, not the number of quads drawn, so a skipped
        // character leaves a gap.
        cmd.offset = Vec2(float(itemWidth_ * i), 0);
        r.drawQuad(cmd);
    }
}

}  // namespace eng
