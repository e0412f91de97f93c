// The keyed object screens hand each other: each reader answers a default
// for an absent key or a value of another kind, so a screen never trips on
// what another screen put in.
#include "views/navigation/ScreenData.h"

#include <gtest/gtest.h>

namespace {
struct Record {
    int n = 7;
};
struct OtherRecord {};
}  // namespace

TEST(ScreenDataTest, ReadersTakeOnlyTheirOwnKindAndAnswerDefaultsOtherwise)
{
    views::ScreenData d;
    auto record = std::make_shared<Record>();
    d.set(QStringLiteral("on"), true)
        .set(QStringLiteral("off"), false)
        .set(QStringLiteral("textTrue"), "true")
        .set(QStringLiteral("w"), 640)
        .set(QStringLiteral("scale"), 0.5)
        .set(QStringLiteral("record"), record)
        .set(QStringLiteral("none"), std::shared_ptr<Record>());

    EXPECT_TRUE(d.flag(QStringLiteral("on")));
    for (const char* k : {"off", "textTrue", "w", "missing"}) EXPECT_FALSE(d.flag(QString::fromLatin1(k))) << k;
    EXPECT_EQ(d.number(QStringLiteral("w")), 640);
    EXPECT_EQ(d.number(QStringLiteral("scale")), 0.5);
    EXPECT_EQ(d.number(QStringLiteral("on"), -1), -1);
    EXPECT_EQ(d.text(QStringLiteral("textTrue")), QStringLiteral("true"));
    EXPECT_EQ(d.text(QStringLiteral("w")), QString());
    EXPECT_EQ(d.object<Record>(QStringLiteral("record")), record);
    EXPECT_EQ(d.object<OtherRecord>(QStringLiteral("record")), nullptr);
    EXPECT_EQ(d.object<Record>(QStringLiteral("none")), nullptr);
    EXPECT_TRUE(d.has(QStringLiteral("none")));
    EXPECT_EQ(d.size(), 7);
    d.remove(QStringLiteral("record"));
    EXPECT_FALSE(d.has(QStringLiteral("record")));
    EXPECT_TRUE(views::ScreenData().isEmpty());
}
