// Texts the label font cannot draw go to the Chinese fallback font, whole.
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlTextCache.h"
#include "tests/sdl/SdlFixture.h"

namespace {

using eng::SdlTextCache;

class FontFallback : public SdlFixture {};

TEST_F(FontFallback, TextsWithCharactersTheFontLacksUseTheFallback) {
    SdlTextCache texts(nullptr);
    const std::string label = texts.fontFile("");
    ASSERT_FALSE(label.empty());
    const struct {
        const char* text;
        bool fallback;
    } cases[] = {{"Level 12", false},
                 {"\xe7\xac\xac"
                  "12\xe5\x85\xb3",
                  true},                              // 第12关
                 {"\xe5\xb0\x8f\xe6\x98\x8e", true},  // 小明
                 {"\xef\xbf\xbd", false}};            // U+FFFD: the label font has it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(texts.fontFileFor(c.text, "", 24),
                  c.fallback ? std::string(SdlTextCache::kFallbackFont) : label);
    }
}

}  // namespace
