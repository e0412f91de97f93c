#pragma once
// The message catalogue: every visible text by numeric id, in the current
// language, with the Italian default given at the call site. All members are
// static.
//
// `Init("vorlani", lingua)` starts loading "vorlani.QNLang.xml" from the
// application directory; the load completes on a later frame. Until it has
// loaded (and for good after a failed load) `Msg` answers with the defaults.
// "#RET#" in a text is a line break; "#P1#", "#P2#"... take the arguments.
#include "QN/Util/MultiLang/LayoutElement.h"
#include "platform/TestAccess.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace QN {

class ML {
public:
    // The language of the defaults written at the call sites.
    static inline QString LinguaDiSviluppo = QStringLiteral("it");
    // When true the catalogue is consulted for the development language too.
    static inline bool traduciLinguaDiSviluppo = false;
    // Test mode: every result of Msg starts with "." so catalogue texts stand out.
    static inline bool AbilitaTraduzioneDiTest = false;

    // Does nothing when `app` is empty; otherwise sets the file name, the
    // language and the module and starts loading (complete on a later frame).
    static void Init(const QString& app = QString(), const QString& lingua = QStringLiteral("en_uk"),
                     const QString& modulo = QString());
    static bool IsXMLLoaded();
    // True once a load has ended without a catalogue (missing or malformed
    // file): start-up then goes on with the built-in texts.
    static bool LoadFailed();

    static QString Msg(int id, const QString& messaggio, const QVariantList& args = {});

    static QString Lingua();
    static void setLingua(const QString& lingua);

    // Translates the declared texts of a layout (its children, recursively)
    // from the module section of the catalogue.
    static void Traduci(LayoutElement& obj, const QString& nameSpace);
    // One text of the module section by dotted control id and property, or
    // empty; without marker processing.
    static QString TraduciDiretto(const QString& id, const QString& prop);

    // True when the trimmed value holds a character other than blanks,
    // digits and the 31 signs that never need translating.
    static bool IsTranslatable(const QString& value);

    // The file name Init set (empty before).
    static QString fileName();

private:
    template <typename>
    friend struct ::harness::Access;
    // Back to the state at class start (no document, no pending load).
    static void resetState();
};

}  // namespace QN
