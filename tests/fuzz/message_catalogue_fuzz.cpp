// libFuzzer target: arbitrary bytes as the message catalogue file, loaded as
// start-up loads it (on the next frame), then asked for texts, with and
// without arguments. A catalogue that does not load leaves the built-in
// texts; one that loads gives some text for every id.
#ifdef VORLANI_FUZZ_TARGET

#include "FuzzHarness.h"
#include "QN/Util/MultiLang/ML.h"
#include "harness/GlobalStateReset.h"
#include "platform/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Harness& h = *new fuzz::Harness("message_catalogue_fuzz");
    (void)h;
    fuzz::Harness::write(platform::AppPaths::inAppDir(QStringLiteral("vorlani.QNLang.xml")), fuzz::bytesOf(data, size));
    harness::resetMessageCatalogue();
    QN::ML::Init(QStringLiteral("vorlani"), QStringLiteral("en_uk"));
    platform::Runtime::instance().advanceFrames(1);
    if (!QN::ML::IsXMLLoaded() && !QN::ML::LoadFailed()) fuzz::fail("the catalogue neither loaded nor failed");
    const QString fallback = QStringLiteral("Inserisci le tue parole qui...");
    const QString text = QN::ML::Msg(53, fallback);
    if (QN::ML::LoadFailed() && text != fallback) fuzz::fail("a failed catalogue gave a text of its own");
    QN::ML::Msg(200, QStringLiteral("Massimo #P1# caratteri"), {4000});
    QN::ML::Msg(1, QStringLiteral("#RET##P1##P2#"), {QStringLiteral("a"), 2});
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
