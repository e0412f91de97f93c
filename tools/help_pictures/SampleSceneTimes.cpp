/*
 * Lists the sample names from one folder and stamps the matching files in another, collecting
 * failures as text so that one bad file does not stop the rest.
 */
#include "tools/help_pictures/SampleSceneTimes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTimeZone>

namespace helppictures {

namespace {

// Long before any save the walk makes, which carries the real time.
const QDateTime kNewestSample(QDate(2000, 1, 1), QTime(12, 0), QTimeZone::utc());

void setTime(const QString& path, const QDateTime& time, QStringList& failures)
{
    QFile file(path);
    if (!file.exists()) return;
    // setFileTime needs an open file, and ReadWrite, unlike WriteOnly alone, does not empty it.
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
        failures << QStringLiteral("cannot set the time of %1: %2").arg(path, file.errorString());
}

}  // namespace

QStringList giveSamplesFixedTimes(const QString& samplesFolder, const QString& galleryFolder)
{
    QStringList failures;
    const QStringList samples = QDir(samplesFolder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    const QDir gallery(galleryFolder);
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const QString guid = samples[i].chopped(4);
        // The third name (i = 2) gets 10:00 UTC; a sample absent from the gallery still uses up
        // its hour, so the others keep their times.
        const QDateTime time = kNewestSample.addSecs(-3600 * i);
        setTime(gallery.filePath(samples[i]), time, failures);
        setTime(gallery.filePath(guid + QStringLiteral("_icon.jpg")), time, failures);
    }
    return failures;
}

}  // namespace helppictures
