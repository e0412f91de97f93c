// libFuzzer target: arbitrary bytes as the storage files the catalogue
// reads at every start: a custom puppet record (either form), a gallery
// entry (the whole scene file and its head, as the listing reads it) and the
// first bytes of a thumbnail (its digest). Each reader must answer a record
// or a reason, never crash; a puppet record it accepts names only plain
// files and prints as a record that reads back the same.
#ifdef VORLANI_FUZZ_TARGET

#include "Code/GuidForm.h"
#include "Code/LibreriaRecords.h"
#include "Code/SceneDigest.h"
#include "FuzzHarness.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Harness& h = *new fuzz::Harness("catalogue_records_fuzz");  // never destroyed: Qt outlives no static
    (void)h;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    static const QString scene = QStringLiteral("3CCAAFD0-6B39-B6B1-EF0E-C80C0207301D.xml");

    QString why;
    if (const auto puppet = Code::LibreriaRecords::customPuppetFromXml(bytes, why)) {
        if (!Code::isGuid(puppet->guid)) fuzz::fail("a listed puppet has no GUID");
        if (!puppet->TestaFile.isEmpty() && !platform::AppPaths::isPlainFileName(puppet->TestaFile))
            fuzz::fail("a listed puppet names a face that is no plain file");
        for (double v : {puppet->time, puppet->testaShiftX, puppet->testaShiftY, puppet->testaScale,
                         puppet->testaBtPosX, puppet->testaBtPosY, puppet->testaBtScale})
            if (!std::isfinite(v)) fuzz::fail("a listed puppet holds a number that is not finite");
        Code::AttributeList written;
        puppet->SaveToXML(written);
        Code::InfoPuppet again;
        again.LoadFromXML(written);
        Code::AttributeList rewritten;
        again.SaveToXML(rewritten);
        if (!(rewritten == written)) fuzz::fail("a puppet record does not read back as it was written");
    } else if (why.isEmpty()) {
        fuzz::fail("a refused puppet record gives no reason");
    }
    QString digest;
    Code::LibreriaRecords::sceneFromXml(scene, bytes, false, why, &digest);
    Code::LibreriaRecords::sceneFromXml(scene, bytes.left(static_cast<qsizetype>(size / 2)), true, why, &digest);
    const QString shown = Code::SceneDigest::ofThumbnail(bytes);
    if (!shown.isEmpty() && shown.size() != 16) fuzz::fail("a thumbnail's digest of another form");
    if (!shown.isEmpty() && Code::SceneDigest::ofThumbnail(Code::SceneDigest::stamp(bytes, shown)) != shown)
        fuzz::fail("a thumbnail stamped again loses its digest");
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
