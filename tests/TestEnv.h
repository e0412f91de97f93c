#pragma once
// Shared fixture: a fresh manual clock, the tweens' start-up easing undone,
// and fresh storage, documents and Pictures folders for every test, so no
// test sees another's files or the user's, whatever ran before it.
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

class FreshEnvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Runtime::instance().reset();
        platform::Tweener::setDefaultEase(QEasingCurve(QEasingCurve::Linear));
        ASSERT_TRUE(tempDir_.isValid());
        platform::AppPaths::setStorageDir(tempDir_.filePath(QStringLiteral("storage")));
        platform::AppPaths::setDocumentsDir(tempDir_.filePath(QStringLiteral("documents")));
        platform::AppPaths::setPicturesDir(tempDir_.filePath(QStringLiteral("pictures")));
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        // The tween engine's own ease, whatever start-up set in a test before.
        platform::Tweener::setDefaultEase(QEasingCurve(QEasingCurve::Linear));
    }
    void TearDown() override
    {
        platform::Runtime::instance().reset();
        platform::Tweener::setDefaultEase(QEasingCurve(QEasingCurve::Linear));
    }

    platform::Runtime& rt() { return platform::Runtime::instance(); }
    QString tempPath(const QString& name) const { return tempDir_.filePath(name); }

private:
    QTemporaryDir tempDir_;
};
