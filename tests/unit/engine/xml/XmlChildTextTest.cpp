/*
 * Looks up a child's text under a named root in small XML strings and checks both the value and
 * whether an error is reported.
 */
#include <gtest/gtest.h>

#include "engine/xml/XmlChildText.h"

namespace {

TEST(XmlChildText, FirstChildOfTheNameInDocumentOrder) {
    struct Case {
        const char* xml;
        const char* key;
        const char* value;
        bool error;
    };
    // Names match by case, and an absent child is no error: it gives an empty value. A wrong root
    // or a tag left open gives an empty value with an error.
    const Case cases[] = {
        {"<root><QQ>111</QQ><QQ>222</QQ></root>", "QQ", "111", false},
        {"<root><isMarketing>1</isMarketing></root>", "isMarketing", "1", false},
        {"<root><qq>111</qq></root>", "QQ", "", false},
        {"<root><!-- note --><QQ>5</QQ></root>", "QQ", "5", false},
        {"<other><QQ>5</QQ></other>", "QQ", "", true},
        {"<root><QQ>5</root>", "QQ", "", true},
    };
    for (const Case& c : cases) {
        const engine::XmlLookup lookup = engine::XmlChildText(c.xml, "root", c.key);
        EXPECT_EQ(lookup.value, c.value) << c.xml;
        EXPECT_EQ(!lookup.error.empty(), c.error) << c.xml << ": " << lookup.error;
    }
}

}  // namespace
