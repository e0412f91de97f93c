/*
 * Checks the test for the GUID form, 8-4-4-4-12 upper-case hex digits, first with hand-made texts
 * and then with GUIDs the app creates. The second part ties the two together: if creation changed
 * its letter case or dashes, the check would refuse the app's own names.
 */
#include "Code/CoreGuid.h"
#include "Code/GuidForm.h"

#include <gtest/gtest.h>

TEST(LibreriaGuidFormTest, AcceptsOnlyUpperCaseHexIn8_4_4_4_12)
{
    struct Case {
        const char* text;
        bool guid;
    };
    const Case cases[] = {
        {"0123ABCD-4567-89EF-ABCD-0123456789AB", true},
        {"0123abcd-4567-89EF-ABCD-0123456789AB", false},   // lower case
        {"0123ABCD-4567-89EF-ABCD-0123456789A", false},    // 35 characters
        {"0123ABCD-4567-89EF-ABCD-0123456789ABC", false},  // 37 characters
        {"0123ABCD4-567-89EF-ABCD-0123456789AB", false},   // dash misplaced
        {"0123ABCD-4567-89EF-ABCD/0123456789AB", false},   // a separator
        {"0123ABCD-4567-89EF-ABCD-01234567../", false},
        {"0123ABCG-4567-89EF-ABCD-0123456789AB", false},  // not hex
        {"", false},
        {"../x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Code::isGuid(QString::fromLatin1(c.text)), c.guid) << c.text;
}

TEST(LibreriaGuidFormTest, AcceptsTheGuidsTheAppMakes)
{
    // Each GUID is new, so several are tried in case only some of them break the form.
    for (int i = 0; i < 20; ++i) {
        const QString guid = Code::Guid::create();
        EXPECT_TRUE(Code::isGuid(guid)) << guid.toStdString();
    }
}
