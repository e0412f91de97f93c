// Making contexts by extension id, and what a disposed context does.
#include "TestEnv.h"
#include "harness/RecordingExtension.h"
#include "platform/native/ExtensionError.h"
#include "platform/native/ExtensionRegistry.h"

using namespace platform::native;

namespace {
// The registry is reached through static calls and outlives a single test, so each test that
// registers this id also removes it again.
const QString kId = QStringLiteral("test.Registry");
}

TEST(ExtensionRegistryTest, AnUnregisteredIdOrAFactoryThatMakesNothingFails)
{
    // The first pass finds nothing registered under the id, the second a factory that returns
    // null. Both must end in the same error, and the order counts because the registration stays
    // in place after the second pass.
    for (bool registerNullFactory : {false, true}) {
        if (registerNullFactory)
            ExtensionRegistry::registerExtension(kId, [](const QString&, const QString&) { return nullptr; });
        try {
            ExtensionRegistry::createContext(kId);
            // ADD_FAILURE records the failure and goes on, so the id is still unregistered after
            // the loop.
            ADD_FAILURE() << "a context was made";
        } catch (const ExtensionError& e) {
            EXPECT_EQ(e.errorID(), ExtensionError::kNoExtension);
            EXPECT_TRUE(e.message().contains(kId));
        }
    }
    ExtensionRegistry::unregisterExtension(kId);
    EXPECT_FALSE(ExtensionRegistry::isRegistered(kId));
}

TEST(ExtensionRegistryTest, FactoryGetsTheIdAndTheContextType)
{
    QString seenId, seenType;
    ExtensionRegistry::registerExtension(kId, [&](const QString& id, const QString& type) {
        seenId = id;
        seenType = type;
        // Returning null is enough here: createContext throws, but only after the factory has run
        // and stored what it was given.
        return nullptr;
    });
    EXPECT_THROW(ExtensionRegistry::createContext(kId, QStringLiteral("kind")), ExtensionError);
    EXPECT_EQ(seenId, kId);
    EXPECT_EQ(seenType, QStringLiteral("kind"));
    // The factory holds references to this test's local strings, so it must not stay registered
    // after they are gone.
    ExtensionRegistry::unregisterExtension(kId);
}

TEST(ExtensionRegistryTest, ADisposedContextRefusesCallsAndDeliversNoStatus)
{
    auto ext = RecordingExtension::install(kId);
    ext->answer(QStringLiteral("ping"), 1);
    auto context = ExtensionRegistry::createContext(kId);
    int statuses = 0;
    context->addEventListener(StatusEvent::STATUS, [&](platform::Event& e) {
        auto& status = dynamic_cast<StatusEvent&>(e);
        EXPECT_EQ(status.code(), QStringLiteral("c"));
        EXPECT_EQ(status.level(), QStringLiteral("l"));
        ++statuses;
    });
    EXPECT_EQ(context->call(QStringLiteral("ping"), {QStringLiteral("a"), 2}), QVariant(1));
    ext->sendStatus(QStringLiteral("c"), QStringLiteral("l"));
    EXPECT_EQ(statuses, 1);

    // Disposing twice must be harmless; the checks below hold after the second call.
    context->dispose();
    context->dispose();
    try {
        context->call(QStringLiteral("ping"));
        ADD_FAILURE() << "a disposed context answered";
    } catch (const ExtensionError& e) {
        EXPECT_EQ(e.errorID(), ExtensionError::kDisposed);
    }
    // The same status that raised the count to 1 is sent again, so a count still at 1 shows that
    // the disposed context passed nothing on.
    ext->sendStatus(QStringLiteral("c"), QStringLiteral("l"));
    EXPECT_EQ(statuses, 1);
    // The refused call never reached the extension: one call is on record, and its arguments are
    // those given before the disposal.
    EXPECT_EQ(ext->callCount(QStringLiteral("ping")), 1);
    EXPECT_EQ(ext->lastArgs(QStringLiteral("ping")), (QVariantList{QStringLiteral("a"), 2}));
    ext->uninstall();
}
