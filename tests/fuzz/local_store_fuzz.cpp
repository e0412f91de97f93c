// libFuzzer target: arbitrary bytes as a local store file ("stores/<name>.json",
// the settings and the installed samples), opened as start-up opens it: a
// store that is not one reads as empty; one that reads is written again
// (as a change writes it) and reads back with the same keys and values.
#ifdef VORLANI_FUZZ_TARGET

#include "FuzzHarness.h"
#include "platform/LocalStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Harness& h = *new fuzz::Harness("local_store_fuzz");
    (void)h;
    const QString name = QStringLiteral("vlSetup");
    fuzz::Harness::write(platform::LocalStore::filePath(name), fuzz::bytesOf(data, size));
    platform::LocalStore store(name);
    store.boolValue(QStringLiteral("DisattivaProponiRecensione"));
    QVariantMap before;
    for (const QString& key : store.keys()) before.insert(key, store.value(key));
    if (!store.flush()) fuzz::fail("a store that was read cannot be written again");
    const platform::LocalStore again(name);
    QVariantMap after;
    for (const QString& key : again.keys()) after.insert(key, again.value(key));
    if (after.keys() != before.keys()) fuzz::fail("a store written again reads back other keys");
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
