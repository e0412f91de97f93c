#pragma once
// Fixture for the scene background: a started Core on a screen the test
// chooses (before start-up, since the metrics are taken then), a scene, and
// helpers that make picture files and background records.
#include "Code/InfoBackground.h"
#include "Code/Scena.h"
#include "CoreTestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

class ScenaBackgroundTestEnv : public CoreTestEnv {
protected:
    // `pixels` at density 320: units = pixels x 0.75.
    void start(QSize pixels = {240, 320})
    {
        host.resize(pixels);
        startCore();
        scena = std::make_shared<Code::Scena>();
    }

    static QString storageBackgroundDir() { return platform::AppPaths::inStorage(QStringLiteral("background")); }

    // A solid picture file; the folder is made when missing.
    static QString writePicture(const QString& folder, const QString& name, QSize size, QRgb colour = 0xFF2080C0)
    {
        QDir().mkpath(folder);
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(image.save(path, "JPG", 95)) << path.toStdString();
        return path;
    }

    static std::shared_ptr<Code::InfoBackground> ownPhoto(const QString& file)
    {
        auto info = std::make_shared<Code::InfoBackground>();
        info->custom = true;
        info->nome = QFileInfo(file).completeBaseName();
        info->file = file;
        info->fileMiniatura = info->nome + QStringLiteral("_icon.jpg");
        return info;
    }

    static std::shared_ptr<Code::InfoBackground> builtIn(const QString& file)
    {
        auto info = std::make_shared<Code::InfoBackground>();
        info->nome = QFileInfo(file).completeBaseName();
        info->file = file;
        return info;
    }

    // A fresh photo record as the editor screen makes it.
    static std::shared_ptr<Code::InfoBackground> freshPhotoRecord(const QString& nome)
    {
        auto info = ownPhoto(nome + QStringLiteral(".jpg"));
        info->nome = nome;
        info->SalvareImmagine = true;
        return info;
    }

    static platform::PixelBufferPtr solidBuffer(QSize size, std::uint32_t argb)
    {
        return platform::PixelBuffer::create(size.width(), size.height(), false, argb);
    }

    // SetBackground with a callback that counts its calls.
    void setBackground(std::shared_ptr<Code::InfoBackground> info, platform::PixelBufferPtr bitmap = nullptr,
                       bool rotate90 = false)
    {
        scena->SetBackground(
            std::move(info), [this] { ++callbacks; }, std::move(bitmap), rotate90);
    }

    // Picture loads deliver on a later frame.
    void deliver() { rt().advanceFrames(2); }

    QSize shownPictureSize() const
    {
        const auto& picture = scena->backgroundPicture();
        return picture && picture->buffer() ? picture->buffer()->size() : QSize();
    }

    std::shared_ptr<Code::Scena> scena;
    int callbacks = 0;
};
