// Social texts.
#include "social/SocialText.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Widget.h"
#include "net/Util.h"

namespace {

// Turns encoded names into text a label can show and puts texts on widgets by name. `nickName`
// decodes and passes the bytes to `cleanUtf8`, which walks them sequence by sequence with
// `sequenceAt`.
constexpr char kReplacement[] = "\xef\xbf\xbd";

// The length of the UTF-8 sequence at `at`, 0 when it is not a valid one.
size_t sequenceAt(const std::string& t, size_t at) {
    const auto lead = static_cast<unsigned char>(t[at]);
    // The high bits of the first byte give the length: 0xe5 >> 4 is 14, so three bytes. A
    // continuation byte in first position gives 0.
    const size_t n = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 0;
    // A sequence cut off by the end of the text is invalid; this check also keeps the loop below
    // inside the string.
    if (n == 0 || at + n > t.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(t[at + i]) & 0xc0) != 0x80) return 0;
    }
    return n;
}

}  // namespace

std::string SocialText::cleanUtf8(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t n = sequenceAt(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        if (n == 0) {
            // Only one byte is skipped, so valid text after a damaged byte survives: 0xe5 followed
            // by "A" gives the replacement and then "A".
            out += kReplacement;
            ++at;
            continue;
        }
        // Line breaks and tabs are control characters too, so a name stays on one line.
        if (!(n == 1 && (lead < 0x20 || lead == 0x7f))) out.append(text, at, n);
        at += n;
    }
    return out;
}

std::string SocialText::nickName(const std::string& hex) {
    return cleanUtf8(Util::DeCodeNickName(hex));
}

std::string SocialText::levelText(int level) {
    return "\xe7\xac\xac" + std::to_string(std::clamp(level, 1, 301)) + "\xe5\x85\xb3";
}

void SocialText::setLabel(eng::ui::Widget* root, const std::string& name, const std::string& text) {
    eng::ui::Widget* w = root ? eng::ui::seekWidgetByName(root, name) : nullptr;
    // Both casts give null for a null `w`, so a missing root or name changes nothing.
    if (auto* label = dynamic_cast<eng::ui::Label*>(w)) label->setText(text);
    if (auto* atlas = dynamic_cast<eng::ui::LabelAtlas*>(w)) atlas->setStringValue(text);
}

void SocialText::show(eng::ui::Widget* root, const std::string& name, bool shown) {
    eng::ui::Widget* w = root ? eng::ui::seekWidgetByName(root, name) : nullptr;
    if (!w) return;
    w->setVisible(shown);
    // Disabled as well as hidden, so that enabling always follows visibility.
    w->setEnabled(shown);
}
