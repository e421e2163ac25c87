/*
 * Each test gets a fresh TestPlatform and DocumentController, a scripts folder emptied by the
 * constructor, and helpers to write and read files there and look up stored scripts.
 */
#pragma once

#include "TestPlatform.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptsUi.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Fake services, an empty scripts folder and a document controller; windows are real and offscreen.
class ScriptsTest : public testing::Test
{
protected:
    // Controllers are registered before any document opens a window; the folder is recreated so no
    // earlier test's files remain.
    ScriptsTest()
    {
        ScriptsUi::registerControllers(*platform.storyboard);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    static QString folder() { return Bundle::scriptsDirectory(); }
    static QString path(const QString& name) { return folder() + QLatin1Char('/') + name; }

    static void write(const QString& filePath, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        QFile file(filePath);
        // ASSERT here leaves only this helper; the calling test carries on, marked failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& filePath)
    {
        QFile file(filePath);
        // A missing file reads the same as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::optional<Scripts> record(const QString& name)
    {
        auto model = ScriptsModel::make();
        return model ? model->getByName(name).first() : std::nullopt;
    }

    TestPlatform platform;
    DocumentController documents;
};
