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
    if (!store.flush()) fuzz::fail("a store that was read cannot be written again");
    const platform::LocalStore again(name);
    // Every key comes back with its value. Qt's JSON reader drops a
    // byte-order mark that opens a string, so a key holding one changes at
    // every rewrite; the app's keys (names, GUIDs) hold none.
    for (const QString& key : store.keys()) {
        if (key.contains(QChar(0xFEFF))) continue;
        if (!again.contains(key)) fuzz::fail("a store written again loses a key");
        if (again.value(key) != store.value(key)) fuzz::fail("a store written again reads back another value");
    }
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
