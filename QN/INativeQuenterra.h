#pragma once
// The four calls of the native bridge that a test double or another bridge
// would offer. `NativeQuenterra` does not derive from it and nothing uses it;
// it fixes the signatures.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace QN {

class INativeQuenterra {
public:
    virtual ~INativeQuenterra() = default;
    virtual void addEventToCalendar(const QString& titolo, const QString& luogo, const QDateTime& dataInizio,
                                    const QDateTime& dataFine, const QString& note = {}, const QString& url = {}) = 0;
    virtual void showAlertWithTitleAndMessage(const QString& title, const QString& message, const QString& closeLabel,
                                              const QString& otherLabels = {}) = 0;
    virtual bool isMailComposerAvailable() = 0;
    virtual void sendMail(const QString& subject, const QString& messageBody, const QString& toRecipients,
                          const QString& ccRecipients = {}, const QString& bccRecipients = {},
                          const std::optional<QStringList>& attachmentsData = std::nullopt) = 0;
};

}  // namespace QN
