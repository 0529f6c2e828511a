// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A temporary working folder for one test, holding the default "x.jpg" and
// "o.jpg"; the process works in it while the object lives.
class PlayFolder {
public:
    PlayFolder();
    ~PlayFolder();

    QString path(const QString &name = {}) const;
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    void remove(const QString &name) const;
    // Copies a file of the project's assets folder in, under another name.
    void copyAsset(const QString &asset, const QString &name) const;
    // Makes the folders of a relative path of raw bytes ("caf\xe9/\xff"),
    // which Qt's own calls cannot name; their full path, or empty on failure.
    QByteArray makeFolders(const QByteArray &relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

QString assetPath(const QString &relative);
