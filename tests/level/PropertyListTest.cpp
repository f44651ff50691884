// The property-list reader: value kinds, refused files, and flat text dictionaries.
#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/base/PropertyList.h"
#include "tests/level/LevelFiles.h"

using eng::PropertyList;

// Feeds the property-list reader inline XML and small files and checks what it keeps. loadString
// gives a result that tests as true on success, with the tree in root, or as false with the reason
// in error. loadTextDictionary reads a file into a flat map of texts, so its test needs the
// fixture's asset folder and log.
TEST(PropertyList, ReadsEveryValueKindAsText) {
    // The literal opens with the XML declaration because XML lets nothing stand before it.
    auto r = PropertyList::loadString(R"(<?xml version="1.0"?>
        <!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "x.dtd">
        <plist version="1.0"><dict>
          <key>s</key><string>25</string>
          <key>i</key><integer>25</integer>
          <key>r</key><real>1.5</real>
          <key>t</key><true/>
          <key>f</key><false/>
          <key>sp</key><string> </string>
          <key>amp</key><string>a &amp; b</string>
          <key>d</key><dict><key>inner</key><string>x</string></dict>
          <key>a</key><array><string>p</string><integer>7</integer></array>
          <key>s</key><string>later</string>
        </dict></plist>)");
    ASSERT_TRUE(r) << r.error;
    const auto& root = r.root;
    EXPECT_EQ(root.stringFor("i"), "25");
    EXPECT_EQ(root.stringFor("r"), "1.5");
    EXPECT_EQ(root.stringFor("t"), "true");
    EXPECT_EQ(root.stringFor("f"), "false");
    EXPECT_EQ(root.stringFor("sp"), " ");
    EXPECT_EQ(root.stringFor("amp"), "a & b");
    EXPECT_EQ(root.stringFor("s"), "later");  // a repeated key replaces the earlier value
    EXPECT_EQ(root.stringFor("d"), "");       // not a text
    EXPECT_EQ(root.stringFor("missing"), "");
    ASSERT_NE(root.find("d"), nullptr);
    EXPECT_EQ(root.find("d")->stringFor("inner"), "x");
    // Stops the test unless both elements are there, since the next line indexes the second one.
    ASSERT_EQ(root.find("a")->items().size(), 2u);
    EXPECT_EQ(root.find("a")->items()[1].asString(), "7");
}

TEST(PropertyList, RefusesBrokenContentWithAReason) {
    std::string deep;
    // The closing tags balance the opening ones, so the text is well formed and only its depth,
    // 100 against a limit of 64, is left to refuse.
    for (int i = 0; i < 100; ++i) deep += "<array>";
    for (int i = 0; i < 100; ++i) deep += "</array>";
    const struct {
        const char* xml;
        const char* error;
    } cases[] = {
        {"", "No document element"},
        {"<plist><dict><key>a</key><string>1</string>", "XML error"},
        {"<plist></plist>", "empty <plist>"},
        {"<plist><dict><key>a</key></dict></plist>", "key \"a\" has no value"},
        {"<plist><dict><string>a</string></dict></plist>", "expected <key>"},
        {"<plist><dict><key>a</key><blob/></dict></plist>", "unexpected element <blob>"},
        {deep.c_str(), "nesting deeper than 64"},
    };
    for (auto& c : cases) {
        auto r = PropertyList::loadString(c.xml);
        EXPECT_FALSE(r) << c.xml;
        // The expected text is a fragment of the message, so the wording around it may change.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.xml << " -> " << r.error;
    }
}

class TextDictionaryTest : public LevelFixture {};

TEST_F(TextDictionaryTest, KeepsTextEntriesAndGivesEmptyForMissingOrBrokenFiles) {
    eng::FileUtils::writeFileAtomically(
        assetRoot() + "GameString.xml",
        "<plist><dict><key>start</key><string>Start</string>"
        "<key>n</key><integer>3</integer><key>sub</key><dict/></dict></plist>");
    auto texts = PropertyList::loadTextDictionary("GameString.xml");
    // The number comes back as the text "3", while the nested dictionary under "sub" is left out
    // rather than stored as an empty text.
    EXPECT_EQ(texts, (std::map<std::string, std::string>{{"start", "Start"}, {"n", "3"}}));
    // The same file through its absolute path.
    EXPECT_EQ(PropertyList::loadTextDictionary(assetRoot() + "GameString.xml"), texts);

    EXPECT_TRUE(PropertyList::loadTextDictionary("localizable.xml").empty());
    EXPECT_TRUE(logged("localizable.xml not loaded: file not found"));
    // Neither element is closed, so parsing fails, yet the caller still gets an empty map as for
    // the absent file.
    eng::FileUtils::writeFileAtomically(assetRoot() + "broken.xml", "<plist><dict>");
    EXPECT_TRUE(PropertyList::loadTextDictionary("broken.xml").empty());
}
